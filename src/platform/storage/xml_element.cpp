/*
 * Converts between XML text and a tree of plain elements by way of a pugixml document. Reading
 * loads the document and copies it recursively; writing builds one from the elements and prints it
 * without indentation. Names, texts and child elements are carried over, so attributes and
 * comments are lost on the way.
 */
#include "platform/storage/xml_element.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace {

constexpr int kDeepest = 100;

// The root has depth 0, so 101 nested levels pass and one more fails. False travels up through
// every caller, and `Parse` then gives nothing rather than part of a tree.
bool Copy(pugi::xml_node node, XmlElement& element, int depth) {
    if (depth > kDeepest) return false;
    element.name = node.name();
    element.text = node.text().get();
    for (const pugi::xml_node child : node.children()) {
        // The new child is filled in place. The reference stays good because the inner call adds
        // only to that child's own list.
        if (child.type() == pugi::node_element && !Copy(child, element.children.emplace_back(), depth + 1))
            return false;
    }
    return true;
}

void Append(const XmlElement& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    if (!element.text.empty()) node.text().set(element.text.c_str());
    for (const XmlElement& child : element.children) Append(child, node);
}

}  // namespace

std::optional<XmlElement> XmlElement::Parse(std::string_view xml) {
    // A text comes back as it was written, its spaces and line ends included.
    constexpr unsigned kOptions = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_document document;
    XmlElement root;
    if (!document.load_buffer(xml.data(), xml.size(), kOptions, pugi::encoding_utf8)) return {};
    if (!Copy(document.document_element(), root, 0)) return {};
    return root;
}

std::string XmlElement::Document() const {
    pugi::xml_document document;
    Append(*this, document);
    std::ostringstream out;
    out << R"(<?xml version="1.0" encoding="utf-8"?>)";
    // The flag stops pugixml from adding a second declaration after the one written above.
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

const XmlElement* XmlElement::Child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}
