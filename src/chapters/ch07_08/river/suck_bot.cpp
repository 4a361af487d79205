#include "chapters/ch07_08/river/suck_bot.h"

#include <cmath>

#include "chapters/ch07_08/forest/ids07.h"
#include "chapters/common/carrying.h"
#include "chapters/common/kyo_character.h"
#include "chapters/common/staging.h"
#include "core/ids.h"
#include "core/scene_controller.h"
#include "heroes/weighted_idle.h"
#include "interaction/body.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/trees/behaviour_tree.h"

using namespace Scene07;

namespace {

constexpr float kArrival = 0.1f;
/// Over the river and beyond it, it idles on arriving; before that it only pauses in flight.
constexpr float kIdlesFrom = 400;

SceneController& Story() {
    return SceneController::Get();
}

}  // namespace

void HangJamieUnderSuckBot() {
    const SkeletonAnimation& jamie = *Story().GetSkeletonAnimationByID(kJamie);
    AttachToBone(jamie.Owner(), *Story().GetSkeletonAnimationByID(Cast::kSuckBot),
                 {.bone = "bone9", .offset = Vec3(-0.3f, -0.75f, 0)});
    // She only hangs by the grip, unlike a thing that is carried: her body stays free, so that she can fly off again
    // the moment she is let go.
    if (const Ref<RigidBody> body = jamie.Owner().Get<RigidBody>()) body->kinematic = false;
    jamie.stateListener->StopState(1);
    jamie.stateListener->ChangeToState("jamie_sleep_stay", 0, true);
}

void ScareKyo() {
    KyoCharacter& kyo = *KyoCharacter::Get();
    kyo.idleState = {"KYO_stay_scared"};
    kyo.Weight = {10};
    kyo.CaculateIdleWight();
}

SuckAnimationStateListener::SuckAnimationStateListener() {
    OnAnimationStart({
        {"flight", SoundHere("SuckBotFly")},
        {"talk01", SoundHere("SuckBotTalk1")},
        {"talk02", SoundHere("SuckBotTalk2")},
    });
    OnAnimationComplete({
        {{"talk01", "talk02", "stay01", "stay03", "stay_error", "final"}, ThenIdle()},
    });
    OnEvent({
        {"A_suckbot_getjamie", [this] { TakeJamie(); }},
    });
}

void SuckAnimationStateListener::Step() {
    if (moving && targetPos) FlyOn(*targetPos);
}

void SuckAnimationStateListener::FlyOn(Object& target) {
    const float dx = target.Position().x - Position().x;
    if (std::abs(dx) < kArrival) {
        StopMove();
        Audio::Stop("SuckBotFly");
        if (Position().x <= kIdlesFrom) return;
        if (Position().x >= kFaultFrom) At(idleState, 1) = kErrorIdle;
        ChangeToState(RandomIdleState(), 0, true);
        return;
    }
    ChangeToState("flight", 0, true);
    const float step = speed * Time::Delta();
    Owner().Translate({std::copysign(step, dx), 0, 0});
    // Then on towards the point itself, so that it closes in along x faster than on the straight line.
    Owner().Translate(Normalized(target.Position() - Position()) * step);
}

void SuckAnimationStateListener::TakeJamie() {
    ActorObject(kJamie).SetParent(Find("Instances"));
    HangJamieUnderSuckBot();
    KyoCharacter::Get()->aniStateListener->ChangeToState("KYO_suckbot", Track());
    ScareKyo();
}

void TriggerSuckDialogInRiver::OnTriggerEnter(Shape& other) {
    if (!IsKyoOrDDBody(other)) return;
    Story().SetTriggerByID(Zone::kSuckBotOverRiver, false);
    tree->SetEnabled(true);
    Destroy();
}
