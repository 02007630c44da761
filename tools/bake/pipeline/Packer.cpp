/*
 * Cuts sprites down to their trim, packs them on atlas pages, and hands pages, sounds and data
 * files to the sink while it fills in the bundle. Pack first makes the sprite entries, along with
 * a cutout at density 1 for each and one at density 2 for those drawn that finely. PackPages then
 * runs once for each density and writes the places into the entries through the cutouts' indices.
 */
#include "bake/pipeline/Packer.h"

#include "bake/pipeline/Outline.h"
#include "bake/pipeline/Page.h"
#include "bake/pipeline/Qoi.h"

#include <fmt/format.h>

#include <algorithm>

namespace Bake {
namespace {

/// The trimmed picture of one sprite at one density.
struct Cutout {
    std::size_t sprite;
    Image image;
};

SpriteEntry Describe(const Sprite& sprite) {
    // Sizes are in art pixels: an image 64 pixels wide at density 2 has a width of 32.
    SpriteEntry entry{.name = sprite.name,
                      .width = sprite.image.Width() / sprite.density,
                      .height = sprite.image.Height() / sprite.density,
                      .pivot = sprite.pivot,
                      .border = sprite.border};
    entry.trim = sprite.border == Border{} ? VisibleArea(sprite) : Area{0, 0, entry.width, entry.height};
    if (sprite.tappable)
        entry.outline = TraceOutline(sprite);
    return entry;
}

void PackPages(const std::string& group, int density, std::vector<Cutout>& cutouts, Bundle& bundle,
               const FileSink& sink) {
    // With falling heights, no picture is taller than the first on its page, which set the page's
    // size. The sort must come before the packing, since pages keep pointers to these images.
    std::ranges::stable_sort(cutouts, std::greater{}, [](const Cutout& cutout) { return cutout.image.Height(); });
    std::vector<Page> pages;
    for (const Cutout& cutout : cutouts) {
        // Ends at a new page at the latest, as that is made large enough for this picture.
        for (std::size_t index = 0;; ++index) {
            if (index == pages.size())
                pages.emplace_back(cutout.image);
            if (const auto area = pages[index].Add(cutout.image)) {
                // A place at density 1 also serves density 2, until that has one of its own.
                auto& placements = bundle.sprites[cutout.sprite].placements;
                // Density 1 fills from index 0, density 2 from index 1. The new pages join the
                // bundle only after this loop, so its page count is still the number of the first
                // of them.
                std::fill(placements.begin() + density - 1, placements.end(),
                          Placement{static_cast<int>(bundle.pages.size() + index), area->x, area->y});
                break;
            }
        }
    }
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const Image image = pages[index].Render();
        const std::string file = fmt::format("atlas/{}-{}@{}x.qoi", group, index, density);
        sink(file, EncodeQoi(image));
        bundle.pages.push_back({file, image.Width(), image.Height(), density});
    }
}

std::string EncodeWave(const Sound& sound) {
    std::string bytes;
    // Lowest byte first: put(4, 16) gives 16, 0, 0, 0.
    const auto put = [&](int size, std::size_t value) {
        for (int byte = 0; byte < size; ++byte)
            bytes.push_back(static_cast<char>(value >> 8 * byte));
    };
    const int frameSize = 2 * sound.channels;
    const std::size_t dataSize = 2 * sound.samples.size();
    bytes += "RIFF";
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
    // chunk's head, then the samples.
    put(4, 36 + dataSize);
    bytes += "WAVEfmt ";
    put(4, 16); // the size of this chunk
    put(2, 1);  // PCM
    put(2, sound.channels);
    put(4, Sound::SampleRate);
    put(4, Sound::SampleRate * frameSize);
    put(2, frameSize);
    put(2, 16); // bits a sample
    bytes += "data";
    put(4, dataSize);
    for (const std::int16_t sample : sound.samples)
        put(2, static_cast<std::uint16_t>(sample));
    return bytes;
}

} // namespace

Bundle Pack(const std::string& group, const Output& output, const FileSink& sink) {
    Bundle bundle;
    std::vector<Cutout> coarse, fine;
    for (const Sprite& sprite : output.sprites) {
        const std::size_t index = bundle.sprites.size();
        SpriteEntry& entry = bundle.sprites.emplace_back(Describe(sprite));
        const auto [x, y, width, height] = entry.trim;
        const int scale = sprite.density;
        Image image = sprite.image.Cropped({x * scale, y * scale, width * scale, height * scale});
        // This and the resized copy need the image's pixels, so both come before the move below.
        entry.opaque = std::ranges::all_of(image.Pixels(), [](Pixel pixel) { return pixel.a == 255; });
        coarse.push_back({index, image.Resized(width, height)});
        if (scale == 2)
            fine.push_back({index, std::move(image)});
    }
    // Density 1 goes first, since it fills the places of both densities and would overwrite those
    // of density 2.
    PackPages(group, 1, coarse, bundle, sink);
    PackPages(group, 2, fine, bundle, sink);

    for (const Sound& sound : output.sounds) {
        const std::string file = fmt::format("sounds/{}.wav", sound.name);
        sink(file, EncodeWave(sound));
        // The samples of all channels are counted together, so two channels halve the time.
        const double seconds = static_cast<double>(sound.samples.size()) / sound.channels / Sound::SampleRate;
        bundle.sounds.push_back({sound.name, file, seconds});
    }
    for (const DataFile& file : output.files) {
        sink(file.path, file.bytes);
        bundle.dataFiles.push_back(file.path);
    }
    return bundle;
}

} // namespace Bake
