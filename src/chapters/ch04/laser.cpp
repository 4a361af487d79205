/*
 * Runs a beam to the right until something on the DDObstacle layer stops it. While DD holds a
 * small object, Step counts the time the shell has stood the beam; with his hands empty, the beam
 * strikes once. Late in the frame RefreshLazer stretches the beam to its obstacle, or shortens it
 * once DestroyLazer has set its flag. The object goes either when that shortening ends or when the
 * countdown begun by Strike runs out.
 */
#include "chapters/ch04/laser.h"

#include "chapters/ch04/first_fight.h"
#include "chapters/ch04/heroes04.h"
#include "chapters/ch04/marsh_ids.h"
#include "chapters/common/staging.h"
#include "interface/ui_setting_controller.h"
#include "platform/audio/audio.h"
#include "platform/physics/raycast.h"
#include "platform/physics/shape.h"
#include "platform/skeleton/bone_follower.h"

using namespace Marsh;

namespace {

constexpr float kReach = 40;
/// How long the shell stands the beam at each stage.
constexpr float kSecondsPerCrack = 5;
constexpr float kSecondsToBreak = 10;
constexpr int kShellHint = 20;
constexpr float kLingerSeconds = 5;
/// It draws back a quarter of its length each frame.
constexpr float kRetractShare = 0.25f;

}  // namespace

void LazerController::OnStart() {
    m_DD = DD_Character04::Get();
    Audio::Play("collector_laser_blast", Position());
    Audio::Play("collector_laser_loop", Position());
}

void LazerController::DestroyLazer() {
    destroyLazer = true;
    Audio::Stop("collector_laser_loop");
}

void LazerController::Step() {
    if (cannotBreak) return;
    if (m_DD->holdTinyObject) {
        if (!m_TurtleCtrl) {
            const Ref<SkeletonAnimation> shell = SceneController::Get().GetSkeletonAnimationByID(Cast::kTurtleShell);
            if (shell) m_TurtleCtrl = shell->Sibling<DeadTurtle_AnimationStateListener>();
        }
        if (m_TurtleCtrl) WearTheShell(*m_TurtleCtrl);
    } else if (!killCharacter) {
        // Without the shell in front of them the beam reaches the heroes.
        Strike();
        UI_SettingController::Get()->StartHint({kShellHint});
    }
}

// One clock serves all stages and starts again from zero at each change: 5 seconds in stage 1 or
// 2, 10 in stage 3.
void LazerController::WearTheShell(DeadTurtle_AnimationStateListener& shell) {
    m_CurTime += Time::Delta();
    if (shell.stage == 1 || shell.stage == 2) {
        if (m_CurTime < kSecondsPerCrack) return;
        m_CurTime = 0;
        shell.ChangeStage(false);
    } else if (shell.stage == 3) {
        if (m_CurTime < kSecondsToBreak) return;
        m_CurTime = 0;
        BreakTheShell(shell);
    }
}

void LazerController::BreakTheShell(DeadTurtle_AnimationStateListener& shell) {
    shell.ChangeToState("turtle_stage5");
    shell.broken = true;
    shell.Owner().Child("LazerObstacle")->Get<Shape>()->SetEnabled(false);
    shell.Owner().SetParent(Find("Scene_04/DynamicObjects/Part3"));
    if (const Ref<BoneFollower> grip = shell.Sibling<BoneFollower>()) grip->Destroy();
    // With this cleared, the next Step would take the striking branch. Strike sets killCharacter
    // in the same call, so neither a second strike nor the hint follows.
    m_DD->holdTinyObject = false;
    Strike();
}

void LazerController::Strike() {
    Actor<Collector_Controller>(Cast::kCollector).hitCharacter = true;
    killCharacter = true;
    StartRoutine(DelayDestroy());
}

void LazerController::RefreshLazer() {
    if (!destroyLazer) {
        const std::optional<RayHit> hit = CastRay(Position(), {1, 0, 0}, kReach, LayerMask{"DDObstacle"});
        // On a miss the beam keeps its last length.
        if (!hit) return;
        length = hit->point.x - lazer->Position().x;
        lazer->SetLocalScale({length, 1, 1});
        lazerTail->SetLocalPosition({length, 0, -0.1f});
        return;
    }
    // The step comes from the full length, which no longer changes, so the beam shrinks evenly: a
    // length of 12 goes 12, 9, 6, 3, and the fourth frame destroys it.
    const float step = length * kRetractShare;
    const Vec3 scale = lazer->LocalScale();
    // A beam that never reached anything has nothing to draw back.
    if (step <= 0 || scale.x - step <= 0.001f) return Owner().Destroy();
    lazer->SetLocalScale({scale.x - step, 1, 1});
    // The position gains what the scale loses, so their sum stays the same.
    lazer->SetLocalPosition(lazer->LocalPosition() + Vec3(step, 0, 0));
}

Routine LazerController::DelayDestroy() {
    lazerTail_1->SetActive(false);
    lazerTail_2->SetActive(true);
    co_await Seconds(kLingerSeconds);
    Owner().Destroy();
}
