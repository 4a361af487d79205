#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/content/data.h"
#include "platform/scene/maths.h"
#include "platform/scene/ref.h"

class Object;

/// An authored object, with its components and children, that can be copied into the scene. A template's name is
/// also its resource path ("Prefabs/DebugButton").
class Template {
public:
    Template() = default;
    /// `use` is a map that names the template, and may give it parameters and overrides.
    explicit Template(const Data& use);

    /// An unknown path is reported, and gives an empty template.
    static Template Load(std::string_view path);

    explicit operator bool() const { return bool(m_Object); }
    const std::string& Name() const { return m_Name; }

    /// A copy named `<name>(Clone)`, with its authored local pose. Its components are created before this returns
    /// if it is active, and start when the running callback does. An empty template is a content fault.
    Object& Instantiate(Ref<Object> parent = {}) const;
    /// The same at a position in the world, with no parent.
    Object& InstantiateAt(Vec3 position) const;

private:
    Object& Copy(Object* parent, const Vec3* position) const;

    std::string m_Name;
    Data m_Object;
};

/// A template that is being loaded in the background. It is done on a later frame.
class TemplateRequest {
public:
    explicit TemplateRequest(std::string path);
    bool IsDone() const;
    Template Result() const { return Template::Load(m_Path); }

private:
    std::string m_Path;
    std::int64_t m_Frame;
};

/// Builds a list of authored objects as roots of the scene. A faulty object, component or setting is reported and
/// left out.
void BuildObjects(const Data& objects);
