/*
 * Turns authored clip data into channels, each an object and a function that writes one property
 * for a given time. The constructor finds the objects below the root and picks a binder by the
 * property's name: the active switch, a component's setting or a transform property. Values are
 * read and checked while binding, so Sample only has to run through the channels. Channels depend
 * on the time they are given and not on the sample before, so a clip can be sampled at any moment.
 */
#include "platform/animation/clip.h"

#include <algorithm>

#include "platform/content/types.h"

namespace {

/// Which of an object's local vectors a property writes, and which of its axes.
struct TransformProperty {
    std::string_view name;
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
    int firstAxis;
    int axisCount;
};

// Scale has two axes, so a clip leaves its depth alone. The axis count also decides how a list is
// read: only properties with three axes take `[1, 2, 3]` as one value. For the others, scale
// included, a flat list is a row of keys.
constexpr TransformProperty kTransformProperties[] = {
    {"position", &Transform::LocalPosition, &Transform::SetLocalPosition, 0, 3},
    {"x", &Transform::LocalPosition, &Transform::SetLocalPosition, 0, 1},
    {"y", &Transform::LocalPosition, &Transform::SetLocalPosition, 1, 1},
    {"z", &Transform::LocalPosition, &Transform::SetLocalPosition, 2, 1},
    {"rotation", &Transform::LocalRotation, &Transform::SetLocalRotation, 0, 3},
    {"angle", &Transform::LocalRotation, &Transform::SetLocalRotation, 2, 1},
    {"scale", &Transform::LocalScale, &Transform::SetLocalScale, 0, 2},
    {"scaleX", &Transform::LocalScale, &Transform::SetLocalScale, 0, 1},
    {"scaleY", &Transform::LocalScale, &Transform::SetLocalScale, 1, 1},
};

// Needs at least one key, in order of time. With keys at 0 and 0.5, a time of 0.3 gives the first;
// a time before the first key gives the first as well. Where keys share a time, the last one
// counts. The slack lets a key count that rounding has left just ahead.
const Data& LatestValue(const std::vector<Keyframe>& keyframes, float time) {
    const auto next = std::ranges::upper_bound(keyframes, time + kTimeSlack, {}, &Keyframe::time);
    return (next == keyframes.begin() ? *next : next[-1]).value;
}

/// True and false over time, as 1 and 0.
Keys Switch(const Data& keys, float length) {
    return {ReadKeyframes(keys, length), Ease::Step, [](const Data& value) { return value.Bool() ? 1.0f : 0.0f; }};
}

bool IsColor(const Data& value) {
    return value.IsText() && value.Text().starts_with('#');
}

bool IsNumber(const Data& value) {
    return value.IsText() && value.Text().find_first_not_of("+-.0123456789") == std::string::npos;
}

Data NumberData(float number, Origin origin) {
    return Data::MakeText(fmt::format("{}", number), origin);
}

/// A setting's value over time, in the form that content would write it. Numbers and colours blend; the rest switch.
std::function<Data(float)> SettingOverTime(const std::vector<Keyframe>& keyframes, Ease ease) {
    // The first key decides for them all whether the setting blends, and as what.
    const Data& first = keyframes.front().value;
    const Origin origin = first.Where();
    if (ease != Ease::Step && IsNumber(first)) {
        return [origin, keys = Keys(keyframes, ease, std::mem_fn(&Data::Float))](float time) {
            return NumberData(keys.At(time), origin);
        };
    }
    if (ease != Ease::Step && IsColor(first)) {
        std::vector<Keys> parts;
        // Each of the colour's four channels gets its own curve, and the results are put together
        // again as a list.
        for (int i = 0; i < 4; ++i)
            parts.emplace_back(keyframes, ease, [i](const Data& v) { return ReadOr<Color>(v)[i]; });
        return [origin, parts](float time) {
            std::vector<Data> color;
            for (const Keys& part : parts) color.push_back(NumberData(part.At(time), origin));
            return Data::MakeList(std::move(color), origin);
        };
    }
    return [keyframes](float time) { return LatestValue(keyframes, time); };
}

}  // namespace

