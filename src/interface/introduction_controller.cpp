/*
 * Keeps one shared tutorial picture that triggers fill through SetData. It follows its target late
 * in the frame, and fades when the input that it teaches arrives.
 */
#include "interface/introduction_controller.h"

#include "heroes/input_controller.h"
#include "interaction/hover.h"
#include "platform/ui/sprite_widget.h"
#include "platform/ui/tween.h"

namespace {

/// By tutorial, from `kMove`.
constexpr const char* kPictures[] = {"move", "interact", "interact", "interact", "updown", "space", "switch", "door"};

}  // namespace

void IntroductionController::OnCreate() {
    m_Sprite = Owner().GetInChildren<SpriteWidget>();
    m_Instance = this;
    Owner().SetActive(false);
}

void IntroductionController::SetData(int id, int objectID, Ref<Object> followTrans, Vec3 direction, Vec3 offset) {
    curID = id;
    triggerObjectID = objectID;
    follow = followTrans;
    m_Offset = offset;
    Owner().SetLocalRotation(direction);
    // The table starts at kMove, so kJump, which is 6, takes index 5, "space". An id outside the
    // range keeps the present art.
    m_Sprite->ShowArt(id >= kMove && id <= kDoor ? kPictures[id - kMove] : m_Sprite->art);
    LateStep();
    Step();
    tween->PlayForward();
}

void IntroductionController::Exit() {
    tween->PlayReverse();
}

void IntroductionController::Step() {
    const InputController& input = *InputController::Get();
    if ((curID == kSwitch && input.Qbutton) || (curID == kJump && input.jump) || (curID == kMove && input.x != 0))
        Exit();
    // These flags latch: once set they stay set, and the triggers read them to skip lessons
    // already learnt.
    hasJump |= input.jump;
    hasMove |= input.x != 0;
}

void IntroductionController::LateStep() {
    if (follow) HoverOver(Owner(), follow->Position() + m_Offset);
}
