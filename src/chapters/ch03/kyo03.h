#pragma once

#include <vector>

#include "chapters/common/kyo_character.h"

class MovingPlateController;
class SceneTrigger;

/// Kyo in the lab, outside it and on the farm. He hops onto shelves and plates in the lab's rooms and onto ledges by
/// the villa, rides DD's head a little behind him, rolls along with the conveyor plate once he is up on it, and bends
/// under the chamberlain's head.
class KYO_Character03 : public KyoCharacter {
public:
    /// A hero switch eases the camera to `cameraYnum` while he is in a room where the camera's height changes.
    bool needChangeCameraY = false;
    float cameraYnum = 0;
    /// The room he is in; DD follows him only within one.
    int labNum = 0;
    /// The pan towards the farm has ended.
    bool completeCamAni = false;
    SETTINGS(KyoCharacter, needChangeCameraY, cameraYnum, labNum)

    static Ref<KYO_Character03> Get() { return KyoCharacter::Get().As<KYO_Character03>(); }

private:
    void OnCreate() override;
    void PhysicsStep() override;

    void WhilePassive() override;
    void OffFloor() override;

    void AddLedges();

    // The ledges he lands on from above and passes from below: the store house's shelf, the bedroom's seven
    // plates in their order, the villa's porch and the toy chest inside.
    Ref<Object> m_Lab04P3;
    std::vector<Ref<Object>> m_Lab03Plate;
    Ref<Object> m_FarmPlatform;
    Ref<Object> m_VillaPlatform;
    Ref<SceneTrigger> trigger21;
    Ref<MovingPlateController> plate;
};
