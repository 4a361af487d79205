#pragma once
/// Plain XML: elements that hold either a text or other elements.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct XmlElement {
    /// The document's root; nothing if the text is not XML, or is nested beyond reason.
    static std::optional<XmlElement> Parse(std::string_view xml);

    /// A UTF-8 document with this as its root.
    std::string Document() const;
    /// The first child of that name, or null.
    const XmlElement* Child(std::string_view childName) const;

    std::string name;
    std::string text;
    std::vector<XmlElement> children;
};
