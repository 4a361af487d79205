/*
 * Turns the scene into a picture as one camera sees it, and converts points between world,
 * viewport and screen. The conversions and the clip matrix take the view's size from the same
 * helper, so a pixel shows what is picked there. Enabled cameras stand in a shared list, from
 * which the lookups take the running ones by depth. Painting fills one draw list from the
 * background up, with the scene, its shade and then the effects, before the painter gets it.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/camera_effects.h"
#include "platform/render/drawable.h"
#include "platform/render/light.h"
#include "platform/render/painter.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"

namespace {

struct RunningCameras : Service {
    std::vector<Ref<Camera>> list;
};

/// Adds the enabled `T`s of the active objects among and below `objects`, in the order of the hierarchy.
template <class T>
void Collect(const std::vector<Object*>& objects, std::vector<T*>& found) {
    for (const Object* object : objects) {
        // Skipping an object here skips its whole branch, as its children are not visited either.
        if (!object->IsActive() || object->IsDestroyed()) continue;
        for (const auto& component : object->Components()) {
            T* wanted = dynamic_cast<T*>(component.get());
            if (wanted && wanted->IsEnabled() && !wanted->IsDestroyed()) found.push_back(wanted);
        }
        Collect(object->Children(), found);
    }
}

// Lower draw orders come first, then larger z; the stable sort leaves full ties in hierarchy
// order, parents before children.
std::vector<Drawable*> BackToFront(const Camera& camera) {
    std::vector<Drawable*> drawables;
    Collect(World::Get().Roots(), drawables);
    std::erase_if(drawables, [&](Drawable* drawable) { return !camera.layers.Contains(drawable->Owner().layer); });
    // Flat art lies on planes of constant z, so that is its depth even when the camera is tilted.
    std::ranges::stable_sort(
        drawables, {}, [](Drawable* drawable) { return std::pair(drawable->DrawOrder(), -drawable->Position().z); });
    return drawables;
}

}  // namespace

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : All()) {
        if (!camera->orthographic) return camera;
    }
    // While a scene is being created, the camera may not have had its turn yet.
    std::vector<Camera*> cameras;
    Collect(World::Get().Roots(), cameras);
    const auto found = std::ranges::find(cameras, false, &Camera::orthographic);
    return found == cameras.end() ? nullptr : *found;
}

Ref<Camera> Camera::ForLayer(Layer layer) {
    Ref<Camera> topmost;
    for (const Ref<Camera>& camera : All()) {
        if (camera->layers.Contains(layer)) topmost = camera;
    }
    return topmost;
}

std::vector<Ref<Camera>> Camera::All() {
    // Sorting a copy leaves the shared list in the order of enabling, which decides between equal
    // depths.
    std::vector<Ref<Camera>> cameras = Use<RunningCameras>().list;
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera || !camera->IsRunning(); });
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

void Camera::OnEnable() {
    Use<RunningCameras>().list.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Use<RunningCameras>().list, this);
}

Rect Camera::PixelRect() const {
    return viewport.Intersection(Rect::Unit()).Scaled(Screen::Size());
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().Size();
    return size.x / size.y;
}

// An orthographic view ignores the distance. In perspective, 60° at distance 10 gives a half
// height of tan 30° × 10, about 5.77.
Vec2 Camera::HalfView(float distance) const {
    const float height = orthographic ? orthographicSize : std::tan(fieldOfView * kRadiansPerDegree / 2) * distance;
    return {height * Aspect(), height};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Pose& pose = Owner().WorldPose();
    // The transpose undoes the rotation. Subtracting in doubles before narrowing to floats keeps
    // precision far from the origin.
    const Vec3 seen = glm::transpose(pose.rotation) * (glm::dvec3(point) - pose.position);
    const Vec2 half = HalfView(seen.z);
    // In perspective the view shrinks to nothing at distance 0, so such a point counts as the
    // centre instead of dividing by zero.
    return {half.y == 0 ? Vec2(0.5f) : 0.5f + 0.5f * Vec2(seen) / half, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Position() + Owner().Rotate({(2.f * Vec2(point) - 1.f) * HalfView(point.z), point.z});
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = WorldToViewport(point);
    return {PixelRect().PointAt(seen), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld({PixelRect().FractionAt(point), point.z});
}

// Two points under the same pixel, at distances 0 and 100, give the ray. For an untilted camera at
// z = -10 and the plane z = 0, the point lies a tenth of the way along. The result takes `z`
// itself, so rounding cannot lift it off the plane.
Vec3 Camera::ScreenToPlane(Vec2 point, float z) const {
    constexpr float kReach = 100;
    const Vec3 from = ScreenToWorld({point, 0});
    const Vec3 ray = ScreenToWorld({point, kReach}) - from;
    return {Vec2(from + ray * Progress(z - from.z, ray.z)), z};
}

glm::mat4 Camera::WorldToClip() const {
    const Pose& pose = Owner().WorldPose();
    const glm::mat4 view = glm::translate(glm::dmat4(glm::transpose(pose.rotation)), -pose.position);
    glm::mat4 projection = glm::scale(glm::mat4(1), Vec3(1.f / HalfView(1), 1));
    // The swap makes w the distance in front of the camera, so dividing by w shrinks what is far;
    // orthographic views keep w at 1.
    if (!orthographic) std::swap(projection[2].w, projection[3].w);
    return projection * view;
}

Image Camera::RenderToImage() const {
    // The conversion to integers cuts off fractions, so the small addition keeps 799.995 from
    // becoming 799.
    const glm::ivec2 size = glm::max(PixelRect().Size() + 0.01f, 1.f);
    Painter painter(size);
    painter.BeginFrame();
    Paint(painter, {{0, 0}, size});
    return painter.Read();
}

void Camera::Paint(Painter& painter, const Rect& area) const {
    if (area.Empty()) return;
    const float height = painter.Size().y;
    // The list counts y from the top: in a picture 600 high, an area from 100 to 300 becomes 300
    // to 500.
    DrawList list(WorldToClip(), {{area.min.x, height - area.max.y}, {area.max.x, height - area.min.y}});
    list.BeginOverlay();
    list.AddFill(Rect::Unit(), background);

    std::vector<const Light*> lights;
    const std::size_t world = list.Quads().size();
    const std::vector<Drawable*> drawables = BackToFront(*this);
    // Under a splash that covers the view, the scene is not even laid out.
    const auto cover = std::ranges::find_if(drawables.rbegin(), drawables.rend(), &Drawable::HidesWhatIsBehind);
    // Only orders strictly below the topmost cover are skipped; without a cover the minimum lets
    // everything through.
    const std::int64_t hiddenBelow =
        cover == drawables.rend() ? std::numeric_limits<std::int64_t>::min() : (*cover)->DrawOrder();
    for (Drawable* drawable : drawables) {
        // Lights are gathered before the skip, so one below the cover still reaches the shade.
        if (const auto* light = dynamic_cast<Light*>(drawable)) lights.push_back(light);
        if (drawable->DrawOrder() < hiddenBelow) continue;
        const Material& material = drawable->material;
        list.Begin(ToMatrix(drawable->Owner().WorldPose()), drawable->tint * material.Tint(), material.Shine());
        list.SetSortKey(drawable->DrawOrder(), drawable->Position().z);
        RunCallback(*drawable, [&] { drawable->Draw(list); });
    }
    // A drawable whose parts lie at depths of their own lets others come between them.
    list.SortFrom(world);
    // Added after the sort, so that the shade stays above the scene and below the effects.
    DrawShade(*this, lights, list);

    float blur = 0;
    for (const Ref<CameraEffect>& effect : Owner().GetAll<CameraEffect>()) {
        if (!effect->IsEnabled()) continue;
        list.BeginOverlay();
        effect->Draw(list);
        blur += effect->Blur();
    }
    painter.Paint(list, blur * area.Size().y);
}
