#pragma once
/// The components and tree nodes that content can name. Only the folders' registration functions, and the code that
/// builds things from content, need this header.

#include <map>
#include <memory>
#include <tuple>
#include <typeindex>

#include "platform/content/read.h"
#include "platform/content/type_name.h"
#include "platform/scene/component.h"
#include "platform/scene/service.h"

/// One request to call a method by name, and whether there was such a method.
struct MethodCaller {
    std::string_view name;
    const Data& arguments;
    Object* scope;
    bool invoke;
    bool found = false;

    template <class Self, class Class, class Result, class... Parameters>
    void operator()(std::string_view offered, Self& self, Result (Class::*method)(Parameters...)) {
        if (found || offered != name) return;
        found = true;
        const std::span<const Data> given = Arguments(sizeof...(Parameters));
        std::tuple<std::decay_t<Parameters>...> values;
        std::apply(
            [&](auto&... value) {
                [[maybe_unused]] auto next = given.begin();
                (Read(*next++, value, scope), ...);
                if (invoke) (self.*method)(value...);
            },
            values);
    }

    std::span<const Data> Arguments(std::size_t expected) const;
};

/// What the platform knows about one registered class.
struct Type {
    std::string name;
    Authored* (*make)();
    void (*visitSettings)(Authored&, SettingReader&);
    void (*visitMethods)(Authored&, MethodCaller&);
    /// Whether an instance is of this class or a subclass.
    bool (*includes)(const Authored&);

    /// Sets one setting, and throws a content fault if there is none of that name.
    void Set(Authored& target, const Data& key, const Data& value, Object* scope) const;
    /// Sets each setting in a map, reporting those that are faulty. Anything but a map is the first setting's value.
    void SetAll(Authored& target, const Data& settings, Object* scope) const;
};

class Types : public Service {
public:
    template <class... Classes>
    void Add() {
        (AddAs<Classes>(TypeName(typeid(Classes))), ...);
    }

    /// Registers a class under a name other than its own.
    template <class T>
    void AddAs(std::string name) {
        Insert(typeid(T), {std::move(name), []() -> Authored* { return new T; },
                           [](Authored& self, SettingReader& reader) { static_cast<T&>(self).VisitSettings(reader); },
                           [](Authored& self, MethodCaller& caller) { static_cast<T&>(self).VisitMethods(caller); },
                           [](const Authored& other) { return dynamic_cast<const T*>(&other) != nullptr; }});
    }

    /// Null for an unknown name, or for an instance of a class that was never registered.
    const Type* Named(std::string_view name) const;
    const Type* Of(const Authored& instance) const;

    /// A new instance of the class that `name` names, which must derive from `Base`; its settings are not read yet.
    template <class Base>
    std::unique_ptr<Base> Make(const Data& name) const {
        std::unique_ptr<Authored> made = MakeAny(name);
        if (!dynamic_cast<Base*>(made.get())) name.Fail("{} is not a {}", name.Text(), TypeName(typeid(Base)));
        return std::unique_ptr<Base>(static_cast<Base*>(made.release()));
    }

private:
    void Insert(const std::type_info& id, Type type);
    std::unique_ptr<Authored> MakeAny(const Data& name) const;

    std::map<std::string, Type, std::less<>> m_ByName;
    std::map<std::type_index, const Type*> m_ByClass;
};

/// The component of `object` that is of the class with that registered name or of a subclass, or empty.
Ref<Component> ComponentNamed(const Object& object, std::string_view typeName);
