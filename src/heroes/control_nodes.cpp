/*
 * Carries out the story's switches and tests on the heroes, Jamie and the joypad. The switches set
 * fields on shared objects and finish; the code that moves and animates the heroes acts on those
 * fields in its own steps. Heroes are looked up by id at each tick and not kept, so a node follows
 * whoever is in the scene at that moment. Nodes that use a hero without testing for him need him
 * to be there, and their `Lint` checks the skeleton they rely on.
 */
#include "heroes/control_nodes.h"

#include <algorithm>
#include <array>

#include "core/scene_controller.h"
#include "heroes/follow_object.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "interaction/lint.h"
#include "interaction/scene_trigger.h"

namespace {

Ref<Character> HeroByID(int id) {
    return SceneController::Get().GetCharacterByID(id);
}

// Taking control away only hands Jamie to the story's animation and leaves `follow` as it was.
// Giving it back depends on where he is: on DD's head he sits and does not follow, elsewhere he
// idles and follows.
void SetJamieFree(JamieFollowController& jamie, bool free) {
    using State = JamieFollowController::State;
    if (!free) {
        jamie.m_CurState = State::Animator;
        return;
    }
    jamie.m_CurState = jamie.onDDHead ? State::IdleOnHead : State::Idle;
    jamie.follow = !jamie.onDDHead;
    if (jamie.onDDHead) SceneController::Get().PlayAnimation(kJamie, "jamie_sit");
}

}  // namespace

Status InputTest::Tick() {
    const InputController& input = *InputController::Get();
    switch (condition) {
        case Condition::Up: return Check(input.y > 0);
        case Condition::Down: return Check(input.y < 0);
        case Condition::E: return Check(input.Ebutton);
        case Condition::Q: return Check(input.Qbutton);
        case Condition::Space: return Check(input.jump);
        case Condition::C: return Check(input.Cbutton);
    }
    return Status::Failure;
}

Status WaitInputTest::Tick() {
    // `InputTest` answers Failure while the button is up, which would end this node, so the answer
    // is turned into a wait.
    return WaitFor(condition != Condition::C && InputTest::Tick() == Status::Success);
}

Status SetEButton::Tick() {
    // `InputTest` reads this same flag, so a test for E right after this sees `state` whatever the
    // player does.
    InputController::Get()->Ebutton = state;
    return Status::Success;
}

Status IOSCanMove::Tick() {
    IOSMoveController::Get()->CanMove(enable);
    return Status::Success;
}

Status CanChangeCharacter::Tick() {
    SceneController::Get().canChangeCharacter = enable;
    return Status::Success;
}

Status SetCurCharacter::Tick() {
    SceneController::Get().curCharacter = HeroByID(characterID);
    return Status::Success;
}

void SetCurCharacter::Lint() {
    // An id of 0 or less stands for no hero, so there is no skeleton to look for.
    if (characterID > 0) LintSkeleton(characterID);
}

Status CurCharacter::Tick() {
    return Check(SceneController::Get().CurCharacterID() == kKyo);
}

Status CheckCurentCharacter::Tick() {
    const Ref<Character> current = SceneController::Get().curCharacter;
    return Check(current && current->ID() == characterId);
}

Status CanChangeState::Tick() {
    if (isJamie) {
        JamieFollowController::Get()->canChangeState = canChange;
    } else {
        // The flag has the opposite sense: `canChange` true clears `dontChangeState`.
        HeroByID(characterID)->dontChangeState = !canChange;
    }
    return Status::Success;
}

void CanChangeState::Lint() {
    LintSkeleton(isJamie ? kJamie : characterID);
}

Status IdleDontChangeState::Tick() {
    HeroByID(characterID)->idleDontChangeState = dontChange;
    return Status::Success;
}

void IdleDontChangeState::Lint() {
    LintSkeleton(characterID);
}

Status LockBody::Tick() {
    for (const auto& [objectID, lockBody] : dataList) HeroByID(objectID)->lockBody = lockBody;
    return Status::Success;
}

void LockBody::Lint() {
    for (const Data& data : dataList) LintSkeleton(data.objectID);
}

