/*
 * Finds registered classes by name or by runtime type, makes instances of them and applies content
 * to them through the function pointers in each Type. SetAll hands each entry of a map to Set,
 * which runs a SettingReader over the target's settings and throws if none was found. SetAll
 * catches faults entry by entry, so one bad setting does not stop the others.
 */
#include "platform/content/types.h"

std::span<const Data> MethodCaller::Arguments(std::size_t expected) const {
    const std::span<const Data> given = arguments.ItemsOrLone();
    if (given.size() != expected) arguments.Fail("{} takes {} arguments, not {}", name, expected, given.size());
    return given;
}

void Type::Set(Authored& target, const Data& key, const Data& value, Object* scope) const {
    SettingReader reader{key.Text(), value, scope};
    visitSettings(target, reader);
    if (reader.found) return;
    // SetAll passes a lone value under an empty key, so here no name was misspelt: there was no
    // setting to take the value.
    if (key.Text().empty()) key.Fail("{} has no settings", name);
    key.Fail("{} has no setting \"{}\"", name, key.Text());
}

void Type::SetAll(Authored& target, const Data& settings, Object* scope) const {
    if (settings && !settings.IsMap()) {
        return ReportingFaults([&] { Set(target, Data::MakeText("", settings.Where()), settings, scope); });
    }
    for (const Data::Entry& entry : settings.Entries()) {
        // An entry without a value is skipped, and the target keeps what it had.
        if (entry.value) ReportingFaults([&] { Set(target, entry.key, entry.value, scope); });
    }
}

void Types::Insert(const std::type_info& id, Type type) {
    // The key is a copy because `type` is moved from in the same call.
    const std::string name = type.name;
    // Map nodes stay where they are as others are added, so the pointer kept by class stays valid.
    m_ByClass[id] = &m_ByName.insert_or_assign(name, std::move(type)).first->second;
}

const Type* Types::Named(std::string_view name) const {
    const auto found = m_ByName.find(name);
    return found == m_ByName.end() ? nullptr : &found->second;
}

const Type* Types::Of(const Authored& instance) const {
    const auto found = m_ByClass.find(typeid(instance));
    return found == m_ByClass.end() ? nullptr : found->second;
}

std::unique_ptr<Authored> Types::MakeAny(const Data& name) const {
    const Type* type = Named(name.Text());
    if (!type) name.Fail("unknown type or key \"{}\"", name.Text());
    std::unique_ptr<Authored> made(type->make());
    made->origin = name.Where();
    return made;
}

Ref<Component> ComponentNamed(const Object& object, std::string_view typeName) {
    const Type* type = Use<Types>().Named(typeName);
    for (const auto& component : object.Components()) {
        // Destroyed components are passed over, and an unknown type name matches nothing.
        if (type && !component->IsDestroyed() && type->includes(*component)) return component.get();
    }
    return {};
}
