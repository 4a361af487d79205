/// Dust, sparks, smoke and snow: small sprites that are thrown out, drift and fade; and the wind that blows them.
#pragma once

#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"

/// Particles live in the world: once out, they no longer move with the object.
class ParticleSystem : public Drawable {
public:
    /// With none, a particle is a soft spot of the tint.
    std::string art;
    /// Whether it plays whenever it is enabled.
    bool autoPlay = true;
    /// Starts as if it had been playing for a while.
    bool prewarm = false;
    /// How many come at once when it starts to play, and how many each second after that.
    int burst = 0;
    float rate = 0;
    /// For how many seconds they keep coming; 0 is until it is stopped.
    float duration = 0;
    /// The size of the box around the object in which they appear.
    Vec2 area{0};
    /// In degrees from +x, and the width of the fan around that.
    float direction = 90;
    float spread = 360;
    float startSpeed = 1;
    /// The share of the world's gravity that pulls on them; negative rises.
    float gravityModifier = 0;
    /// The share of their speed that they lose each second.
    float drag = 0;
    /// How much the `WindZone` pushes them.
    float wind = 0;
    float lifetime = 1;
    /// The width at birth in world units, and how many times that at death.
    float size = 0.2f;
    float growth = 1;
    /// The fastest that one turns, in degrees a second.
    float spin = 0;
    /// By what share speed, lifetime and size differ between particles.
    float variety = 0.3f;
    /// Multiplies the tint by the end of a particle's life.
    Color endTint{1, 1, 1, 1};
    Blend blend = Blend::Normal;
    SETTINGS(Drawable, art, autoPlay, prewarm, burst, rate, duration, area, direction, spread, startSpeed,
             gravityModifier, drag, wind, lifetime, size, growth, spin, variety, endTint, blend)

    /// These two reach the systems below it too. Particles that are out when it stops live on.
    void Play();
    void Stop();
    METHODS(Drawable, Play, Stop)

    bool IsPlaying() const { return m_Playing; }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;
    void Lint() override;

private:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float size = 0;
        float spin = 0;
        float lifetime = 0;
        float age = 0;
    };

    void LateStep() override { Advance(Time::Delta()); }
    void Begin();
    void Advance(float seconds);
    void Emit(int count);

    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    float m_PlayTime = 0;
    /// Particles that are due but not out yet, in part or whole.
    float m_Due = 0;
};

/// The scene's wind.
class WindZone : public Component {
public:
    float windMain = 0;
    /// In degrees from +x.
    float direction = 0;
    SETTINGS(Component, windMain, direction)

    /// The acceleration that it gives now; zero in a scene without one.
    static Vec2 Force();

    void OnEnable() override { m_Current = this; }

private:
    static inline Ref<WindZone> m_Current;
};
