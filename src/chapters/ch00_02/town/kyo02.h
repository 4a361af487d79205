#pragma once

#include "chapters/common/kyo_character.h"

/// Kyo in the town, where there are shelves and chairs to hop onto, a lift to ride and a seesaw to sit on.
class KYO_Character02 : public KyoCharacter {
public:
    bool onTheSeesaw = false;
    bool onTheLift = false;
    /// He has thrown the screw, and the truck has yet to reach it.
    bool throwGarbage = false;
    /// False while the screw is inside the truck.
    bool canPickupGarbage = true;

    static Ref<KYO_Character02> Get() { return KyoCharacter::Get().As<KYO_Character02>(); }

private:
    void OnCreate() override;
    void LateStep() override;

    Mode CurrentMode() const override;
    void OnFallStart() override;
    void OnHead(DDCharacter& dd) override;
    void OnFloor() override;
    void OffFloor() override;
    bool MayReturnToFloorDepth() const override;
    void AfterMoving() override;

    void AddLedges();
    void LeaveLift();
    void LowerShelves(std::initializer_list<int> shelves);

    /// What he can hop onto: a box in the shop, the shop's upper-floor shelves and the restaurant's chairs.
    Ref<Object> m_Box;
    std::vector<Ref<Object>> m_Shop2fPlatform;
    std::vector<Ref<Object>> m_RestaurantPlatform;
};
