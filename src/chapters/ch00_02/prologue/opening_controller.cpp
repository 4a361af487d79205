/*
 * Slides the two heroes through the opening shot and then leaves for the next scene. Starting the
 * scene sets off the splash, the camera's default clip and the music together. After that two
 * flags carry the cues: while one is set, each frame moves its hero, and the matching stop clears
 * it and gives him his resting animation.
 */
#include "chapters/ch00_02/prologue/opening_controller.h"

#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "core/scene_splash.h"
#include "interaction/skeleton_animation.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"

namespace {

// Each is from one point to another in so many seconds, though a hero starts wherever the scene puts him and slides
// until his cue.
constexpr Vec3 kyoSpeed = (Vec3(131.772f, 2.41f, -5.66f) - Vec3(129.59f, 1.863f, -6.48f)) / 2.0f;
// Both ends share their z, so DD moves only right and up, by about 0.38 and 0.11 a second.
constexpr Vec3 ddSpeed = (Vec3(130.815f, 2.44f, -5.802f) - Vec3(130.25f, 2.28f, -5.802f)) / 1.5f;

void Slide(int heroID, Vec3 speed) {
    // Scaling by the frame's time keeps the pace the same at any frame rate.
    ActorObject(heroID).Translate(speed * Time::Delta());
}

}  // namespace

void OpeningController::OnStart() {
    SceneSplash::Get()->StartSplash(SceneSplash::FadeMode::SceneStart);
    Camera::Main()->Sibling<ClipPlayer>()->PlayDefault();
    Audio::Play("win_loop");
}

void OpeningController::Step() {
    if (m_StartMoveKyo) Slide(kKyo, kyoSpeed);
    if (m_StartMoveDD) Slide(kDD, ddSpeed);
}

void OpeningController::StopMoveKyo() {
    m_StartMoveKyo = false;
    SceneController::Get().PlayAnimation(kKyo, "KYO_inthesand_stay", true);
}

void OpeningController::StopMovedd() {
    m_StartMoveDD = false;
    SceneController::Get().PlayAnimation(kDD, "DD_stayBACK", true);
}

void OpeningController::Splash() {
    SceneSplash::Get()->StartSplash(SceneSplash::FadeMode::SceneEnd2, false, JumpToScene_02);
}

void OpeningController::JumpToScene_02() {
    EndChapter({.nextSceneID = 2, .unlocks = 1}, "Scene_02");
}
