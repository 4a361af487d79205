/*
 * Turns JSON text into a map of ints and strings and back. Text that does not parse gives a
 * discarded value, which is not an object, so one test refuses both broken text and other kinds of
 * JSON. The strict reading checks names and types first, then hands the same text to the lenient
 * one, which by then has nothing to leave out.
 */
#include "platform/storage/json_object.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// The parser keeps non-negative integers as unsigned and negative ones as signed, so each is read
// at full width before the range check. 2147483647 fits and 2147483648 does not; 1.0 is a float
// and is refused.
bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<int64_t>());
}

template <class T>
std::optional<T> Member(const JsonObject& object, std::string_view name) {
    const auto found = object.members.find(name);
    if (found == object.members.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
    return std::get<T>(found->second);
}

}  // namespace

std::optional<JsonObject> JsonObject::Parse(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;

    JsonObject object;
    for (const auto& [name, value] : json.items()) {
        if (value.is_string()) object.members.emplace(name, value.get<std::string>());
        if (FitsInt(value)) object.members.emplace(name, value.get<int>());
    }
    return object;
}

std::optional<JsonObject> JsonObject::ParseExactly(std::string_view text) {
    // The parser keeps the last of two members with one name, so a repeated name is caught as it is read.
    std::vector<std::string> names;
    bool repeated = false;
    const auto noteNames = [&](int depth, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        // Depth 1 means the outer object's own keys; the same name inside a nested object is no
        // repeat.
        if (depth == 1 && event == nlohmann::json::parse_event_t::key) {
            const auto& name = parsed.get_ref<const std::string&>();
            repeated = repeated || std::ranges::find(names, name) != names.end();
            names.push_back(name);
        }
        // False would make the parser drop the value.
        return true;
    };
    const auto json = nlohmann::json::parse(text, noteNames, /*allow_exceptions=*/false);
    if (repeated || !json.is_object()) return std::nullopt;
    for (const auto& [name, value] : json.items()) {
        if (!value.is_string() && !FitsInt(value)) return std::nullopt;
    }
    return Parse(text);
}

std::optional<int> JsonObject::Int(std::string_view name) const {
    return Member<int>(*this, name);
}

std::optional<std::string> JsonObject::String(std::string_view name) const {
    return Member<std::string>(*this, name);
}

std::string JsonObject::Text() const {
    auto json = nlohmann::json::object();
    for (const auto& member : members) {
        std::visit([&](const auto& value) { json[member.first] = value; }, member.second);
    }
    // An indent of -1 keeps the text on one line. Bytes that are not UTF-8 become the replacement
    // character, where the default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
