/// An eye on the scene, looking along its object's +z: in perspective for the world, orthographic for the interface.
#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/rect.h"
#include "platform/scene/component.h"

class DrawList;
class Image;
class Painter;

/// In screen and viewport points, z is the distance in front of the camera. Screen points are pixels from the
/// screen's bottom left; viewport points run from (0, 0) at the viewport's bottom left to (1, 1).
class Camera final : public Component {
public:
    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic view, in world units. The object's scale plays no part.
    float orthographicSize = 5;
    /// The layers it draws.
    LayerMask layers = ~LayerMask{"UI"};
    /// Cameras of higher depth draw later.
    int depth = 0;
    /// Clear by default, so that the cameras before it show through.
    Color background{0, 0, 0, 0};
    /// The light where no `Light` reaches. White shows the art as it was drawn.
    Color ambient{1, 1, 1, 1};
    /// Its share of the screen, in fractions from the bottom left.
    Rect viewport = Rect::Unit();
    SETTINGS(Component, fieldOfView, orthographic, orthographicSize, layers, depth, background, ambient, viewport)

    /// The scene's camera on the world: of the active ones in perspective, the first to draw.
    static Ref<Camera> Main();
    /// The topmost running camera that draws this layer.
    static Ref<Camera> ForLayer(Layer layer);
    /// The running cameras, in the order they draw.
    static std::vector<Ref<Camera>> All();

    /// The viewport in screen points.
    Rect PixelRect() const;
    /// The viewport's width over its height.
    float Aspect() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// The point of the world's plane at depth `z` that shows at a screen point.
    Vec3 ScreenToPlane(Vec2 point, float z) const;

    /// What this camera alone sees now, at the size of its viewport.
    Image RenderToImage() const;
    /// Draws its view into `area`, in pixels from the bottom left of the painter's picture.
    void Paint(Painter& painter, const Rect& area) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height of the view at a distance.
    Vec2 HalfView(float distance) const;
    glm::mat4 WorldToClip() const;
};
