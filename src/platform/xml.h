// A read-only XML document: elements with their attributes and their text, for documents that servers send.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvel::platform {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string text;  // all the text inside, that of the children included

    // Absent reads as nothing.
    std::optional<std::string> Attribute(std::string_view attribute) const;
    // This element's descendants of that name, at any depth, in document order.
    std::vector<const XmlElement*> Descendants(std::string_view elementName) const;
};

// The root element; nothing when the text is not well-formed. External entities and DTDs are never fetched.
std::optional<XmlElement> ParseXml(std::string_view text);

}  // namespace korvel::platform
