/*
 * Runs a hero's frame: the base step, his turn, and then one of three paths by `CurrentMode`. A
 * free frame finds falls and landings by comparing the ground and vertical speed with those last
 * remembered, and then picks an animation. `prepareJump` and `finishJumpState1` carry a jump from
 * one frame to the next. Falls also make ledges solid, and small items hang under `tinyObject`
 * through the functions of `carrying.h`.
 */
#include "chapters/common/hero.h"

#include <algorithm>

#include "chapters/common/conditions.h"
#include "interaction/scene_trigger.h"
#include "platform/physics/rigid_body.h"

void Hero::Step() {
    Character::Step();
    m_Turn.Step(*this);
    const Mode mode = CurrentMode();
    if (tinyObject) UpdateHolder(mode);

    if (mode == Mode::Scripted) {
        ShowScriptedWalk();
    } else if (mode == Mode::Passive) {
        WhilePassive();
    } else if (ActFreely()) {
        // Remembered only here, so scripted and passive frames leave both values alone. A hero who
        // turns passive in the air and is freed on the ground still gets his `Land`.
        lastGrounded = isGrounded;
        lastVelocityY = controller->Velocity().y;
        AfterMoving();
    }
}

Hero::Mode Hero::CurrentMode() const {
    if (startMove) return Mode::Scripted;
    // A scripted move outranks everything, and following outranks the ladder. A hero under control
    // who climbs is passive.
    return startFollow || (canControl && !climbLadder) ? Mode::Free : Mode::Passive;
}

void Hero::UpdateHolder(Mode mode) {
    tinyObject->SetActive(mode == Mode::Free || startFollow || enableTinyObject);
}

bool Hero::ActFreely() {
    // Comes before the landing test, so that a ledge is made solid as soon as the fall is noticed.
    if (StartsToFall()) OnFallStart();
    if (isGrounded && !lastGrounded) {
        Land();
        // Leaves early so that standing or walking does not replace the landing animation just
        // started.
        return true;
    }
    if (isGrounded) OnGround();
    // While the landing plays and no new jump comes, the frame is not remembered and `AfterMoving`
    // is skipped.
    if (IsLanding() && !JumpFromLanding()) return false;
    return !isGrounded || !MayChooseAnimation() || ChooseAnimation();
}

bool Hero::ChooseAnimation() {
    // A take-off that is neither finished nor on show was replaced by another animation. Unless
    // `prepareJump` were cleared, the return below would keep him from walking, standing or
    // jumping.
    const bool takeOffInterrupted = prepareJump && !finishJumpState1 && !IsTakingOff();
    if (takeOffInterrupted) {
        prepareJump = false;
        canMoveWhenPrepareJump = true;
    }
    if (prepareJump) return true;

    if (WantsToJump()) {
        idleDontChangeState = false;
        StartJump();
    } else if (velocity.x != 0) {
        if (specialState) return false;
        idleDontChangeState = false;
        ShowWalking();
    } else {
        if (idleDontChangeState) return false;
        ShowStanding();
    }
    return true;
}

bool Hero::StartsToFall() const {
    // The first case is the top of a jump, say from 1 to -0.5. The second is walking off an edge,
    // where the speed may have been below 0 on the ground already. From -3 to -4 in the air is no
    // new fall.
    return controller->Velocity().y < 0 && (lastVelocityY >= 0 || (lastGrounded && !isGrounded));
}

void Hero::AddLedge(int gateTrigger, Ref<Object> platform, std::function<bool()> provided) {
    // The shape is looked up once, here, and later used without a test, so the platform must have
    // one by now.
    m_Ledges.push_back({gateTrigger, platform->Get<Shape>(), std::move(provided)});
}

void Hero::OnFallStart() {
    for (const Ledge& ledge : m_Ledges) {
        // A closed gate is not clear, so its ledge is not made solid.
        if (IsClearOf(ledge.gateTrigger, Who(ID())) && (!ledge.provided || ledge.provided())) {
            ledge.platform->SetEnabled(true);
        }
    }
}

void Hero::ClearLedges() {
    for (const Ledge& ledge : m_Ledges) ledge.platform->SetEnabled(false);
}

void Hero::Land() {
    jump = false;
    ShowLanding();
}

void Hero::OnGround() {
    if (!specialState && !dontChangeState && StandsOn("Floor")) {
        OnFloor();
    } else {
        OffFloor();
    }
}

void Hero::StartJump() {
    prepareJump = true;
    finishJumpState1 = false;
    ShowTakeOff();
}

bool Hero::JumpFromLanding() {
    if (jumpButtonDown) StartJump();
    return jumpButtonDown;
}

void Hero::ShowStanding() {
    // An idle already playing is left alone, or a new random one could be picked each frame.
    if (!IsIdling()) Show(RandomIdleState());
}

void Hero::Show(std::string_view animation, int trackIndex) {
    aniStateListener->ChangeToState(animation, trackIndex, false);
}

void Hero::ShowLoop(std::string_view animation, int trackIndex) {
    aniStateListener->ChangeToState(animation, trackIndex, true);
}

bool Hero::IsShowing(std::string_view animation) const {
    return aniStateListener->curState == animation;
}

bool Hero::IsIdling() const {
    return std::ranges::find(idleState, aniStateListener->curState) != idleState.end();
}

float Hero::Facing() const {
    return ani->Mirror().x;
}

bool Hero::StandsOn(std::string_view layer) const {
    return RayCast(*controller, LayerMask{layer});
}

void Hero::PickUp(Object& item, const Grip& grip) {
    // The parent is set before attaching, because the grip's depth is measured under it.
    // `tinyObject` is used untested, so only a hero who has one may pick up.
    item.SetParent(*tinyObject);
    AttachToBone(item, *ani, grip);
    holdTinyObject = true;
}

void Hero::PutDown(Object& item, Ref<Object> parent) {
    DetachFromBone(item, parent);
    holdTinyObject = false;
}

void Hero::Throw(Object& item, Ref<Object> parent, float force) {
    PutDown(item, parent);
    // The push comes after `PutDown`, which ends the kinematic state in which a body does not
    // answer forces. Unlike there, the item must have a rigid body. A force of 5 becomes -5 when
    // he faces left.
    item.Get<RigidBody>()->AddForce({force * Facing(), 0, 0});
}

Ref<SceneTrigger> Hero::CarriedTrigger() const {
    // The flag is tested first, so a hero without a `tinyObject` who holds nothing gets an empty
    // result.
    return holdTinyObject ? tinyObject->GetInChildren<SceneTrigger>() : nullptr;
}

int Hero::CarriedTriggerID() const {
    const Ref<SceneTrigger> trigger = CarriedTrigger();
    return trigger ? trigger->triggerID : 0;
}
