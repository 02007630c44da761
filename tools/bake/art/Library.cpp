/*
 * Loads the SVG files of the art folder and pools the children of their root elements, style
 * sheets in one list and the rest under their ids. The constructor hands each child to Define,
 * which also notes the ids that it refers to. Definitions later follows those ids from file to
 * file through Gather, so an unknown id comes to light only when something that leads to it is
 * gathered.
 */
#include "bake/art/Library.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace Bake::Art {
namespace {

std::vector<std::string> References(const std::string& text) {
    std::vector<std::string> ids;
    for (const std::string_view lead : {"href=\"#", "url(#"}) {
        // For url(#glow), the position moves past the lead to the g, and the id ends before the
        // bracket. Repeated ids stay in the list, since Gather skips what it has seen.
        for (std::size_t at = text.find(lead); at != std::string::npos; at = text.find(lead, at)) {
            at += lead.size();
            ids.push_back(text.substr(at, text.find_first_of("\")", at) - at));
        }
    }
    return ids;
}

} // namespace

Library::Library(const Planner& planner) {
    for (const auto& path : planner.List("art", ".svg")) {
        // A list never moves its elements, so the nodes kept by Define stay valid while more files
        // are added.
        File& file = _files.emplace_back();
        file.name = "content/" + path.string();
        file.text = planner.Read(path);
        if (const auto result = file.document.load_string(file.text.c_str()); !result)
            throw std::runtime_error(fmt::format("{}: {}", file.Where(result.offset), result.description()));
        for (const pugi::xml_node element : file.document.document_element().children())
            Define(element);
    }
}

std::string Library::Definitions(pugi::xml_node definition) const {
    std::set<const Definition*> seen;
    std::string text;
    for (const Definition& style : _styles)
        Gather(style, seen, text);
    Gather(_definitions.at(definition.attribute("id").value()), seen, text);
    return text;
}

std::string Library::Where(pugi::xml_node element) const {
    const auto file = std::ranges::find_if(_files, [&](const File& each) { return each.document == element.root(); });
    return file->Where(element.offset_debug());
}

// Counts the line breaks before the offset, so an offset in the first line gives 1.
std::string Library::File::Where(std::ptrdiff_t offset) const {
    return fmt::format("{}:{}", name, 1 + std::ranges::count(std::string_view(text).substr(0, offset), '\n'));
}

void Library::Define(pugi::xml_node element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    // The ids are sought in the printed text, not the source, because pugixml prints attributes in
    // the double quotes that References looks for.
    Definition definition{element, text.str(), References(text.str())};

    const std::string_view tag = element.name();
    const std::string id = element.attribute("id").value();
    if (tag == "style")
        _styles.push_back(std::move(definition));
    else if (id.empty() || !_definitions.emplace(id, std::move(definition)).second)
        throw std::runtime_error(fmt::format("{}: the id '{}' is empty or used twice", Where(element), id));
    if (tag == "symbol" && id.find('/') != std::string::npos)
        _sprites.push_back(element);
}

void Library::Gather(const Definition& definition, std::set<const Definition*>& seen, std::string& text) const {
    // Marking a definition before following its references ends cycles, and keeps shared ones from
    // being written twice.
    if (!seen.insert(&definition).second)
        return;
    text += definition.text;
    for (const std::string& id : definition.references) {
        const auto found = _definitions.find(id);
        // The message points to the element that refers, as the missing one has no place.
        if (found == _definitions.end())
            throw std::runtime_error(fmt::format("{}: nothing has the id '{}'", Where(definition.element), id));
        Gather(found->second, seen, text);
    }
}

} // namespace Bake::Art
