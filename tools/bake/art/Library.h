#pragma once

#include "bake/core/Job.h"

#include <pugixml.hpp>

#include <list>
#include <set>

namespace Bake::Art {

/// All the SVG files of the content as one pool of definitions, so that any drawing can refer to any other by its id.
class Library {
public:
    /// Throws, with file and line, if a file is not well formed or an id is used twice.
    explicit Library(const Planner& planner);

    /// The symbols that are baked: those with a folder in their id.
    const std::vector<pugi::xml_node>& Sprites() const { return _sprites; }
    /// The text of the style sheets, a definition, and all that they refer to. Throws if an id is unknown.
    std::string Definitions(pugi::xml_node definition) const;
    /// "file:line" of an element.
    std::string Where(pugi::xml_node element) const;

private:
    struct File {
        std::string name;
        std::string text;
        pugi::xml_document document;

        std::string Where(std::ptrdiff_t offset) const;
    };

    struct Definition {
        pugi::xml_node element;
        std::string text;
        std::vector<std::string> references;
    };

    void Define(pugi::xml_node element);
    void Gather(const Definition& definition, std::set<const Definition*>& seen, std::string& text) const;

    std::list<File> _files;
    std::map<std::string, Definition> _definitions;
    std::vector<Definition> _styles;
    std::vector<pugi::xml_node> _sprites;
};

} // namespace Bake::Art
