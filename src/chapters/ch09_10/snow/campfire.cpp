/*
 * A bonfire runs through a cycle of blaze and decay that ties together particles, two lights and a
 * crackle. Fire or Stoke starts the blaze and schedules ReduceFire, which calls itself every
 * second until the flames are low and may then open the field for another stoke. LightAnimation
 * and Step turn the current phase into gradual changes of brightness and volume. The gas bot's
 * clips drive the lighting scene around it, and one of their events sets off both Kyo's ignition
 * and the burning of the book.
 */
#include "chapters/ch09_10/snow/campfire.h"

#include <algorithm>

#include "camera/camera_controller.h"
#include "chapters/ch09_10/snow/heroes09.h"
#include "chapters/ch09_10/snow/snow_ids.h"
#include "core/scene_controller.h"
#include "platform/audio/audio.h"
#include "platform/audio/sound_source.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"

namespace {

/// The flames' and the sparks' lifetimes of a fire in full blaze, and the lowest that the flames burn down to.
constexpr float kFullFlames = 3;
constexpr float kFullSparks = 6;
constexpr float kLowestFlames = 1;
constexpr float kDyingPerSecond = 0.1f;

/// How long after a lighting or a stoke the fire begins to die down, and the lights to dim.
constexpr float kFirstDyingDelay = 3;
constexpr float kDyingDelay = 4;
constexpr float kLightsTurnDelay = 4;
/// The light grows in this many seconds at the lighting, and dims over so many as the fire dies.
constexpr float kLightingSeconds = 3;
constexpr float kDimmingSeconds = 20;
constexpr float kDimmest = -5;

/// How the crackle swells and fades, a second, and the quietest that fading takes it.
constexpr float kSwell = 0.28f;
constexpr float kFade = 0.05f;
constexpr float kQuietest = 0.2f;

// A duration of 0 is not instant: SetDuration then makes the speed the whole range per second, so
// the rise takes up to a second.
void Brighten(LightAnimation& light) {
    light.incremental = true;
    light.SetDuration(0);
}

void StartLighting(LightAnimation& light) {
    light.SetDuration(kLightingSeconds);
}

void Dim(LightAnimation& light) {
    // The minimum must be set before SetDuration, which derives the speed from the range. With a
    // maximum of 1, the range is 6 and the speed 6 / 20 = 0.3 a second.
    light.minIntensity = kDimmest;
    light.incremental = false;
    light.SetDuration(kDimmingSeconds);
}

void SetFieldOpen(bool open) {
    SceneController::Get().SetInteractiveFieldByID(Snow::Zone::kBonFire, open);
}

}  // namespace

void LightAnimation::OnCreate() {
    // The light's own intensity at creation becomes the ceiling for LateStep, so it is read before
    // any frame changes it.
    m_Brightest = illuminant->intensity;
}

void LightAnimation::SetDuration(float time) {
    duration = time;
    const float range = maxIntensity - minIntensity;
    speed = time == 0 ? range : range / time;
}

void LightAnimation::LateStep() {
    const float step = speed * Time::Delta();
    originalIntensity = incremental ? std::min(maxIntensity, originalIntensity + step)
                                    : std::max(minIntensity, originalIntensity - step);
    // originalIntensity acts as an offset on the light's present value, so a negative one darkens
    // it: 2 with an offset of -0.5 gives 1.5. The clamp keeps the result between 0 and the
    // starting brightness.
    illuminant->intensity = std::clamp(illuminant->intensity + originalIntensity, 0.f, m_Brightest);
}

void BonFire::OnEnable() {
    // The sibling particles are adopted only on the first enabling, so a later one does not
    // replace whatever particle refers to by then.
    if (m_HasOwnFlames) return;
    m_HasOwnFlames = true;
    if (const Ref<ParticleSystem> own = Sibling<ParticleSystem>()) particle = own;
}

void BonFire::Fire() {
    particle->Play();
    spark->Play();
    BothLights(StartLighting);
    SetFieldOpen(false);
    After(kFirstDyingDelay, [this] { ReduceFire(); });
    After(kLightsTurnDelay, [this] { ReduceLight(); });
    fireAudio->Play();
    m_FireState = 1;
}

