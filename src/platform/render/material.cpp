/*
 * Keeps named vectors and derives a drawable's colour and shine from a few of them. Tint and Shine
 * look the values up and read the clock at each call, so a hologram flickers without being
 * stepped, and a changed value shows at the next call.
 */
#include "platform/render/material.h"

#include <cmath>
#include <cstdint>

#include "platform/content/read.h"
#include "platform/scene/clock.h"

namespace {

constexpr float kNormalLight = 0.6f;
constexpr float kShinePerLight = 2.5f;
constexpr float kMostShine = 0.5f;

/// From 0 to 1 and back, `rate` times a second.
float Wave(float rate) {
    return 0.5f + 0.5f * float(std::sin(2 * kPi * rate * Time::Now()));
}

/// Noise in [0, 1) that changes `rate` times a second, the same in every run. It draws nothing from the game's chance,
/// since a run without a display never asks for it.
float Grain(float rate) {
    // The floor holds the noise still within a step: at a rate of 10, times 0.31 and 0.39 both
    // give step 3. The mixing below makes neighbouring steps look unrelated.
    std::uint64_t bits = std::uint64_t(std::int64_t(std::floor(Time::Now() * rate))) + 0x9e3779b97f4a7c15u;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9u;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebu;
    // 24 bits fit a float exactly, so the result cannot round up to 1.
    return float((bits ^ (bits >> 31)) >> 40) / float(1 << 24);
}

}  // namespace

void Material::SetVector(std::string_view name, glm::vec4 value) {
    m_Values[std::string(name)] = value;
}

glm::vec4 Material::GetVector(std::string_view name, glm::vec4 unset) const {
    const auto found = m_Values.find(name);
    return found == m_Values.end() ? unset : found->second;
}

Color Material::Tint() const {
    // A light of 0.3 gives half brightness. Above 0.6 this stays at 1 and Shine takes over.
    const float brightness = glm::clamp(GetFloat("_Light", kNormalLight) / kNormalLight, 0.f, 1.f);
    const float presence = glm::clamp(GetFloat("_Threshold", 1), 0.f, 1.f);
    return GetVector("_Color", Color(1)) * Color(Vec3(brightness), presence * HologramPresence());
}

float Material::Shine() const {
    // A light of 0.7 shines at 0.25 and 0.8 reaches the limit. Below 0.6 this is negative and
    // offsets the glints until the final clamp.
    float shine = (GetFloat("_Light", kNormalLight) - kNormalLight) * kShinePerLight;
    for (const char* glitter : {"_HologramGliterData1", "_HologramGliterData2"}) {
        const glm::vec4 data = GetVector(glitter);
        if (data.x > 0) shine += data.x * kMostShine * Wave(data.y);
    }
    return glm::clamp(shine, 0.f, kMostShine);
}

float Material::HologramPresence() const {
    float presence = 1;
    if (const float lines = GetFloat("_HologramLine1Alpha"); lines > 0) {
        const float passing = GetFloat("_HologramLine1Frequency") * GetFloat("_HologramLine1Speed");
        presence *= 1 - glm::min(lines, 1.f) * Wave(passing);
    }
    if (const float grain = GetFloat("_HologramGrainAffect"); grain > 0) {
        presence *= 1 - glm::min(grain, 1.f) * Grain(GetFloat("_HologramGrainSpeed"));
    }
    return presence;
}

void Read(const Data& data, Material& material, Object*) {
    for (const auto& [name, value] : data.Entries()) {
        // A plain number fills all four components, so GetFloat, which reads x, gets it back.
        const bool isNumber = value.IsText() && !value.Text().starts_with('#');
        material.SetVector(name.Text(), isNumber ? glm::vec4(value.Float()) : ReadOr<Color>(value));
    }
}
