/*
 * Crops, scales, mirrors and overlays pictures, each pixel holding colour and alpha in bytes.
 * Resized and Draw both blend through Mix, which adds up weighted pixels in floating point and
 * rounds once at the end. Coverage works out the weights for one direction, and Resized combines
 * those of rows and columns.
 */
#include "bake/core/Image.h"

#include <algorithm>

namespace Bake {
namespace {

/// Sums colours by their alpha, so that transparent pixels lend no colour to the result.
struct Mix {
    float r = 0, g = 0, b = 0, a = 0;

    void Add(Pixel pixel, float share) {
        const float weight = pixel.a * share;
        r += pixel.r * weight;
        g += pixel.g * weight;
        b += pixel.b * weight;
        a += weight;
    }

    Pixel Result() const {
        // Adding a half makes the cut to a whole number round to the nearest, and the limit
        // catches sums that drift above 255.
        const auto byte = [](float value) { return static_cast<std::uint8_t>(std::min(value + 0.5f, 255.0f)); };
        // An alpha that would round to 0 gives the empty pixel, which also avoids dividing by 0.
        return a < 0.5f ? Pixel{} : Pixel{byte(r / a), byte(g / a), byte(b / a), byte(a)};
    }
};

struct Share {
    int index;
    float weight;
};

/// For each pixel of a row of `to` pixels, the pixels of a row of `from` that it covers.
std::vector<std::vector<Share>> Coverage(int from, int to) {
    std::vector<std::vector<Share>> coverage(to);
    for (int target = 0; target < to; ++target) {
        // Positions are counted in units that divide both rows evenly, so the overlaps are exact.
        // From 3 pixels to 2, the first target spans 0 to 3 and each source spans 2, which gives
        // weights of 2/3 and 1/3. The weights of a target add up to 1.
        const int begin = target * from;
        const int end = begin + from;
        for (int source = begin / to; source * to < end; ++source) {
            const int overlap = std::min(end, (source + 1) * to) - std::max(begin, source * to);
            coverage[target].push_back({source, static_cast<float>(overlap) / static_cast<float>(from)});
        }
    }
    return coverage;
}

} // namespace

// The area may reach past the picture; pixels out there are left as the new image has them.
Image Image::Cropped(Area area) const {
    Image result(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            if (Contains(area.x + x, area.y + y))
                result.At(x, y) = At(area.x + x, area.y + y);
    return result;
}

Image Image::Resized(int width, int height) const {
    const auto columns = Coverage(_width, width);
    const auto rows = Coverage(_height, height);
    Image result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Mix mix;
            for (const Share& row : rows[y])
                for (const Share& column : columns[x])
                    mix.Add(At(column.index, row.index), row.weight * column.weight);
            result.At(x, y) = mix.Result();
        }
    }
    return result;
}

Image Image::Mirrored() const {
    Image result = *this;
    // Rows follow each other without gaps, so each is a span of its own to reverse.
    for (int y = 0; y < _height; ++y)
        std::ranges::reverse(result.Pixels().subspan(static_cast<std::size_t>(y) * _width, _width));
    return result;
}

void Image::Draw(const Image& image, int x, int y, float opacity) {
    // The limits cut off what falls outside this picture: at x = -3, drawing starts with column 3
    // of the image.
    for (int row = std::max(0, -y); row < std::min(image._height, _height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(image._width, _width - x); ++column) {
            const Pixel over = image.At(column, row);
            if (over.a == 0)
                continue;
            Pixel& under = At(x + column, y + row);
            Mix mix;
            mix.Add(over, opacity);
            // The pixel below gets the share that the upper one leaves: an opaque pixel at opacity
            // 0.5 has an alpha of 127.5, which leaves 0.5. The upper one must therefore be added
            // first.
            mix.Add(under, 1 - mix.a / 255);
            under = mix.Result();
        }
    }
}

} // namespace Bake
