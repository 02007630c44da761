#pragma once

#include "framework/storage/xml/XMLNode.h"

/// A small, forgiving reader for the XML that ships with the game. It validates nothing: any text gives some tree.
///
/// Attribute values need double quotes, double quotes in text are dropped, and only the five named entities are known.
class XMLParser {
public:
    explicit XMLParser(std::string xmlString = {}) : _xmlString(std::move(xmlString)) {}
    virtual ~XMLParser() = default;

    const std::string& XMLString() const { return _xmlString; }
    void SetXMLString(std::string xmlString) { _xmlString = std::move(xmlString); }
    const std::shared_ptr<XMLNode>& XMLRootElement() const { return _root; }

    /// These give the root element; null when the text has none.
    std::shared_ptr<XMLNode> Parse();
    virtual std::shared_ptr<XMLNode> Parse(std::string xmlString);

    /// From a name such as "amp" to its character; the null character for an unknown one.
    static char ParseEntityReference(std::string_view entity);
    static std::string GetEntityReference(char character);

protected:
    virtual void DeclarationHandler(std::string_view /*content*/) {}
    virtual void EntityHandler(std::string_view /*content*/) {}
    virtual void StartElementHandler(std::string_view tagName);
    virtual void EndElementHandler(std::string_view tagName);
    /// Comes before the start of the element that the attribute belongs to.
    virtual void AttributeHandler(std::string_view name, std::string_view value);
    virtual void TextHandler(std::string_view text);

private:
    class Scanner;

    std::string _xmlString;
    std::shared_ptr<XMLNode> _root;
    XMLNode* _current = nullptr;
    std::vector<XMLAttribute> _attributes;
};
