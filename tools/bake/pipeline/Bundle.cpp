/*
 * Joins the descriptions of baked files and writes them as a text index, with one line for each
 * page, sprite and sound. Sprites refer to pages by position, so `Append` has to renumber them and
 * `Index` has to write the pages in their stored order.
 */
#include "bake/pipeline/Bundle.h"

#include <fmt/format.h>

#include <set>

namespace Bake {
namespace {

// A space or line break in a name would split it into two fields. Sprites and sounds are checked
// apart, so one of each may share a name.
void CheckNames(const auto& entries) {
    std::set<std::string_view> names;
    for (const auto& entry : entries) {
        if (entry.name.empty() || entry.name.find_first_of(" \t\r\n") != std::string::npos)
            throw std::runtime_error(fmt::format("the name '{}' is empty or holds a space", entry.name));
        if (!names.insert(entry.name).second)
            throw std::runtime_error(fmt::format("the name '{}' is used twice", entry.name));
    }
}

void AddFields(std::string& text, const auto&... fields) {
    (fmt::format_to(std::back_inserter(text), " {}", fields), ...);
}

} // namespace

void Bundle::Append(const Bundle& other) {
    for (SpriteEntry sprite : other.sprites) {
        // The other bundle's pages will follow those here: with 3 pages present, its page 0
        // becomes 3. The pages must therefore be appended after this loop.
        for (Placement& placement : sprite.placements)
            placement.page += static_cast<int>(pages.size());
        sprites.push_back(std::move(sprite));
    }
    pages.insert(pages.end(), other.pages.begin(), other.pages.end());
    sounds.insert(sounds.end(), other.sounds.begin(), other.sounds.end());
    dataFiles.insert(dataFiles.end(), other.dataFiles.begin(), other.dataFiles.end());
}

std::vector<std::string> Bundle::Files() const {
    std::vector<std::string> files = dataFiles;
    for (const PageEntry& page : pages)
        files.push_back(page.file);
    for (const SoundEntry& sound : sounds)
        files.push_back(sound.file);
    return files;
}

std::string Bundle::Index() const {
    CheckNames(sprites);
    CheckNames(sounds);
    std::string text = "calvoria-content 1";
    for (const PageEntry& page : pages)
        AddFields(text += "\npage", page.file, page.width, page.height, page.density);
    for (const SpriteEntry& sprite : sprites) {
        AddFields(text += "\nsprite", sprite.name, sprite.width, sprite.height, sprite.pivot.x, sprite.pivot.y);
        AddFields(text, sprite.trim.x, sprite.trim.y, sprite.trim.width, sprite.trim.height);
        AddFields(text, sprite.border.left, sprite.border.top, sprite.border.right, sprite.border.bottom);
        // Both placements are written, so the fields after them keep their positions.
        for (const Placement& placement : sprite.placements)
            AddFields(text, placement.page, placement.x, placement.y);
        // The number of corners precedes them, as it differs between sprites.
        AddFields(text, static_cast<int>(sprite.opaque), sprite.outline.size());
        // `TraceOutline` makes corners from whole numbers, so the casts lose nothing.
        for (const Point& corner : sprite.outline)
            AddFields(text, static_cast<int>(corner.x), static_cast<int>(corner.y));
    }
    for (const SoundEntry& sound : sounds)
        AddFields(text += "\nsound", sound.name, sound.file, fmt::format("{:.3f}", sound.seconds));
    return text + '\n';
}

} // namespace Bake
