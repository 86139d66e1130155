/*
 * Builds a tree of elements from XML text and searches it by name. ParseXml finds the root and
 * hands over to ReadElement, which calls itself for each child; both pull from one reader, so a
 * call must use up its element's tokens. A failure at any depth discards the whole tree.
 */
#include "platform/xml.h"

#include <QXmlStreamReader>

namespace korvel::platform {
namespace {

constexpr int kMaxDepth = 64;

// Called at a start element; returns at its end element.
bool ReadElement(QXmlStreamReader& reader, XmlElement& element, int depth) {
    // The root has depth 0, so 65 nested levels pass and a 66th fails the parse, which bounds the
    // recursion.
    if (depth > kMaxDepth) return false;
    element.name = reader.name().toString().toStdString();
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        // An attribute keeps its prefix as part of its name, while the element's name above is the
        // local one.
        element.attributes.emplace_back(attribute.qualifiedName().toString().toStdString(),
                                        attribute.value().toString().toStdString());
    }
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement: {
                XmlElement child;
                if (!ReadElement(reader, child, depth + 1)) return false;
                // Added where the child ends, so x, a child holding y, then z read as xyz.
                element.text += child.text;
                element.children.push_back(std::move(child));
                break;
            }
            case QXmlStreamReader::Characters:
                element.text += reader.text().toString().toStdString();
                break;
            case QXmlStreamReader::EndElement:
                return true;
            default:
                break;
        }
    }
    return false;
}

void Collect(const XmlElement& element, std::string_view name, std::vector<const XmlElement*>& found) {
    for (const XmlElement& child : element.children) {
        if (child.name == name) found.push_back(&child);
        Collect(child, name, found);
    }
}

}  // namespace

std::optional<std::string> XmlElement::Attribute(std::string_view attribute) const {
    for (const auto& [name, value] : attributes) {
        if (name == attribute) return value;
    }
    return std::nullopt;
}

// The pointers lead into this tree, so they last only while it lives unchanged.
std::vector<const XmlElement*> XmlElement::Descendants(std::string_view elementName) const {
    std::vector<const XmlElement*> found;
    Collect(*this, elementName, found);
    return found;
}

std::optional<XmlElement> ParseXml(std::string_view text) {
    QXmlStreamReader reader(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    XmlElement root;
    bool haveRoot = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (haveRoot || !ReadElement(reader, root, 0)) return std::nullopt;
            haveRoot = true;
        }
    }
    // The loop also ends on an error, so text broken after the root is caught here.
    if (reader.hasError() || !haveRoot) return std::nullopt;
    return root;
}

}  // namespace korvel::platform
