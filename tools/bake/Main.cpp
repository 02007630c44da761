// The baker's command line. See docs/baked-content.md.

#include "bake/core/Files.h"
#include "bake/pipeline/Baker.h"
#include "bake/pipeline/Sheet.h"
#include "bake/preview/IslandPicture.h"

#include <fmt/core.h>

#include <thread>

namespace {

constexpr auto Usage = "usage: bake [--content DIR] [--out DIR] [--cache DIR] [--threads N] [--verbose]\n"
                       "            [--sheet FILE.png [--prefix NAME]... [--zoom Z] [--backdrop RRGGBB]]\n"
                       "            [--island NAME FILE.png [--zoom Z [--at U V]]]";

struct Options {
    // The folders are set by the build and hold unless an option replaces them. The thread count
    // may be 0 where the system cannot tell it.
    Bake::Settings settings{CONTENT_SOURCE, CONTENT_OUTPUT, BAKE_CACHE, std::thread::hardware_concurrency()};
    std::filesystem::path sheetFile;
    Bake::SheetSettings sheet;
    std::filesystem::path islandFile;
    Bake::Preview::IslandPictureSettings island;
};

Bake::Pixel ParseColor(const std::string& text) {
    // Read as hexadecimal: FF8000 gives 255, 128 and 0, as each cast keeps the lowest eight bits.
    // Text without a leading number makes stoul throw, which main() reports.
    const unsigned long rgb = std::stoul(text, nullptr, 16);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
            255};
}

Options Parse(std::span<char*> arguments) {
    Options options;
    // Starts at 1 to skip the program's own name.
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string_view option = arguments[index];
        // Moves the loop's index on, so that a value is not taken for the next option. A missing
        // value ends in the usage text.
        const auto value = [&]() -> std::string {
            return ++index < arguments.size() ? arguments[index] : throw std::runtime_error(Usage);
        };
        // Options with two values rely on the braces, which evaluate from left to right; in a
        // plain call's parentheses the order would be open. The zoom goes to the sheet and the
        // island alike.
        if (option == "--content")
            options.settings.content = value();
        else if (option == "--out")
            options.settings.output = value();
        else if (option == "--cache")
            options.settings.cache = value();
        else if (option == "--threads")
            options.settings.threads = std::stoul(value());
        else if (option == "--verbose")
            options.settings.verbose = true;
        else if (option == "--sheet")
            options.sheetFile = value();
        else if (option == "--prefix")
            options.sheet.prefixes.push_back(value());
        else if (option == "--zoom")
            options.island.zoom = options.sheet.zoom = std::stod(value());
        else if (option == "--island")
            std::tie(options.island.island, options.islandFile) = std::tuple{value(), value()};
        else if (option == "--at")
            options.island.center = Vector2{std::stof(value()), std::stof(value())};
        else if (option == "--backdrop")
            options.sheet.backdrop = ParseColor(value());
        else
            throw std::runtime_error(Usage);
    }
    // Written as a negation so that NaN, which stod accepts, is turned away too.
    if (!(options.sheet.zoom > 0))
        throw std::runtime_error(Usage);
    // Filled in after the loop, so that a given prefix replaces the default rather than adding to
    // it.
    if (options.sheet.prefixes.empty())
        options.sheet.prefixes = {"buildings/"};
    return options;
}

} // namespace

int main(int count, char** arguments) {
    try {
        const Options options = Parse({arguments, arguments + count});
        // The bake comes first in any case, as the sheet and the island are drawn from its bundle
        // and output folder.
        const Bake::Bundle bundle = Bake::Baker(options.settings, Bake::AllSources()).Run();
        if (!options.sheetFile.empty())
            Bake::WriteFile(options.sheetFile, Bake::DrawSheet(bundle, options.settings.output, options.sheet));
        if (!options.islandFile.empty())
            Bake::WriteFile(options.islandFile,
                            Bake::Preview::DrawIsland(bundle, options.settings.output, options.island));
        return 0;
    } catch (const std::exception& error) {
        // Wrong usage and failed bakes both end here, with the message on stderr and a status of 1
        // for the calling build or script.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
