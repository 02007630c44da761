#pragma once

#include <memory>
#include <string>
#include <vector>

enum class XMLNodeType { Text, Element };

struct XMLAttribute {
    std::string name;
    std::string value;

    friend bool operator==(const XMLAttribute&, const XMLAttribute&) = default;
};

/// An element of a parsed document, or a run of its text. A node owns its children; a text has none, nor attributes.
class XMLNode {
public:
    /// A root element.
    explicit XMLNode(std::string name, std::vector<XMLAttribute> attributes = {})
        : _value(std::move(name)), _attributes(std::move(attributes)) {}
    XMLNode(const XMLNode&) = delete;
    XMLNode& operator=(const XMLNode&) = delete;
    ~XMLNode();

    XMLNodeType Type() const { return _type; }
    /// An element's tag name, or the text.
    const std::string& Value() const { return _value; }
    void SetValue(std::string value) { _value = std::move(value); }
    /// Null for the root.
    XMLNode* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<XMLNode>>& Children() const { return _children; }
    const std::vector<XMLAttribute>& Attributes() const { return _attributes; }

    XMLNode& AddElement(std::string name, std::vector<XMLAttribute> attributes = {});
    /// Text that follows other text joins its node.
    void AddText(std::string_view text);

private:
    XMLNodeType _type = XMLNodeType::Element;
    std::string _value;
    XMLNode* _parent = nullptr;
    std::vector<std::unique_ptr<XMLNode>> _children;
    std::vector<XMLAttribute> _attributes;
};
