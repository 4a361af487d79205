/// Named values that logic and content set on a drawable. Any name can be stored and read back exactly as written.
/// These have a look:
/// - "_Color" multiplies, "_Threshold" fades from gone at 0 to whole at 1, and "_Light" darkens below 0.6 and shines
///   above it.
/// - A hologram flickers. "_HologramLine1Alpha" is how deeply its scan lines dim it, as they pass
///   "_HologramLine1Frequency" times in each unit of their "_HologramLine1Speed"; "_HologramGrainAffect" is how much
///   its grain eats away, changing "_HologramGrainSpeed" times a second; and the x of "_HologramGliterData1" and
///   "_HologramGliterData2" is how brightly it glints, y times a second. "_HologramGrainData" is kept, unseen.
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
    /// How much of a hologram shows through its lines and grain at this moment.
    float HologramPresence() const;

    std::map<std::string, glm::vec4, std::less<>> m_Values;
};

/// A map of names to numbers and colours.
void Read(const Data& data, Material& material, Object* scope = nullptr);
