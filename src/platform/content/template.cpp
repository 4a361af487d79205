/*
 * Builds scene objects from resolved content, for whole scenes and for copies of templates.
 * Building has two passes: `Add` and `AddAll` create the objects and mount their components, then
 * `Finish` reads the components' settings and refreshes the scene. A builder serves one such
 * build, with `Finish` called once at the end. A `Template` resolves its content when it is
 * constructed, and its copies are all built from that result.
 */
#include "platform/content/template.h"

#include "platform/content/resolve.h"
#include "platform/content/types.h"
#include "platform/scene/scene.h"

namespace {

/// Makes plain objects. Every one exists before any setting is read, so a setting may refer to any of them.
class Builder {
public:
    Object& Add(const Data& data, Object* parent, std::string name) {
        Object& object = m_Scene.NewObject(std::move(name), parent, ReadOr(data["active"], true));
        object.origin = data.Where();
        // Each key is applied in a `ReportingFaults` of its own, so that a fault concerns that key
        // and not the whole object.
        for (const auto& [key, value] : data.Entries()) ReportingFaults([&] { Apply(object, key, value); });
        AddAll(data["children"], &object);
        return object;
    }

    std::vector<Object*> AddAll(const Data& list, Object* parent) {
        std::vector<Object*> objects;
        for (const Data& data : list.Items()) {
            ReportingFaults([&] { objects.push_back(&Add(data, parent, ReadOr<std::string>(data["name"]))); });
        }
        return objects;
    }

    void Finish(std::span<Object* const> tops) {
        for (const auto& [component, settings] : m_Unread) {
            // The component's owner is the scope, so paths in the settings are found from that
            // object.
            m_Types.Of(*component)->SetAll(*component, settings, &component->Owner());
        }
        m_Scene.Refresh(tops);
    }

private:
    void Apply(Object& object, const Data& key, const Data& value) {
        const std::string& name = key.Text();
        // `Add` and `AddAll` deal with these three; here they would be taken for component types.
        if (name == "name" || name == "active" || name == "children") return;
        if (name == "at") {
            // Floats lose whole units of precision far out; nothing the story builds lies beyond this.
            constexpr double kFarthest = 1e6;
            ExpectWithin(value, "a position", -kFarthest, kFarthest);
            return object.SetLocalPosition(ReadOr(value, Vec3(0)));
        }
        if (name == "scale") return object.SetLocalScale(ReadOr(value, Vec3(1)));
        if (name == "layer") return Read(value, object.layer);
        if (name == "rotation") {
            // A lone number is a turn about z: 90 gives (0, 0, 90). Reading it as a `Vec3` would
            // set all three angles.
            return object.SetLocalRotation(value.IsText() ? Vec3(0, 0, value.Float()) : ReadOr(value, Vec3(0)));
        }

        // Keys tell entries apart when maps are merged, so a suffix allows several components of
        // one type: `Light#a` and `Light#b` both make a `Light`.
        auto component = m_Types.Make<Component>(Data::MakeText(name.substr(0, name.find('#')), key.Where()));
        // `enabled` belongs to the mounting and not to the component's settings, so it is taken
        // out before they are kept for `Finish`. Without it, the component's own initial state
        // decides.
        const bool hasFlag = value.IsMap() && value.Find("enabled");
        const bool enabled = hasFlag ? ReadOr(value["enabled"], true) : component->IsEnabled();
        m_Unread.emplace_back(&Scene::Mount(object, std::move(component), enabled),
                              hasFlag ? value.Without("enabled") : value);
    }

    Scene& m_Scene = Use<Scene>();
    Types& m_Types = Use<Types>();
    // Filled by `Apply` in the order of mounting, parents before their children. The pointers do
    // not own the components, which must still exist when `Finish` runs.
    std::vector<std::pair<Component*, Data>> m_Unread;
};

}  // namespace

void BuildObjects(const Data& objects) {
    Builder builder;
    // The vector of tops is a temporary, but it lives until `Finish` returns, so the span stays
    // valid.
    builder.Finish(builder.AddAll(ResolveList(objects), nullptr));
}

Template::Template(const Data& use) : m_Name(use.Require("use").Text()), m_Object(ResolveObject(use)) {}

Template Template::Load(std::string_view path) {
    // Stays empty if the template has a fault; copying it then raises a fault in `Copy`.
    Template loaded;
    ReportingFaults([&] { loaded = Template(Data().With("use", Data::MakeText(std::string(path)))); });
    return loaded;
}

Object& Template::Instantiate(Ref<Object> parent) const {
    return Copy(parent.Get(), nullptr);
}

Object& Template::InstantiateAt(Vec3 position) const {
    return Copy(nullptr, &position);
}

Object& Template::Copy(Object* parent, const Vec3* position) const {
    if (!m_Object) ThrowFault("there is no template to copy");
    const std::string& name = m_Object["name"].Text();

    Builder builder;
    // `props/barrel` becomes `barrel(Clone)`. Without a slash, `rfind` gives `npos`, and adding 1
    // wraps to 0, which keeps the whole name.
    Object* copy = &builder.Add(m_Object, parent, name.substr(name.rfind('/') + 1) + "(Clone)");
    // Comes before `Finish`, so the copy is already in place when its settings are read and the
    // scene is refreshed.
    if (position) copy->SetPosition(*position);
    builder.Finish({&copy, 1});
    return *copy;
}

TemplateRequest::TemplateRequest(std::string path) : m_Path(std::move(path)), m_Frame(Time::FrameCount()) {}

bool TemplateRequest::IsDone() const {
    // Not done in the frame in which the request was made, but from the next one on.
    return Time::FrameCount() > m_Frame;
}
