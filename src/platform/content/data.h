#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/fault.h"

/// A piece of parsed content: nothing, a text, a list or an ordered map. It never changes, is cheap to copy, and
/// knows the line it came from. Asking it for what it is not throws a content fault that names that line.
class Data {
public:
    struct Entry;

    Data() = default;
    static Data MakeText(std::string text, Origin origin = {});
    static Data MakeList(std::vector<Data> items, Origin origin = {});
    static Data MakeMap(std::vector<Entry> entries, Origin origin = {});

    /// Parses YAML. `fileName` is what faults will call it.
    static Data Parse(const std::string& yaml, std::string_view fileName);
    static Data ParseFile(const std::string& path);

    /// False for a missing key, and for `~`.
    explicit operator bool() const { return m_Node != nullptr; }
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;
    Origin Where() const { return m_Origin; }
    /// The same data, said to come from somewhere else.
    Data MovedTo(Origin origin) const;

    const std::string& Text() const;
    float Float() const;
    int Int() const;
    bool Bool() const;

    /// Nothing counts as an empty list, and as an empty map.
    std::span<const Data> Items() const;
    std::span<const Entry> Entries() const;
    /// The same as `Items`, where a lone item may leave out the brackets.
    std::span<const Data> ItemsOrLone() const { return m_Node && !IsList() ? std::span(this, 1) : Items(); }
    /// The value under `key`, or nothing.
    const Data& operator[](std::string_view key) const;
    /// The entry under `key`, even if its value is nothing; otherwise null.
    const Entry* Find(std::string_view key) const;
    /// The value under `key`, which must be there.
    const Data& Require(std::string_view key) const;
    /// A misspelt key is an error, never ignored.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// A copy of the map with one key set, or taken out.
    Data With(std::string_view key, Data value) const;
    Data Without(std::string_view key) const;

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw ContentFault(m_Origin, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    struct Node;
    Data(Node node, Origin origin);
    [[noreturn]] void FailExpecting(std::string_view what) const;

    std::shared_ptr<const Node> m_Node;
    Origin m_Origin;
};

struct Data::Entry {
    /// Always a text; kept as data so that it has a line, and can be read as a number.
    Data key;
    Data value;
};
