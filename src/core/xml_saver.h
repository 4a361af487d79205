/*
 * Converts records to XML text and back, and keeps such text in enciphered files. The two halves
 * are separate: a caller serializes and then calls `CreateXML`, or calls `LoadXML` and then
 * deserializes. `ToXml` and `FromXml` walk a record's members in the same way, so a change to the
 * shape that one writes must be matched in the other.
 */
#pragma once
/// Saving records as enciphered XML. A record is a struct with `RECORD` whose members are numbers, flags, strings,
/// records, or lists of those.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/parse_number.h"
#include "platform/content/read.h"
#include "platform/storage/xml_element.h"

class XmlSaver {
public:
    /// `key` is 32 decimal digits.
    explicit XmlSaver(std::string key) : m_Key(std::move(key)) {}

    std::optional<std::string> Encrypt(std::string_view text) const;
    std::optional<std::string> Decrypt(std::string_view text) const;

    /// `type` names the document's root.
    template <Record T>
    static std::string SerializeObject(T object, std::string_view type) {
        // `object` is a copy because the walk takes its members by non-const reference.
        return ToXml(type, object).Document();
    }

    /// Nothing if the text is not a `type`. Members that it lacks keep their defaults.
    template <Record T>
    static std::optional<T> DeserializeObject(std::string_view xml, std::string_view type) {
        const std::optional<XmlElement> root = XmlElement::Parse(xml);
        T object{};
        // One unreadable value anywhere in the tree rejects the whole object.
        if (!root || root->name != type || !FromXml(*root, object)) return {};
        return object;
    }

    /// The file is replaced whole, or left as it was.
    [[nodiscard]] bool CreateXML(const std::string& fileName, std::string_view data) const;
    std::optional<std::string> LoadXML(const std::string& fileName) const;
    static bool hasFile(const std::string& fileName);

    static std::string UTF8ByteArrayToString(std::span<const std::uint8_t> bytes) {
        return {bytes.begin(), bytes.end()};
    }
    static std::vector<std::uint8_t> StringToUTF8ByteArray(std::string_view text) { return {text.begin(), text.end()}; }

private:
    /// Calls `visit(name, member)` for each member of a record.
    template <class T, class Visit>
    static void ForEachMember(T& record, Visit visit) {
        // `names` covers all the members. The comma fold runs from left to right, which pairs each
        // name with its member.
        auto visitor = [&](std::string_view names, auto&&... members) {
            (visit(detail::NextName(names), Unbounded(members)), ...);
        };
        record.VisitSettings(visitor);
    }

    // A record becomes children named after its members, a plain value becomes text, and a list
    // becomes children named "item": {3, 5} gives two, with the texts "3" and "5".
    template <class T>
    static XmlElement ToXml(std::string_view name, T& value) {
        XmlElement element{std::string(name)};
        if constexpr (Record<T>) {
            ForEachMember(value, [&](auto key, auto& member) { element.children.push_back(ToXml(key, member)); });
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            element.text = fmt::format("{}", value);
        } else {
            // Copying each item into `value_type` also suits `std::vector<bool>`, whose elements
            // are not real references.
            for (typename T::value_type item : value) element.children.push_back(ToXml("item", item));
        }
        return element;
    }

    // A bad value does not stop the walk but makes the result false, so `value` may be partly
    // filled on failure.
    template <class T>
    static bool FromXml(const XmlElement& element, T& value) {
        bool sound = true;
        if constexpr (Record<T>) {
            ForEachMember(value, [&](auto key, auto& member) {
                // A missing child is no error; the member keeps what it had.
                if (const XmlElement* child = element.Child(key)) sound &= FromXml(*child, member);
            });
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = element.text;
        } else if constexpr (std::is_same_v<T, bool>) {
            // Only the exact words count, so "1" is refused. This branch must precede the
            // arithmetic one, which would accept `bool` too.
            value = element.text == "true";
            sound = value || element.text == "false";
        } else if constexpr (std::is_arithmetic_v<T>) {
            const std::optional<T> number = ParseNumber<T>(element.text);
            value = number.value_or(0);
            sound = number.has_value();
        } else {
            // The stored list replaces any default items. Its children are read whatever their
            // names.
            value.clear();
            for (const XmlElement& child : element.children) {
                typename T::value_type item{};
                sound &= FromXml(child, item);
                value.push_back(std::move(item));
            }
        }
        return sound;
    }

    std::string m_Key;
};
