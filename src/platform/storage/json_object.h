#pragma once
/// One flat JSON object of ints and strings: the shape of the preferences and of everything the host says.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct JsonObject {
    using Value = std::variant<int, std::string>;

    /// Nothing if the text is not a JSON object. Members that are neither an int nor a string are left out.
    static std::optional<JsonObject> Parse(std::string_view text);
    /// Nothing unless the text is a JSON object whose every member is an int or a string, named once: what is kept
    /// on disk, where anything else means the file has been damaged.
    static std::optional<JsonObject> ParseExactly(std::string_view text);

    /// Nothing if the member is missing or of the other type.
    std::optional<int> Int(std::string_view name) const;
    std::optional<std::string> String(std::string_view name) const;

    /// The object as one line of JSON.
    std::string Text() const;

    std::map<std::string, Value, std::less<>> members;
};
