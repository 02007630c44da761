/*
 * Builds a tree of nodes in one pass over the text, character by character. The scanner collects
 * ordinary characters in a buffer, and at a delimiter its current token decides what the buffer
 * meant and which handler of the parser receives it. The handlers share the root, the current
 * element and the attributes gathered so far. Attributes reach the parser before their element
 * does, so they wait there until the start handler takes them.
 */
#include "framework/storage/xml/XMLParser.h"

#include "base/text/Text.h"

#include <array>

namespace {

enum class XMLTokenType { None, Declaration, EntityElement, StartElement, EndElement, Attribute, Text, Entity };
// The part of an attribute being read, which matters just while the token is Attribute. It goes
// from Name to Assignment at "=", to Value at the opening quote, and back to Name at the closing
// one.
enum class AttributeMode { Name, Assignment, Value };

constexpr std::array<std::pair<std::string_view, char>, 5> Entities{
    {{"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"amp", '&'}}};

} // namespace

/// One pass over the text, which calls the parser's handlers.
class XMLParser::Scanner {
public:
    explicit Scanner(XMLParser& parser) : _parser(parser) {}

    void Scan(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            switch (const char c = text[i]) {
            case '"': OnQuote(); break;
            case ' ': OnBlank(); break;
            case '=': OnEquals(); break;
            case '&': OnAmpersand(); break;
            case ';': OnSemicolon(); break;
            case '>': CloseTag(i > 0 && text[i - 1] == '/'); break;
            case '<':
                // A "!", "/" or "?" after "<" is skipped, so that it does not end up in the buffer
                // as part of the name.
                if (OpenTag(i + 1 < text.size() ? text[i + 1] : '\0'))
                    ++i;
                break;
            default: _buffer += c;
            }
        }
    }

private:
    using enum XMLTokenType;

    bool IsIn(AttributeMode mode) const { return _token == Attribute && _mode == mode; }
    std::string TakeBuffer() { return std::exchange(_buffer, {}); }

    void OnQuote() {
        if (IsIn(AttributeMode::Assignment)) {
            _mode = AttributeMode::Value;
        } else if (IsIn(AttributeMode::Value)) {
            _parser.AttributeHandler(_attributeName, TakeBuffer());
            _mode = AttributeMode::Name;
        }
    }

    void OnBlank() {
        // Blanks count in text and in attribute values. The first one after a tag name ends the
        // name, and those around "=" in a = "b" are dropped.
        if (_token == Text || IsIn(AttributeMode::Value)) {
            _buffer += ' ';
        } else if (_token == StartElement) {
            _elementName = TakeBuffer();
            _token = Attribute;
            _mode = AttributeMode::Name;
        }
    }

    void OnEquals() {
        if (IsIn(AttributeMode::Name)) {
            // Line breaks between attributes are buffered like ordinary characters, so the name
            // must be trimmed.
            _attributeName = Text::Trim(TakeBuffer());
            _mode = AttributeMode::Assignment;
        } else if (!IsIn(AttributeMode::Assignment)) {
            _buffer += '=';
        }
    }

    void OnAmpersand() {
        // The text so far is set aside to leave the entity's name alone in the buffer. For "a &lt;
        // b", "a " is kept, "lt" is read, and the semicolon joins them to "a <". The attribute
        // mode stays untouched, so an entity inside a value returns to that value.
        _beforeEntity = TakeBuffer();
        _tokenBeforeEntity = std::exchange(_token, Entity);
    }

    void OnSemicolon() {
        if (_token != Entity) {
            _buffer += ';';
            return;
        }
        _buffer = std::exchange(_beforeEntity, {}) + ParseEntityReference(_buffer);
        _token = _tokenBeforeEntity;
    }

    void CloseTag(bool isEmptyElement) {
        const std::string content = TakeBuffer();
        if (_token == Declaration) {
            _parser.DeclarationHandler(content);
        } else if (_token == EntityElement) {
            _parser.EntityHandler(content);
        } else if (_token == EndElement) {
            _parser.EndElementHandler(content);
        } else if (_token == StartElement || _token == Attribute) {
            // A tag with a blank gave up its name at that blank; without one, the name is still in
            // the buffer.
            const std::string& name = _token == Attribute ? _elementName : content;
            _parser.StartElementHandler(name);
            // The immediate end makes the parent current again, so what follows does not become a
            // child of the empty element.
            if (isEmptyElement)
                _parser.EndElementHandler(name);
        }
        _token = Text;
    }

    /// Tells whether `next` is part of the tag's opening.
    bool OpenTag(char next) {
        const std::string content = TakeBuffer();
        if (_token == Text)
            _parser.TextHandler(content);
        else if (_token == Entity)
            _parser.EntityHandler(content);

        switch (next) {
        case '!': _token = EntityElement; return true;
        case '/': _token = EndElement; return true;
        case '?': _token = Declaration; return true;
        }
        // Inside a declaration or a "<!" tag, a plain "<" starts no element before the next ">",
        // so "<!-- <a> -->" adds no node.
        if (_token != Declaration && _token != EntityElement)
            _token = StartElement;
        return false;
    }

    XMLParser& _parser;
    XMLTokenType _token = None;
    XMLTokenType _tokenBeforeEntity = None;
    AttributeMode _mode = AttributeMode::Name;
    std::string _buffer;
    std::string _beforeEntity;
    // Held until ">", because the start handler runs after the tag's attributes have been
    // reported.
    std::string _elementName;
    std::string _attributeName;
};

std::shared_ptr<XMLNode> XMLParser::Parse() {
    // Nothing carries over from an earlier parse. Attributes left by a text that broke off inside
    // a tag would otherwise land on the next root.
    _root = nullptr;
    _current = nullptr;
    _attributes.clear();
    Scanner(*this).Scan(_xmlString);
    return _root;
}

std::shared_ptr<XMLNode> XMLParser::Parse(std::string xmlString) {
    SetXMLString(std::move(xmlString));
    return Parse();
}

char XMLParser::ParseEntityReference(std::string_view entity) {
    for (const auto& [name, character] : Entities)
        if (name == entity)
            return character;
    return '\0';
}

// The reverse of ParseEntityReference: '&' gives "&amp;", and a character without an entity comes
// back as it is.
std::string XMLParser::GetEntityReference(char character) {
    for (const auto& [name, meaning] : Entities)
        if (meaning == character)
            return '&' + std::string(name) + ';';
    return {character};
}

void XMLParser::StartElementHandler(std::string_view tagName) {
    std::string name(Text::Trim(tagName));
    // Once there is a root, the current element is set too, because the end handler stops at the
    // root. A second top-level element therefore becomes a child of the first: "<a></a><b></b>"
    // puts b under a.
    if (_root) {
        _current = &_current->AddElement(std::move(name), std::exchange(_attributes, {}));
    } else {
        _root = std::make_shared<XMLNode>(std::move(name), std::exchange(_attributes, {}));
        _current = _root.get();
    }
}

// The name is ignored: a closing tag moves one level up whatever it says, so in "<a><b></a>" it
// closes b.
void XMLParser::EndElementHandler(std::string_view) {
    if (_current && _current->Parent())
        _current = _current->Parent();
}

void XMLParser::AttributeHandler(std::string_view name, std::string_view value) {
    _attributes.push_back({std::string(Text::Trim(name)), std::string(value)});
}

void XMLParser::TextHandler(std::string_view text) {
    // This drops the indentation between tags. Other text keeps its outer blanks.
    if (_current && !Text::IsBlank(text))
        _current->AddText(text);
}
