/// What a camera does to its finished picture. Each effect is a component beside the camera, and shows while enabled.
#pragma once

#include "platform/scene/component.h"

class DrawList;

class CameraEffect : public Component {
public:
    /// Adds quads over the picture, which runs from (0, 0) to (1, 1).
    virtual void Draw(DrawList&) const {}
    /// The size of the detail it blurs away, as a fraction of the picture's height.
    virtual float Blur() const { return 0; }
};

class BlurEffect : public CameraEffect {
public:
    int iterations = 3;
    float spread = 0.6f;
    SETTINGS(Component, iterations, spread)

    float Blur() const override;
};

/// A bright haze.
class BloomEffect : public CameraEffect {
public:
    float intensity = 0.5f;
    Color color{1, 0.94f, 0.82f, 1};
    SETTINGS(Component, intensity, color)

    void Draw(DrawList& list) const override;
};

/// The dust and scratches of an old film.
class FilmNoiseEffect : public CameraEffect {
public:
    float intensity = 0.5f;
    SETTINGS(Component, intensity)

    void Draw(DrawList& list) const override;
};

/// Dark corners.
class VignetteEffect : public CameraEffect {
public:
    float intensity = 0.4f;
    /// These two widen the dark rim.
    float blur = 0;
    float blurDistance = 0;
    /// Turns the rim towards violet.
    float chromaticAberration = 0;
    SETTINGS(Component, intensity, blur, blurDistance, chromaticAberration)

    void Draw(DrawList& list) const override;
};
