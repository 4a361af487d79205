#pragma once
/// Two props of the ship's restaurant: the napkin box, from which napkins are pulled one at a time, each napkin
/// fluttering in Kyo's hand and through the air, and the sponge that Kyo squeezes.

#include <vector>

#include "chapters/common/reacting_listener.h"
#include "platform/scene/routine.h"

class KYO_Character06;
class NapkinListener;

class NapkinBoxListener : public Component {
public:
    /// The napkins still in the box are its children.
    Ref<Object> panel;
    /// In the order they come out; all but the first start hidden.
    std::vector<Ref<Object>> napkins;
    SETTINGS(Component, panel, napkins)

    /// How many napkins have come out so far.
    int index = 0;

    /// Kyo draws out the first napkin still in the box, and the next one shows in the box a second later.
    void PullNapkin();
    /// DD took one straight from the box: it counts as pulled.
    void TakenFromBox(const Object& napkin);
    bool CheckEmpty() const;
    bool Holds(const Object& napkin) const;

private:
    /// The first napkin still in the box after `after`, if any.
    Ref<Object> NextInBox(const Object* after) const;
    void LetOut(const Object& napkin);
    void ShowNext(const Object* after);
    Routine DisPlayNextNepkin(Ref<Object> napkin);
};

class NapkinListener : public ReactingListener {
public:
    NapkinListener();

    void DragByKYO();
    void GrabByKYO();
    void KYOThrow();

private:
    void Step() override;
    void OnCollision(const Collision&) override;

    void FallBesideHand();
    bool IsInKyosHand() const;

    Ref<KYO_Character06> m_KYO;
};

class SpongeListener : public ReactingListener {
public:
    SpongeListener();
};