Clip::Clip(const Data& data, Object& root) {
    data.AllowOnly({"length", "loop", "relative", "ease", "objects", "events"});
    length = ReadLength(data);
    loop = ReadOr(data["loop"], false);
    m_Relative = ReadOr(data["relative"], false);

    for (const auto& [path, properties] : data["objects"].Entries()) {
        Ref<Object> object = root.Child(path.Text());
        // A path that is not found directly below the root, and "." in any case, goes to the wider
        // search.
        if (path.Text() == "." || !object) object = FindNear(root, path.Text());
        if (!object) path.Fail("no object \"{}\" near {}", path.Text(), root.Path());

        // An object's own ease comes before the clip's.
        const Ease ease = ReadEase(properties, ReadEase(data));
        for (const auto& [property, keys] : properties.Entries()) {
            if (property.Text() == "ease") continue;
            if (property.Text() == "active") {
                m_Channels.push_back({object, [on = Switch(keys, length)](Object& target, float time) {
                                          target.SetActive(on.At(time) != 0);
                                      }});
            } else if (property.Text().find('.') != std::string::npos) {
                m_Channels.push_back({object, BindSetting(*object, property, keys, ease)});
            } else {
                m_Channels.push_back({object, BindTransform(*object, property, keys, ease)});
            }
        }
    }
    // Kept in order of time, which ClipPlayer::Step needs as it goes through them with a single
    // index.
    for (const Keyframe& event : ReadEvents(data["events"], length))
        events.push_back({event.time, Call(event.value, root)});
}

Clip::Write Clip::BindTransform(const Object& object, const Data& property, const Data& keys, Ease ease) const {
    const auto* target = std::ranges::find(kTransformProperties, property.Text(), &TransformProperty::name);
    if (target == std::end(kTransformProperties)) property.Fail("a clip cannot move \"{}\"", property.Text());

    const bool isScale = target->get == &Transform::LocalScale;
    // Taken once, when the clip is bound. A relative clip therefore starts from where the object
    // is at that moment, not from where it is at each sample.
    const Vec3 now = (object.*target->get)();
    // For an object at (5, 1, 7), a position of `[2, 0]` gives (7, 1, 7) in a relative clip and
    // (2, 0, 7) in any other. The fallback `now - base` makes the missing depth come out as 7 both
    // ways. Scale is never relative.
    const Vec3 base = m_Relative && !isScale ? now : Vec3(0);
    const std::vector<Keyframe> keyframes = ReadKeyframes(keys, length, target->axisCount == 3);

    // A position written `[x, y]` leaves the depth where it is.
    std::vector<Keys> axes;
    for (int axis = target->firstAxis; axis < target->firstAxis + target->axisCount; ++axis) {
        axes.emplace_back(keyframes, ease,
                          [&](const Data& value) { return base[axis] + ReadOr(value, now - base)[axis]; });
    }
    return [target, axes](Object& moved, float time) {
        // Reads the vector afresh and replaces only its own axes, so that channels for `x` and `y`
        // can work on the same object without undoing each other.
        Vec3 vector = (moved.*target->get)();
        for (int i = 0; i < target->axisCount; ++i) vector[target->firstAxis + i] = axes[i].At(time);
        (moved.*target->set)(vector);
    };
}

Clip::Write Clip::BindSetting(Object& object, const Data& property, const Data& keys, Ease ease) const {
    const std::size_t dot = property.Text().find('.');
    const std::string typeName = property.Text().substr(0, dot);
    const Data setting = Data::MakeText(property.Text().substr(dot + 1), property.Where());
    const Ref<Component> component = ComponentNamed(object, typeName);
    if (!component) property.Fail("{} has no {}", object.Path(), typeName);
    // Not a setting of the type but a switch on the component, so it never reaches type->Set.
    if (setting.Text() == "enabled") {
        return [component, on = Switch(keys, length)](Object&, float time) {
            if (component) component->SetEnabled(on.At(time) != 0);
        };
    }

    const std::vector<Keyframe> keyframes = ReadKeyframes(keys, length);

    // Tried on a spare, so that a misspelt setting or a wrong value shows now and not halfway through the clip.
    const Type* type = Use<Types>().Named(typeName);
    const std::unique_ptr<Authored> spare(type->make());
    // Only the authored keys are tried; values blended between them are made later, in the same
    // form.
    for (const Keyframe& key : keyframes) type->Set(*spare, setting, key.value, &object);

    return [=, valueAt = SettingOverTime(keyframes, ease)](Object& owner, float time) {
        // The component may have gone while its object remains, so it is checked apart from the
        // object that Sample checks.
        if (component) type->Set(*component, setting, valueAt(time), &owner);
    };
}

void Clip::Sample(float time) const {
    // Channels run in the order they were bound, so where two write the same thing the later one
    // wins. Those whose object is gone are skipped.
    for (const Channel& channel : m_Channels) {
        if (channel.object) channel.write(*channel.object, time);
    }
}
