/*
 * Moves the magnet bot from sleep to pacing, through Kyo's rescue and off the scene, mostly by
 * letting one animation's completion start the next step. The flag m_Moving decides whether Step
 * shifts it, and flipX decides which way. Reaching the "Rescuing" trigger halts it and raises a
 * flag on DD; the rescue animation is started from outside through RescueKYO. An event then drops
 * Kyo, a tween carries him to the floor, and the end of "rescueKYO3" sends the bot away.
 */
#include "chapters/ch06/magnet_bot.h"

#include "chapters/ch06/dd06.h"
#include "chapters/ch06/kyo06.h"
#include "heroes/follow_object.h"
#include "platform/audio/audio.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/shape.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/trees/behaviour_tree.h"
#include "platform/ui/tween.h"

namespace {

constexpr const char* kWakeUpStory = "Scene/Puzzles/Puzzle-3/Behaviours/TriggerMagnetBotWakeUp";
/// What the bot carries off with it when it leaves.
constexpr int kJunk = 6314;
constexpr float kLeavesAfterSeconds = 11;
/// The floor upstairs, where Kyo drops.
constexpr float kKyoLandsAtY = 55.651f;
constexpr float kKyoFallSeconds = 0.4f;
constexpr float kFloorZ = -0.1f;

}  // namespace

MagnetBot::MagnetBot() {
    OnAnimationStart({
        {"wakeup", SoundHere("MagRobotWakeUp")},
        {"rescueKYO", SoundHere("MagRobotRescueKYO")},
        {"talk", [this] { m_Moving = false; }, SoundHere("MagRobotTalk2")},
        {"talk2", [this] { m_Moving = false; }, SoundHere("MagRobotTalk1")},
        {"rescueKYO3", [this] { hasComplete = true; }},
    });
    // Although "stay3" is started as a loop, its completion calls Walk, so it serves as a pause
    // between waking and pacing. Either talk ends in walking too.
    OnAnimationComplete({
        {"wakeup", ThenLoop("stay3")},
        {{"talk", "talk2", "stay3"}, [this] { Walk(); }},
        {"rescueKYO3", [this] { WalkOff(); }},
    });
    OnEvent({
        {"S_magnetbot_walk_left", [this] { Rattle("MagRobotWalkLeft"); }},
        {"S_magnetbot_walk_right", [this] { Rattle("MagRobotWalkRight"); }},
        {"A_magnetbot_nostick", [this] { ReleaseKyo(); }},
    });
}

// Works once; later calls leave the bot's animation and depth alone.
void MagnetBot::Wakeup() {
    if (hasWakeup) return;
    hasWakeup = true;
    Owner().SetLocalZ(kFloorZ);
    ChangeToState("wakeup");
    if (const Ref<Object> story = Find(kWakeUpStory)) {
        if (const Ref<BehaviourTree> tree = story->Get<BehaviourTree>()) tree->SetEnabled(true);
    }
}

// Unflipped means walking left, as Step reads it.
void MagnetBot::PreRescueKYO() {
    m_Animation->flipX = false;
}

void MagnetBot::RescueKYO() {
    // Halted first, or Step would slide the bot along during the rescue.
    m_Moving = false;
    ChangeToState("rescueKYO");
}

// Called when the tween started by ReleaseKyo finishes.
void MagnetBot::KYOFallFinished() {
    const Ref<KyoCharacter> kyo = KyoCharacter::Get();
    if (!kyo) return;
    kyo->Owner().SetRotation(Vec3(0));
    kyo->aniStateListener->ChangeToState("KYO_stay1", 0, true);
}

void MagnetBot::OnTriggerEnter(Shape& other) {
    const std::string& name = other.Owner().Name();
    if (name == "Left") {
        // Touching the left border turns it right, and the other way round, which keeps it pacing
        // between them.
        m_Animation->flipX = true;
    } else if (name == "Right") {
        m_Animation->flipX = false;
    } else if (name == "Rescuing") {
        m_Moving = false;
        // RescueBegins in the memory steps waits for this flag.
        if (const Ref<DD_Character06> dd = DD_Character06::Get()) dd->beginRescuingKYO = true;
    }
}

// It walks the way it faces: the rig faces right, but the bot's art walks left unless flipped.
void MagnetBot::Step() {
    if (!m_Moving) return;
    const float direction = m_Animation->flipX ? 1.0f : -1.0f;
    // Scaled by frame time: at speed 1 and a frame of 0.02 seconds, an unflipped bot goes from x 3
    // to 2.98.
    Owner().SetLocalX(Owner().LocalPosition().x + direction * moveSpeed * Time::Delta());
}

void MagnetBot::Walk() {
    m_Moving = true;
    ChangeToState("walk2", 0, true);
}

void MagnetBot::Rattle(const char* sound) {
    Audio::Play(sound, Position());
    // Heard only from the start of "rescueKYO3" onwards.
    if (hasComplete) Audio::Play("KeyShake", Position());
}

void MagnetBot::WalkOff() {
    m_Animation->flipX = true;
    Walk();
    SceneController::Get().PlayAnimation(kJunk, "walk", true, true);
    // Removal goes by time alone, wherever the bot has got to.
    After(kLeavesAfterSeconds, [this] { Owner().Destroy(); });
}

void MagnetBot::ReleaseKyo() {
    const Ref<KyoCharacter> kyo = KyoCharacter::Get();
    if (!kyo) return;
    Object& body = kyo->Owner();
    kyo->controller->SetEnabled(true);
    body.SetParent(Find("Instances"));
    // The follower ties him to the magnet's bone and has to go before the fall, or it would
    // compete with the tween for his position.
    if (const Ref<BoneFollower> magnet = body.Get<BoneFollower>()) magnet->Destroy();
    if (const Ref<DDCharacter> dd = DDCharacter::Get()) dd->follow->SetTarget(kyo->ani);

    body.SetZ(kFloorZ);
    body.SetRotation(Vec3(0));
    body.SetLocalScale({1, 1, -1});
    kyo->ani->flipX = true;
    SceneController::Get().PlayAnimation(kKyo, "KYO_waitingforhelp4", false, true);

    PositionTween& fall = *body.GetOrAdd<PositionTween>();
    // Start and end are world positions, so the tween must not read them relative to the new
    // parent.
    fall.worldSpace = true;
    fall.realTime = false;
    fall.finished.Subscribe(*this, [this] { KYOFallFinished(); });
    // He drops straight down: x is kept, while y goes to 55.651 in 0.4 seconds.
    const Vec3 from = body.Position();
    fall.Play(from, {from.x, kKyoLandsAtY, kFloorZ}, kKyoFallSeconds, kyoFallCurve);
}
