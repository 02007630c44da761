#pragma once

#include <string_view>

namespace Engine::DependencyTree {

class DependencyTree;

/// Adds the nodes and templates of an XML description to a tree that is mutating; docs/content.md gives the format. A
/// mistake in it throws, and what was read before that stays.
void ParseTreeXML(std::string_view xml, DependencyTree& tree);

} // namespace Engine::DependencyTree