void BonFire::Stoke() {
    m_FireState = 1;
    SetFieldOpen(false);
    ++stokeCount;
    SetFlames(kFullFlames, kFullSparks);
    // The earlier dying goes on as well, so that the fire dies the faster after each stoke.
    After(kDyingDelay, [this] { ReduceFire(); });
    After(kDyingDelay, [this] { ReduceLight(); });
    BothLights(Brighten);
    Audio::Play("IncreaseBonFire", Position());
}

void BonFire::ReduceLight() {
    BothLights(Dim);
}

// A single chain takes flames of 3 down to about 1 in some 20 steps, while the sparks fall from 6
// to about 4. Only the flames decide when it ends. The field then opens if there has been at most
// one stoke, so after a second stoke it stays closed.
void BonFire::ReduceFire() {
    m_FireState = -1;
    SetFlames(particle->lifetime - kDyingPerSecond, spark->lifetime - kDyingPerSecond);
    if (particle->lifetime > kLowestFlames) {
        After(1, [this] { ReduceFire(); });
    } else if (stokeCount <= 1) {
        SetFieldOpen(true);
    }
}

void BonFire::SetFlames(float flames, float sparks) {
    particle->lifetime = flames;
    spark->lifetime = sparks;
}

void BonFire::BothLights(void (*change)(LightAnimation&)) {
    change(*pointLight);
    change(*spotLight);
}

void BonFire::Step() {
    if (!fireAudio->IsPlaying()) return;
    float& volume = fireAudio->volume;
    if (m_FireState == 1) {
        volume += kSwell * Time::Delta();
    } else if (m_FireState == -1 && volume > kQuietest) {
        volume = std::max(kQuietest, volume - kFade * Time::Delta());
    }
}

void RemindFire::Remind() {
    KYO_Character09::Get()->isRemindFire = true;
    trigger->SetActive(false);
}

void RemindFire::StopRemind() {
    // A pending Rearm is stopped first, or it would switch the trigger on again after its wait.
    StopRoutines();
    trigger->SetActive(false);
}

void RemindFire::ReEnable() {
    StartRoutine(Rearm());
}

Routine RemindFire::Rearm() {
    co_await Seconds(duration);
    trigger->SetActive(true);
}

BurnerAnimationStateListener::BurnerAnimationStateListener() {
    OnAnimationComplete({
        {"disappear", [this] { Owner().Destroy(); }},
    });
}

// The clip plays once, and its completion destroys the object, so this cannot be undone.
void BurnerAnimationStateListener::Ignite() {
    ChangeToState("disappear", 0, false);
}

GasBotAnimationStateListener::GasBotAnimationStateListener() {
    speed = 5;
    tolerance = 0.05f;
    OnAnimationStart({
        {"drip", SoundHere("GasBotMakeFire"),
         [] {
             // The camera stops following as the drip begins, and only the x of Kyo's point is
             // changed.
             CameraController::Get()->followEnable = false;
             Object& point = *Find("Scene/Puzzles/Global/Points/KYOInteractGasPoint");
             point.SetLocalPosition({378.73f, point.LocalPosition().y, point.LocalPosition().z});
         }},
        {{"talk02", "talk"}, SoundHere("GasBotTalk")},
    });
    OnAnimationComplete({
        {"walk down the step4",
         [this] {
             // The flag and the shift of 2.5 along x come before the standing loop, so stay04
             // begins at the new place.
             KYO_Character09::Get()->isGasBotStand = true;
             Owner().SetPosition({Position().x + 2.5f, Position().y, -0.07f});
         },
         ThenLoop("stay04")},
        {{"talk02", "talk"}, ThenLoop("stay04")},
        {"walk02", Then("walk02")},
    });
    OnEvent({
        {"A_gasbot_fireup",
         [] {
             KYO_Character09::Get()->Ignition();
             Find(Snow::kBookPath)->Get<BurnerAnimationStateListener>()->Ignite();
         }},
        {"S_gasbot_walk01", SoundHere("GasBotWalkMetal")},
        {"S_gasbot_walk02", SoundHere("GasBotJump")},
        {"S_gasbot_walk03", SoundHere("GasBotWalk")},
    });
}

GasStandAnimationStateListener::GasStandAnimationStateListener() {
    OnAnimationComplete({
        {"walk down the step4", ThenLoop("stay01")},
    });
}
