/*
 * Simulates particles in world space and draws each as one sprite. Play and Stop only change the
 * state of the systems on the object and below it; the late step then runs Advance, which has Emit
 * create whatever is due before moving, ageing and removing particles. Draw works out size, turn
 * and colour from age, so only position, velocity and age change after birth.
 */
#include "platform/render/particles.h"

#include <cmath>

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/art.h"
#include "platform/render/gradients.h"

namespace {

constexpr float kGravity = 9.81f;
constexpr int kMostParticles = 1000;

Vec2 Heading(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

float Around(float middle, float width) {
    return Random::Range(middle - width / 2, middle + width / 2);
}

/// Particles appear quickly and fade through the second half of their lives.
float Presence(float life) {
    // Half there at 0.05 of its life, whole from 0.1 to 0.5, and half again at 0.75.
    return glm::clamp(glm::min(life * 10, (1 - life) * 2), 0.f, 1.f);
}

template <class Visit>
void ForEachSystem(const Object& object, const Visit& visit) {
    for (const Ref<ParticleSystem>& system : object.GetAll<ParticleSystem>()) visit(*system);
    for (const Object* child : object.Children()) ForEachSystem(*child, visit);
}

}  // namespace

void ParticleSystem::Play() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.m_Playing = false; });
}

void ParticleSystem::OnEnable() {
    if (autoPlay) Begin();
}

void ParticleSystem::OnDisable() {
    m_Playing = false;
    m_Particles.clear();
}

void ParticleSystem::Begin() {
    // Playing a system that already plays neither restarts its time nor repeats the burst.
    if (m_Playing) return;
    m_Playing = true;
    m_PlayTime = 0;
    // The burst waits for the late step, because an effect is placed only after it has been spawned.
    m_Due = burst;
}

void ParticleSystem::Advance(float seconds) {
    if (m_Playing) {
        if (prewarm && m_PlayTime == 0 && seconds > 0) {
            constexpr float kStride = 0.1f, kLongestWarmUp = 60;
            // Setting the time first keeps the calls below from warming up again. They cover one
            // lifetime, after which the number of particles is steady, in at most 600 strides.
            m_PlayTime = seconds;
            for (int i = 0; i * kStride < std::min(lifetime, kLongestWarmUp); ++i) Advance(kStride);
        }
        m_PlayTime += seconds;
        m_Due += rate * seconds;
        Emit(static_cast<int>(m_Due));
        // Carries the fraction over: a rate of 30 at 60 steps a second adds 0.5 each step, so one
        // particle comes every second step.
        m_Due -= std::floor(m_Due);
        if (rate == 0 || (duration > 0 && m_PlayTime >= duration)) m_Playing = false;
    }
    if (m_Particles.empty()) return;
    const Vec2 acceleration = Vec2(0, -kGravity * gravityModifier) + WindZone::Force() * wind;
    // Exponential, so two short steps slow a particle as much as one long one.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.velocity = (particle.velocity + acceleration * seconds) * kept;
        particle.position += Vec3(particle.velocity * seconds, 0);
        particle.age += seconds;
    }
    // Runs after emission in the same step, so Draw never meets a life of 1 or more, nor divides
    // by a lifetime of 0.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(int count) {
    const Vec3 scale = Owner().Scale();
    const auto varied = [this](float value) { return value * Around(1, 2 * variety); };
    // Particles beyond the limit are dropped, not saved for later, since the caller keeps only the
    // fraction.
    for (; count > 0 && ParticleCount() < kMostParticles; --count) {
        m_Particles.push_back({
            .position = Owner().LocalToWorld(Vec3{Around(0, area.x), Around(0, area.y), 0}),
            .velocity = Owner().Rotate(scale * Vec3(Heading(Around(direction, spread)), 0)),
            .size = varied(size) * std::abs(scale.y),
            .spin = Around(0, 2 * spin),
            .lifetime = varied(lifetime),
        });
        m_Particles.back().velocity *= varied(startSpeed);
    }
}

void ParticleSystem::Draw(DrawList& list) {
    const Art* picture = art.empty() ? nullptr : Art::Find(art);
    // Scaled to a width of 1 with its proportions kept, so `size` is the width in world units.
    const Rect shape = picture ? picture->Bounds().Scaled(Vec2(1 / picture->Size().x)) : Rect::Centered({0, 0}, {1, 1});
    list.SetBlend(blend);
    for (const Particle& particle : m_Particles) {
        const float life = particle.age / particle.lifetime;
        const Color color = Lerp(kWhite, endTint, life) * Color(1, 1, 1, Presence(life));
        const Rect quad = shape.Scaled(Vec2(particle.size * Lerp(1.f, growth, life)));
        list.SetTransform(glm::rotate(glm::translate(glm::mat4(1), particle.position),
                                      particle.spin * particle.age * kRadiansPerDegree, {0, 0, 1}));
        picture ? list.AddArt(*picture, quad, color) : list.AddImage(Use<Gradients>().spot, quad, color);
    }
}

void ParticleSystem::Lint() {
    if (!art.empty()) Art::Find(art);
}

Vec2 WindZone::Force() {
    // The zone enabled last is the one that counts; when it stops running, the wind drops to zero
    // and no earlier zone takes over.
    return m_Current && m_Current->IsRunning() ? Heading(m_Current->direction) * m_Current->windMain : Vec2(0);
}
