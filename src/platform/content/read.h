#pragma once
/// Reading content into C++ values. `scope` is the object that paths are found from (see `FindNear`).
/// A type of your own becomes a setting by having `RECORD`, or a `Read` overload beside it.

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/content/call.h"
#include "platform/content/data.h"
#include "platform/content/settings.h"
#include "platform/content/template.h"
#include "platform/scene/curve.h"
#include "platform/scene/object.h"

void Read(const Data& data, bool& value, Object* scope = nullptr);
void Read(const Data& data, int& value, Object* scope = nullptr);
void Read(const Data& data, float& value, Object* scope = nullptr);
void Read(const Data& data, std::string& value, Object* scope = nullptr);
void Read(const Data& data, Data& value, Object* scope = nullptr);
/// `[x, y]`, or one number for both.
void Read(const Data& data, Vec2& value, Object* scope = nullptr);
/// `[x, y, z]`, `[x, y]` with z left as it is, or one number for all three.
void Read(const Data& data, Vec3& value, Object* scope = nullptr);
void Read(const Data& data, Color& value, Object* scope = nullptr);
/// `linear`, `smooth`, `easeIn` or `easeOut` over [0, 1]; `{time: value, ...}`, eased between its keys; or
/// `[[time, value], ...]`, straight between its keys unless they give `[time, value, inSlope, outSlope]`.
void Read(const Data& data, Curve& value, Object* scope = nullptr);
void Read(const Data& data, Layer& value, Object* scope = nullptr);
/// A layer's name, or a list of them.
void Read(const Data& data, LayerMask& value, Object* scope = nullptr);
/// A template's name, or a map with `use`.
void Read(const Data& data, Template& value, Object* scope = nullptr);
void Read(const Data& data, Call& value, Object* scope);
void Read(const Data& data, Calls& value, Object* scope);
void Read(const Data& data, Ref<Object>& value, Object* scope);

namespace detail {

/// The compiler's own spelling of the enumeration's members, which is how they are read by name.
template <auto... Members>
const char* Spell() {
    return __PRETTY_FUNCTION__;
}
template <class Enum, int... Values>
const char* SpellMembers(std::integer_sequence<int, Values...>) {
    return Spell<static_cast<Enum>(Values)...>();
}
int ReadMember(const Data& data, std::string_view spelling);

/// Takes the first name off a list such as "a, b, c", or "Within(a, 0, 1), b".
std::string_view NextName(std::string_view& names);
[[noreturn]] void FailComponent(const Data& data, const std::type_info& type);

}  // namespace detail

/// A content fault, before anything is read, if a number in the data, or in its lists and maps, lies outside the
/// bounds. `Within` in `SETTINGS` asks this; so may whoever reads data by hand.
void ExpectWithin(const Data& data, std::string_view name, double least, double most);

/// A member of an `enum class`, by name. Members must lie within 0 to 255.
template <class Enum>
requires std::is_enum_v<Enum>
void Read(const Data& data, Enum& value, Object* = nullptr) {
    value =
        static_cast<Enum>(detail::ReadMember(data, detail::SpellMembers<Enum>(std::make_integer_sequence<int, 256>())));
}

/// The path of the object that has the component.
template <class T>
void Read(const Data& data, Ref<T>& value, Object* scope) {
    Ref<Object> object;
    Read(data, object, scope);
    value = object ? object->template Get<T>() : Ref<T>();
    if (object && !value) detail::FailComponent(data, typeid(T));
}

/// A list; a lone item may leave out the brackets.
template <class T>
void Read(const Data& data, std::vector<T>& list, Object* scope = nullptr) {
    list.clear();
    for (const Data& item : data.ItemsOrLone()) Read(item, list.emplace_back(), scope);
}

template <class T>
void Read(const Data& data, std::optional<T>& value, Object* scope = nullptr) {
    Read(data, value.emplace(), scope);
}

/// Visits `SETTINGS` or a `RECORD`, and reads `data` into the member called `key`; an empty key means the first.
struct SettingReader {
    std::string_view key;
    const Data& data;
    Object* scope;
    bool found = false;

    template <class... Members>
    void operator()(std::string_view names, Members&&... members) {
        (Offer(detail::NextName(names), members), ...);
    }

    template <class Member>
    void Offer(std::string_view name, Member& member) {
        if (found || (name != key && !key.empty())) return;
        found = true;
        Read(data, member, scope);
    }

    template <class Member>
    void Offer(std::string_view name, Bounded<Member>& bounded) {
        if (found || (name != key && !key.empty())) return;
        ExpectWithin(data, name, bounded.least, bounded.most);
        Offer(name, bounded.member);
    }
};

template <class T>
concept Record = requires(T& record, SettingReader& reader) {
    record.VisitSettings(reader);
};

/// A map of the record's members.
template <Record T>
void Read(const Data& data, T& record, Object* scope = nullptr) {
    for (const auto& [key, value] : data.Entries()) {
        SettingReader reader{key.Text(), value, scope};
        if (!value) continue;
        record.VisitSettings(reader);
        if (!reader.found) key.Fail("unknown key \"{}\"", key.Text());
    }
}

/// The value that `data` holds, or `value` if there is no data.
template <class T>
T ReadOr(const Data& data, T value = {}, Object* scope = nullptr) {
    if (data) Read(data, value, scope);
    return value;
}
