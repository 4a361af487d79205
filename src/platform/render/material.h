/// Named values that logic and content set on a drawable. Any name can be stored and read back; three have a look:
/// "_Color" multiplies, "_Threshold" fades from gone at 0 to whole at 1, and "_Light" darkens below 0.6 and shines
/// above it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/maths.h"

class Data;
class Object;

class Material {
public:
    void SetFloat(std::string_view name, float value) { SetVector(name, glm::vec4(value)); }
    float GetFloat(std::string_view name, float unset = 0) const { return GetVector(name, glm::vec4(unset)).x; }
    void SetVector(std::string_view name, glm::vec4 value);
    glm::vec4 GetVector(std::string_view name, glm::vec4 unset = glm::vec4(0)) const;

    Color Tint() const;
    float Shine() const;

private:
    std::map<std::string, glm::vec4, std::less<>> m_Values;
};

/// A map of names to numbers and colours.
void Read(const Data& data, Material& material, Object* scope = nullptr);
