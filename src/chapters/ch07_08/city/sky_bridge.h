#pragma once
/// The bridges in the sky between the city's towers. The floating tiles hang on a springy lift and dip under the
/// heroes' weight; the glass bridge is raised piece by piece by its console on the rooftops, and DD is known to be on
/// the sky bridge while he is inside its area.

#include <optional>
#include <vector>

#include "chapters/ch07_08/water/floating_tile.h"
#include "chapters/common/reacting_listener.h"
#include "platform/scene/curve.h"
#include "platform/scene/routine.h"

class DD_Character08;

/// A tile of the sky bridge that floats in the air: below its lift's line it is held up in proportion to how far it has
/// sunk, so it settles a few units under that line and dips a little further when someone steps on.
class SkyBridgeTile : public FloatingTile {
public:
    /// Scene content may give it a push.
    METHODS(FloatingTile, AddVelocity)

private:
    void Step() override;
};

/// A volume on a floating tile that feels one hero's weight while he stands on it.
class CheckOnSkyBridge : public Component {
public:
    Ref<SkyBridgeTile> bridgeTile;
    /// It weighs Kyo; otherwise DD.
    bool isKyo = false;
    SETTINGS(Component, bridgeTile, isKyo)

    static constexpr float kKyoWeight = 3;
    static constexpr float kDDWeight = 7;

private:
    void OnTriggerEnter(Shape& other) override { Weigh(other, isKyo ? kKyoWeight : kDDWeight); }
    void OnTriggerExit(Shape& other) override { Weigh(other, 0); }
    void Weigh(const Shape& other, float weight);
};

/// One piece of the glass bridge, which rises once to its height along a curve.
class SkyBridgeListener : public Component {
public:
    /// Rises to the world height `y` over `duration` seconds, from the next frame on.
    void Move(const Curve& curve, float duration, float y);

private:
    void OnEnable() override;
    void Step() override;

    std::optional<Curve> m_Curve;
    float m_Y = 0;
    float m_Time = 0;
    float m_Duration = 0;
    Vec3 m_OriPos{0};
    bool m_HasOrigin = false;
};

/// The glass bridge: its pieces come up one after another while the camera shakes.
class GlassBridgeTile : public Component {
public:
    /// The pieces in the order they rise. Each starts inactive, with a `SkyBridgeListener`.
    std::vector<Ref<Object>> tiles;
    Curve curve = Curve::Linear();
    /// How long each piece takes to rise, and how long the shaking lasts after the last.
    float duration = 2;
    SETTINGS(Component, tiles, curve, duration)

    /// The height at which the pieces meet the rooftops.
    static constexpr float kTop = -96.447f;

    void Build(int i);
    void BuildNext() { Build(m_index + 1); }
    void SoptShake();

private:
    Routine After(float seconds, void (GlassBridgeTile::*step)());

    int m_index = 0;
};

/// The console on the rooftops: its scan raises the glass bridge.
class BridgeConsoleAnimationStateListener : public ReactingListener {
public:
    BridgeConsoleAnimationStateListener();
};

/// The area of the sky bridge, which tells DD when he is on it.
class InSkyBridgeAreaForDD : public Component {
    void OnTriggerEnter(Shape& other) override { Mark(other, true); }
    void OnTriggerExit(Shape& other) override { Mark(other, false); }
    void Mark(const Shape& other, bool on);

    Ref<DD_Character08> m_Cha;
};
