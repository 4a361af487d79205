#pragma once
/// The look of the city's holograms: a figure drawn as a hologram keeps switching, at random moments, between its
/// plain look and a flickering one, blending every value of its material from one to the other, and hums while it
/// flickers. It can also dissolve in or out, and be gone once it has dissolved away.

#include "platform/scene/component.h"
#include "platform/scene/curve.h"

class Drawable;
class Material;

/// The values of a hologram's look: its colour, glitter, scan line and grain, as its material takes them.
struct HologramLook {
    glm::vec4 color{1};
    glm::vec4 gliterData1{0}, gliterData2{0};
    float line1Speed = 0, line1Frequency = 0, line1Alpha = 0;
    glm::vec4 grainData{0};
    float grainSpeed = 0, grainAffect = 0;

    /// Puts the look on a figure's own material; the art shared with other figures is left as it is.
    void WriteTo(Material& material) const;
};

/// Its own values are the plain look.
class HologramControl : public Component, public HologramLook {
public:
    // The flickering look.
    glm::vec4 colorTo{1};
    glm::vec4 gliterData1To{0}, gliterData2To{0};
    float line1SpeedTo = 0, line1FrequencyTo = 0, line1AlphaTo = 0;
    glm::vec4 grainDataTo{0};
    float grainSpeedTo = 0, grainAffectTo = 0;
    /// The odds of each look when the next is chosen, and how long each lasts, between two bounds, in seconds.
    int hologramRate = 50;
    int normalRate = 40;
    Vec2 hologramDuration{0}, normalDuration{0};
    /// How a change of look goes, over its whole length; it must end after time 0.
    Curve curve;
    /// How solid it is, over the seconds of a dissolve.
    Curve meltCurve;
    bool meltDestroy = true;
    SETTINGS(Component, color, gliterData1, gliterData2, line1Speed, line1Frequency, line1Alpha, grainData, grainSpeed,
             grainAffect, colorTo, gliterData1To, gliterData2To, line1SpeedTo, line1FrequencyTo, line1AlphaTo,
             grainDataTo, grainSpeedTo, grainAffectTo, hologramRate, normalRate, hologramDuration, normalDuration,
             curve, meltCurve, meltDestroy)

    /// It begins to flicker. Each call from outside adds a chain of changes of its own.
    void StartHologram();
    /// It dissolves in, or away, once it has begun to flicker.
    void StartMelt(bool appear);
    void RandomRate();
    METHODS(Component, StartHologram, StartMelt, RandomRate)

private:
    void OnStart() override;
    void Step() override;
    void Lint() override;

    /// The next choice of look, after that long.
    void Later(float seconds);
    /// The blend time read from the other end, so that a change in mid-blend carries on from the look it has.
    void Mirror();
    void WriteLook(float w);

    Ref<Drawable> m_Renderer;
    bool m_Hologram = false;
    bool m_Gradually = false;
    float m_Time = 0;
    float m_Duration = 0;
    float m_Speed = 0;
    float m_MeltTime = 0;
    int m_MeltFlag = 0;
};