Status LockControl::Tick() {
    // A reference, so assigning to it changes the scene's current hero, and the comparison below
    // sees the change.
    Ref<Character>& current = SceneController::Get().curCharacter;
    for (const auto& [objectID, canControl] : controlList) {
        if (const Ref<Character> hero = HeroByID(objectID)) {
            // This must come before the next line, or a lone hero who was not yet current would be
            // refused control. With DD current, a list of Kyo alone makes Kyo current and gives
            // him control; a list of both, each with true, leaves Kyo without it and gives it to
            // DD.
            if (controlList.size() == 1) current = hero;
            hero->canControl = canControl && hero == current;
        } else if (objectID == kJamie && JamieFollowController::Get()) {
            SetJamieFree(*JamieFollowController::Get(), canControl);
        }
    }
    return Status::Success;
}

void LockControl::Lint() {
    // A hero who is not in the scene is passed over, so one list can serve every scene.
    for (const Data& data : controlList) {
        if (!std::ranges::count(std::array{kKyo, kDD, kJamie, kHumanJamie}, data.objectID)) LintSkeleton(data.objectID);
    }
}

Status VisualTinyObject::Tick() {
    if (const Ref<Character> hero = HeroByID(isDD ? kDD : kKyo)) hero->enableTinyObject = canVisual;
    return Status::Success;
}

Status CheckHoldId::Tick() {
    const Ref<Character> hero = HeroByID(characterId);
    if (!hero || sceneTriigers.empty()) return Status::Failure;
    const Ref<SceneTrigger> carried = hero->Owner().Child("tinyObject")->GetInChildren<SceneTrigger>();
    // One trigger under `tinyObject` stands for the thing carried; with none there the hands are
    // empty and the test fails.
    return Check(carried && std::ranges::count(sceneTriigers, carried->triggerID) > 0);
}

void CheckHoldId::Lint() {
    LintSkeleton(characterId);
    for (const int triggerID : sceneTriigers) LintTrigger(triggerID);
}

Status CheckDistance::Tick() {
    const Ref<Character> obj1 = HeroByID(id1);
    const Ref<Character> obj2 = HeroByID(id2);
    if (!obj1 || !obj2) return Status::Running;
    const Vec2 between = obj1->Position() - obj2->Position();
    // For a gap of 3 across and 4 up with `offset` 4, Horizontal compares 3 and succeeds, while
    // Panel compares the length 5 and fails.
    return Check((type == Type::Horizontal ? std::abs(between.x) : length(between)) <= offset);
}

void CheckDistance::Lint() {
    LintSkeleton(id1);
    LintSkeleton(id2);
}

Status SetFollowTarget::Tick() {
    HeroByID(followObjectID)->follow->SetTarget(SceneController::Get().GetSkeletonAnimationByID(targetObjectID));
    return Status::Success;
}

void SetFollowTarget::Lint() {
    LintSkeleton(followObjectID);
    // No target is a valid setting, as it is how following is ended.
    if (targetObjectID > 0) LintSkeleton(targetObjectID);
}

Status CharacterControllerBugFix::Tick() {
    for (const Data& data : dataList) {
        const auto fix = [&](auto& mover) {
            mover.fixCharacterBug = true;
            mover.fixVector = data.v;
        };
        Character& hero = *HeroByID(data.id);
        // A hero with a target is moved by `FollowObject`, which has its own copy of these two
        // fields and uses them in `Linger`. Setting the hero's own pair would not reach that move.
        if (hero.follow && hero.follow->GetTarget()) {
            fix(*hero.follow);
        } else {
            fix(hero);
        }
    }
    return Status::Success;
}

void CharacterControllerBugFix::Lint() {
    for (const Data& data : dataList) LintSkeleton(data.id);
}

Status SetCharacterController::Tick() {
    CapsuleMover& capsule = *Find(targetParentName)->Child(targetName)->Get<CapsuleMover>();
    capsule.center = center;
    capsule.radius = radius;
    return Status::Success;
}

void SetCharacterController::Lint() {
    LintPath(targetParentName + "/" + targetName);
}

Status ChangeJamieState::Tick() {
    // Only the state changes here; `follow` and the animation stay as they are, unlike in
    // `SetJamieFree`.
    if (const Ref<JamieFollowController> jamie = JamieFollowController::Get()) jamie->m_CurState = state;
    return Status::Success;
}
