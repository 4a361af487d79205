#pragma once
/// The room's bonfire and what keeps it going. The gas bot steps down from its stand, drips gas and fires up: that
/// lights the bonfire and burns the book. The fire then dies down by itself, slowly and audibly; while it has been
/// stoked at most once its prompt comes back when it is low, and Kyo feeds it by throwing something that burns.

#include <string>

#include "chapters/common/reacting_listener.h"
#include "chapters/common/walking_listener.h"
#include "platform/audio/sound_source.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "platform/scene/component.h"

/// One of the fire's lights. Each frame its intensity moves by `originalIntensity`, which itself climbs toward
/// `maxIntensity` while the fire grows and sinks toward `minIntensity` while it dies: a positive step brightens the
/// light, a negative one dims it.
class LightAnimation : public Component {
public:
    Ref<Light> illuminant;
    float originalIntensity = 0;
    float minIntensity = 0;
    float maxIntensity = 0;
    bool incremental = true;
    float duration = 0;
    /// How fast the step moves, a second.
    float speed = 0;
    SETTINGS(Component, illuminant, originalIntensity, minIntensity, maxIntensity, incremental, duration, speed)

    /// The step crosses from one bound to the other in that time; with 0, in one second.
    void SetDuration(float time);

private:
    void OnCreate() override;
    void LateStep() override;

    /// The light as the scene has it is as bright as the fire makes it; it is never darker than black either, so
    /// that a stoke after a long dimming shows at once.
    float m_Brightest = 0;
};

class BonFire : public Component {
public:
    /// The flames are the particles on the bonfire's own object.
    Ref<ParticleSystem> particle;
    Ref<ParticleSystem> spark;
    Ref<LightAnimation> pointLight;
    Ref<LightAnimation> spotLight;
    Ref<SoundSource> fireAudio;
    SETTINGS(Component, particle, spark, pointLight, spotLight, fireAudio)

    /// 1 while it grows and its crackle swells, −1 while it dies and the crackle fades, 0 before it is lit.
    int m_FireState = 0;
    int stokeCount = 0;

    /// The gas bot's flame lights it.
    void Fire();
    /// Something that burns has gone in.
    void Stoke();
    void ReduceLight();
    /// The flames shrink a little each second until they are at their lowest.
    void ReduceFire();
    METHODS(Component, Fire, Stoke, ReduceLight, ReduceFire)

private:
    void OnEnable() override;
    void Step() override;

    void SetFlames(float flames, float sparks);
    void BothLights(void (*change)(LightAnimation&));

    /// The flames are taken from its own object once, the first time it is enabled.
    bool m_HasOwnFlames = false;
};

/// A place on the way to the fire where Kyo says, once, that it wants feeding.
class RemindFire : public Component {
public:
    float duration = 10;
    /// The volume that sets the reminder off.
    Ref<Object> trigger;
    SETTINGS(Component, duration, trigger)

    void Remind();
    void StopRemind();
    /// Sets the reminder again after `duration`.
    void ReEnable();
    METHODS(Component, Remind, StopRemind, ReEnable)

private:
    Routine Rearm();
};

/// Something that burns away in the bonfire: the book, and the textile that Kyo throws in.
class BurnerAnimationStateListener : public ReactingListener {
public:
    BurnerAnimationStateListener();

    void Ignite();
    METHODS(ReactingListener, Ignite)
};

/// The gas station's bot: it walks down from its stand, talks, drips gas and fires up.
class GasBotAnimationStateListener : public WalkingListener {
public:
    GasBotAnimationStateListener();
};

/// The stand that the gas bot walks down from.
class GasStandAnimationStateListener : public ReactingListener {
public:
    GasStandAnimationStateListener();
};
