/*
 * Turns the XML text of the quest tree into nodes and templates. ParseTreeXML loads the document,
 * checks its root element and passes the children to a Reader in document order. The Reader has
 * the tree create each node, attaches it to its parent and only then descends to its children.
 * Class shortcuts live in the Reader for one parse, so a shortcut must stand above the elements
 * that use it.
 */
#include "game/progression/tree/TreeDescription.h"

#include "game/progression/tree/DependencyTree.h"

#include <pugixml.hpp>

namespace Engine::DependencyTree {
namespace {

// In pugixml an element's own value is empty and its text sits in child nodes, so the pieces are
// gathered recursively: "a<b>c</b>d" gives "acd".
std::string InnerText(const pugi::xml_node& node) {
    std::string text = node.value();
    for (const pugi::xml_node& child : node)
        text += InnerText(child);
    return text;
}

// pugixml returns an empty string for an attribute that does not exist, so a missing and an empty
// one are refused alike.
std::string Required(std::string value, const char* complaint) {
    if (value.empty())
        throw FormatError(complaint);
    return value;
}

Properties ReadProperties(const pugi::xml_node& element, std::string_view kind) {
    Properties properties;
    for (const pugi::xml_node& property : element.children("property")) {
        const std::string name =
            Required(property.attribute("name").value(), "Property node is missing a 'name' attribute.");
        // The whole parse ends at a repeated name, rather than one of the two values silently
        // winning.
        if (!properties.TryAdd(name, InnerText(property)))
            throw FormatError(fmt::format("{} '{}' contains a duplicate property '{}'.", kind,
                                          element.attribute("id").value(), name));
    }
    return properties;
}

class Reader {
public:
    explicit Reader(DependencyTree& tree) : _tree(tree) {}

    // Elements with other names are passed over without an error. Nodes at this level become
    // children of the tree's root.
    void ReadTopLevel(const pugi::xml_node& element) {
        const std::string_view name = element.name();
        if (name == "class-shortcut")
            ReadShortcut(element);
        else if (name == "dependency")
            ReadDependency(element, _tree.Root());
        else if (name == "template")
            ReadTemplate(element);
    }

private:
    void ReadShortcut(const pugi::xml_node& element) {
        const std::string name =
            Required(element.attribute("name").value(), "Class-shortcut node is missing a 'name' attribute.");
        _shortcuts.Set(name,
                       Required(InnerText(element), "Class-shortcut node is missing a class name as its InnerText."));
    }

    void ReadDependency(const pugi::xml_node& element, Dependency& parent) {
        auto created = _tree.CreateDependency(element.attribute("id").value(), ReadProperties(element, "Dependency"),
                                              ClassOf(element));
        // Skips the whole branch, including the templates inside it, while its siblings are still
        // read.
        if (!created)
            return;
        // The parent takes ownership, and the reference stays usable for the recursion. Child
        // dependencies are read before child templates, whatever their order in the XML.
        Dependency& node = parent.AddChild(std::move(created));
        for (const pugi::xml_node& child : element.children("dependency"))
            ReadDependency(child, node);
        for (const pugi::xml_node& child : element.children("template"))
            ReadTemplate(child);
    }

    void ReadTemplate(const pugi::xml_node& element) {
        std::string identifier =
            Required(element.attribute("id").value(), "Template node is missing an 'id' attribute.");
        // A template describes a single node, so nested elements are refused instead of being
        // dropped unnoticed.
        if (element.child("dependency") || element.child("template"))
            throw FormatError("Dependencies and templates cannot be nested within a template.");
        _tree.AddTemplate({std::move(identifier), ClassOf(element), ReadProperties(element, "Template")});
    }

    // A name without a shortcut is taken as the class name itself. A missing attribute stays
    // empty, because ReadShortcut admits no empty name, and CreateDependency then makes a plain
    // node.
    std::string ClassOf(const pugi::xml_node& element) const {
        const std::string name = element.attribute("class").value();
        const std::string* fullName = _shortcuts.Find(name);
        return fullName ? *fullName : name;
    }

    DependencyTree& _tree;
    OrderedMap<std::string, std::string> _shortcuts;
};

} // namespace

void ParseTreeXML(std::string_view xml, DependencyTree& tree) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result)
        throw FormatError(
            fmt::format("Line {} of the quest tree: {}.",
                        std::ranges::count(xml.substr(0, static_cast<std::size_t>(result.offset)), '\n') + 1,
                        result.description()));
    // The last child is taken, so anything that precedes the root element does not matter.
    if (document.last_child().name() != std::string_view("dependency-tree"))
        throw FormatError("Missing root <dependency-tree> node.");

    Reader reader(tree);
    for (const pugi::xml_node& element : document.last_child())
        reader.ReadTopLevel(element);
}

} // namespace Engine::DependencyTree
