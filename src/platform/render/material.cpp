#include "platform/render/material.h"

#include "platform/content/read.h"

namespace {

constexpr float kNormalLight = 0.6f;
constexpr float kShinePerLight = 2.5f;
constexpr float kMostShine = 0.5f;

}  // namespace

void Material::SetVector(std::string_view name, glm::vec4 value) {
    m_Values[std::string(name)] = value;
}

glm::vec4 Material::GetVector(std::string_view name, glm::vec4 unset) const {
    const auto found = m_Values.find(name);
    return found == m_Values.end() ? unset : found->second;
}

Color Material::Tint() const {
    const float brightness = glm::clamp(GetFloat("_Light", kNormalLight) / kNormalLight, 0.f, 1.f);
    const float presence = glm::clamp(GetFloat("_Threshold", 1), 0.f, 1.f);
    return GetVector("_Color", Color(1)) * Color(Vec3(brightness), presence);
}

float Material::Shine() const {
    return glm::clamp((GetFloat("_Light", kNormalLight) - kNormalLight) * kShinePerLight, 0.f, kMostShine);
}

void Read(const Data& data, Material& material, Object*) {
    for (const auto& [name, value] : data.Entries()) {
        const bool isNumber = value.IsText() && !value.Text().starts_with('#');
        material.SetVector(name.Text(), isNumber ? glm::vec4(value.Float()) : ReadOr<Color>(value));
    }
}
