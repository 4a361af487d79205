/*
 * Keeps parsed content as nodes that are never changed once made, and reads typed values out of
 * them. A `Data` pairs a shared pointer to a node with an origin, so copies share the content, and
 * `With` and `Without` build a new map around the same values. Reading the wrong type ends in
 * `FailExpecting`, which throws with the origin.
 */
#include "platform/content/data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <variant>

// The alternative held tells text, list and map apart; nothing is the lack of a node.
struct Data::Node {
    std::variant<std::string, std::vector<Data>, std::vector<Entry>> value;
};

namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
    // `from_chars` accepts a minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12px" stops after 12, and "1.5" read as an int stops after
    // 1. "inf" parses as a float, so it needs the last test.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
}

}  // namespace

Data::Data(Node node, Origin origin) : m_Node(std::make_shared<Node>(std::move(node))), m_Origin(origin) {}

Data Data::MakeText(std::string text, Origin origin) {
    return {Node{std::move(text)}, origin};
}

Data Data::MakeList(std::vector<Data> items, Origin origin) {
    return {Node{std::move(items)}, origin};
}

Data Data::MakeMap(std::vector<Entry> entries, Origin origin) {
    return {Node{std::move(entries)}, origin};
}

bool Data::IsText() const {
    return m_Node && std::holds_alternative<std::string>(m_Node->value);
}

bool Data::IsList() const {
    return m_Node && std::holds_alternative<std::vector<Data>>(m_Node->value);
}

bool Data::IsMap() const {
    return m_Node && std::holds_alternative<std::vector<Entry>>(m_Node->value);
}

Data Data::MovedTo(Origin origin) const {
    Data moved = *this;
    // Only the outer value is moved; items and entries inside keep their own lines.
    moved.m_Origin = origin;
    return moved;
}

const std::string& Data::Text() const {
    if (!IsText()) FailExpecting("a text");
    return std::get<std::string>(m_Node->value);
}

float Data::Float() const {
    float number = 0;
    if (!IsText() || !ParseNumber(Text(), number)) FailExpecting("a number");
    return number;
}

int Data::Int() const {
    int number = 0;
    if (!IsText() || !ParseNumber(Text(), number)) FailExpecting("a whole number");
    return number;
}

bool Data::Bool() const {
    if (!IsText() || (Text() != "true" && Text() != "false")) FailExpecting("true or false");
    return Text() == "true";
}

std::span<const Data> Data::Items() const {
    if (!m_Node) return {};
    if (!IsList()) FailExpecting("a list");
    // The span points into the node, so some copy of this data must outlive it.
    return std::get<std::vector<Data>>(m_Node->value);
}

std::span<const Data::Entry> Data::Entries() const {
    if (!m_Node) return {};
    if (!IsMap()) FailExpecting("a map");
    return std::get<std::vector<Entry>>(m_Node->value);
}

const Data::Entry* Data::Find(std::string_view key) const {
    for (const Entry& entry : Entries()) {
        if (entry.key.Text() == key) return &entry;
    }
    return nullptr;
}

const Data& Data::operator[](std::string_view key) const {
    // Static because a reference to it is returned. It knows nothing of the map's line.
    static const Data kNothing;
    const Entry* entry = Find(key);
    return entry ? entry->value : kNothing;
}

const Data& Data::Require(std::string_view key) const {
    const Data& value = (*this)[key];
    // Raised on the map, since a missing value has no line. A key set to `~` counts as missing
    // too.
    if (!value) Fail("\"{}\" is missing", key);
    return value;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(keys, entry.key.Text()) == keys.end())
            entry.key.Fail("unknown key \"{}\"", entry.key.Text());
    }
}

Data Data::Without(std::string_view key) const {
    std::vector<Entry> kept;
    for (const Entry& entry : Entries()) {
        if (entry.key.Text() != key) kept.push_back(entry);
    }
    return MakeMap(std::move(kept), m_Origin);
}

Data Data::With(std::string_view key, Data value) const {
    std::vector<Entry> entries(Entries().begin(), Entries().end());
    if (const Entry* existing = Find(key)) {
        // `entries` copies the map in order, so the offset of the entry found is its index in the
        // copy. The key keeps its place and line.
        entries[existing - Entries().data()].value = std::move(value);
    } else {
        entries.push_back({MakeText(std::string(key), m_Origin), std::move(value)});
    }
    return MakeMap(std::move(entries), m_Origin);
}

void Data::FailExpecting(std::string_view what) const {
    if (IsText()) Fail("expected {}, not \"{}\"", what, Text());
    Fail("expected {}, not {}", what, IsList() ? "a list" : IsMap() ? "a map" : "nothing");
}
