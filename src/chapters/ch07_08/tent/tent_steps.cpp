/*
 * Carries out single story steps around the tent: freeing Jamie from the hold on him, switching
 * the bloom, and telling whether the mail panel has been closed. Each step looks its objects up
 * when called, so they must already be in the scene.
 */
#include "chapters/ch07_08/forest/kyo07.h"
#include "chapters/ch07_08/forest/scene07_steps.h"
#include "heroes/jamie_follow_controller.h"
#include "platform/render/camera.h"
#include "platform/render/camera_effects.h"
#include "platform/skeleton/bone_follower.h"

void RescueJamie() {
    JamieFollowController& jamie = *JamieFollowController::Get();
    // The bone hold goes first, as it would compete with the following that is switched on next.
    if (const Ref<BoneFollower> hold = jamie.Sibling<BoneFollower>()) hold->Destroy();
    jamie.follow = true;
    jamie.Owner().SetLocalRotation(Vec3(0));
    jamie.canChangeState = true;
    jamie.m_CurState = JamieFollowController::State::Move;
    KYO_Character07::Get()->walkState = "KYO_walk1";
}

void SetBloom(bool on) {
    Camera::Main()->Sibling<BloomEffect>()->SetEnabled(on);
}

bool TentMailClosed() {
    // The note hangs with the chapter's other panels, under the interface's own layer.
    return !Find("UI Root")->Child("UI/TentMail")->IsActive();
}
