/*
 * Carries out the story's orders to move a hero, another skeleton, Jamie or DD. Each `Tick` gives
 * its order while `m_Execute` is false, then keeps the flag true for as long as the mover is
 * unfinished, so that later ticks only ask about progress. `SetUp` clears the flag for the next
 * run.
 */
#include "heroes/move_nodes.h"

#include "core/scene_controller.h"
#include "heroes/follow_object.h"
#include "heroes/jamie_follow_controller.h"
#include "heroes/scripted_jumper.h"
#include "interaction/lint.h"

void MoveToPosition::Lint() {
    LintSkeleton(data.objectID);
    LintPath(data.positionName);
}

Status MoveToPosition::Tick() {
    const Ref<Character> hero = SceneController::Get().GetCharacterByID(data.objectID);
    if (!m_Execute) {
        // `m_Execute` stays false here, so the skeleton is looked for again on each tick until it
        // exists.
        if (!hero) return PlaceSkeleton();
        Send(*hero);
        // Cleared only after `Send`, which still needs it to find the point and the facing.
        hero->curInteractive = nullptr;
    }
    m_Execute = !data.dontNeedWait && !hero->CompleteMove();
    return WaitFor(!m_Execute);
}

Status MoveToPosition::PlaceSkeleton() const {
    const Ref<SkeletonAnimation> skeleton = SceneController::Get().GetSkeletonAnimationByID(data.objectID);
    if (skeleton) skeleton->Owner().SetPosition(Find(data.positionName)->Position());
    return WaitFor(bool(skeleton));
}

void MoveToPosition::Send(Character& hero) const {
    const Ref<Object> subject = hero.curInteractive;
    const Ref<Object> named = Find(subject ? subject->Name() + "/" + data.positionName : data.positionName);
    if (!named) return;

    Vec3 point = named->Position();
    if (data.moveHorizontal) point = {point.x, hero.Position().y, hero.Position().z};
    const bool fromLeft = point.x > hero.Position().x;
    // With the point at x 10 and an offset of −1, a hero coming from 4 stops at 9 and one coming
    // from 15 stops at 11. The whole vector is mirrored, height and depth included.
    const Vec3 target = data.absolutelyOffset || fromLeft ? point + data.offset : point - data.offset;

    bool turn = data.checkMoveFlip;
    bool flip = data.moveFlip;
    if (subject && data.checkMoveFlip) {
        // Equality gives the object's own facing if `moveFlip` is true, and the opposite one if it
        // is false.
        flip = subject->Get<SkeletonAnimation>()->flipX == data.moveFlip;
    } else if (!data.absolutelyOffset && data.offset != Vec3(0)) {
        turn = true;
        flip = !fromLeft;
    }
    hero.MoveTo(target, point, data.time, turn, flip, data.useSpeed, data.useGravity);

    if (data.resetCameraTargetPoint) hero.cameraTargetTrans->SetLocalPosition(Vec3(0));
    // A move with a time ends the hero's following; with a time of 0 he keeps his target.
    if (data.time > 0 && hero.follow && hero.follow->GetTarget()) hero.follow->SetTarget(nullptr);
}

void JamieMoveToPosition::Lint() {
    LintPath(positionName);
}

Status JamieMoveToPosition::Tick() {
    const Ref<JamieFollowController> jamie = JamieFollowController::Get();
    if (!m_Execute) {
        const Ref<Object> point = Find(positionName);
        // Without Jamie or the point there is nothing to wait for, so the story goes on.
        if (!jamie || !point) return Status::Success;
        jamie->MoveToPosition(point->Position(), useSpeed, checkFinalFlip, finalFlip, followWhenComplete, speedMult,
                              forceJamiePos, forceFollow);
    }
    // Only a flight takes time; without `useSpeed` the step is over in the tick that gave the
    // order.
    m_Execute = useSpeed && !dontNeedWait && !jamie->CompleteMove();
    return WaitFor(!m_Execute);
}

Status DDJumpToTarget::Tick() {
    auto* jumper = dynamic_cast<ScriptedJumper*>(SceneController::Get().GetCharacterByID(kDD)->aniStateListener.Get());
    if (!jumper) ThrowFault("DD's listener in this scene has no scripted jump");

    if (!m_Execute) {
        if (scene == 0 && target != Vec3(0)) {
            jumper->JumpToTarget(target, SeesawChangeState);
        } else {
            jumper->Jump();
        }
    }
    m_Execute = !jumper->CompleteJump();
    return WaitFor(!m_Execute);
}
