#pragma once

#include "bake/core/Image.h"

#include <optional>

namespace Bake {

/// An atlas page that is being filled. Each picture goes as far up as it can.
class Page {
public:
    static constexpr int UsualSize = 1024;

    /// A page of the usual size, or as much larger as its first picture needs.
    explicit Page(const Image& first);

    /// Adds a picture, which must outlive the page, and tells where; nothing if it does not fit.
    std::optional<Area> Add(const Image& image);
    /// The page's picture, no larger than what it holds.
    Image Render() const;

private:
    struct Item {
        const Image* image;
        Area area;
    };

    int _height;
    /// For each column, the first free row.
    std::vector<int> _skyline;
    std::vector<Item> _items;
};

} // namespace Bake
