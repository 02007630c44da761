/*
 * Checks the baking pipeline from planned jobs to the files it leaves. The fixture wraps sprites
 * in jobs, runs them through a Baker in a folder of its own, and cuts the pictures back out of the
 * pages that the returned bundle lists. Jobs count their runs in a shared counter, which tells
 * work done from results taken out of the cache. Other tests feed faulty SVG and TOML sources to
 * the real planners, and decode a drawn sheet with Cairo.
 */
#include "bake/core/Files.h"
#include "bake/pipeline/Baker.h"
#include "bake/pipeline/Qoi.h"
#include "bake/pipeline/Sheet.h"

#include <cairo.h>

#include <gmock/gmock.h>

#include <atomic>
#include <cstring>
#include <random>

// Cairo's text on a sheet has fontconfig match a font, and fontconfig keeps a pattern of that match with no pointer
// left to it; the leak checker would fail the process for memory that is the library's own.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace Bake {

namespace Art {
void Plan(Planner&);
}
namespace Audio {
void Plan(Planner&);
}

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Noise with runs, small steps and repeats, so that every kind of QOI chunk occurs.
Image Speckled(int width, int height, unsigned seed) {
    // A fixed seed gives the same picture again, so a test can rebuild the expected image instead
    // of keeping it.
    std::mt19937 random(seed);
    Image image(width, height);
    Pixel pixel{0, 0, 0, 255};
    for (Pixel& target : image.Pixels()) {
        // A reach of 1 adds nothing and so repeats the pixel, 2 and 7 add small steps, and 256 can
        // jump anywhere. The channels are bytes and wrap: 250 + 6 becomes 0.
        const unsigned reach = std::array{1U, 1U, 2U, 7U, 256U}[random() % 5];
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel += random() % reach;
        // Alpha stays within 1 to 255. A fully transparent edge would be trimmed away, and what
        // Stored() cuts out would no longer equal the whole image.
        if (random() % 16 == 0)
            pixel.a = 1 + random() % 255;
        target = pixel;
    }
    return image;
}

class BakerTest : public testing::Test {
protected:
    ~BakerTest() override { fs::remove_all(_root); }

    // The job's input is the same text whatever the pixels are, so a new picture alone does not
    // mark the job as changed; a test that wants it to run again edits the input or the code hash.
    Job Making(Sprite sprite, std::string group = "things") {
        return {sprite.name, std::move(group), "input", [this, sprite](Output& output, const SpriteLibrary&) {
                    ++_runs;
                    output.sprites.push_back(sprite);
                }};
    }

    Bundle Bake(const std::vector<Job>& jobs, const std::string& codeHash = "code") {
        // The counter then tells the runs of this bake alone.
        _runs = 0;
        const auto plan = [&](Planner& planner) {
            for (const Job& job : jobs)
                planner.Add(job);
        };
        return Baker(_settings, {{codeHash, plan}}).Run();
    }

    // Gives the trimmed part of a sprite as its page holds it, for a density of 1 or 2. The trim
    // is in art pixels while the placement is in the page's own, so a trim 11 wide is cut 22 wide
    // from a page of density 2.
    Image Stored(const Bundle& bundle, const SpriteEntry& sprite, int density) const {
        const Placement place = sprite.placements[density - 1];
        const PageEntry& page = bundle.pages[place.page];
        return DecodeQoi(ReadFile(_settings.output / page.file))
            .Cropped({place.x, place.y, sprite.trim.width * page.density, sprite.trim.height * page.density});
    }

    fs::path _root = fs::temp_directory_path() / ("baker-test-" + std::to_string(std::random_device()()));
    // Built from _root, which therefore has to be declared first.
    Settings _settings{_root / "content", _root / "out", _root / "cache", 3};
    // Atomic because the baker may run jobs on several threads at once.
    std::atomic<int> _runs = 0;
};

TEST_F(BakerTest, EverySpriteComesBackFromItsPages) {
    std::map<std::string, Sprite> sprites;
    std::vector<Job> jobs;
    for (int index = 0; index < 12; ++index) {
        // The first is 1100 pixels wide, more than the usual 1024 of a page; the others shrink
        // from 570 x 370 down to 70 x 70.
        const Image image = index == 0 ? Speckled(1100, 20, 0) : Speckled(620 - 50 * index, 400 - 30 * index, index);
        const Sprite sprite{"sprite" + std::to_string(index), image, index % 4 == 3 ? 1 : 2};
        sprites[sprite.name] = sprite;
        jobs.push_back(Making(sprite, index == 5 ? "apart" : "things"));
    }
    const Bundle bundle = Bake(jobs);

    ASSERT_EQ(bundle.sprites.size(), sprites.size());
    for (const SpriteEntry& entry : bundle.sprites) {
        const Image& image = sprites[entry.name].image;
        EXPECT_TRUE(Stored(bundle, entry, 2) == image) << entry.name;
        EXPECT_TRUE(Stored(bundle, entry, 1) == image.Resized(entry.width, entry.height)) << entry.name;
    }
    // The wide sprite gets an oversized page at double density only: at single density it is 550
    // wide and fits an ordinary one.
    EXPECT_EQ(std::ranges::count_if(bundle.pages, [](auto& page) { return std::max(page.width, page.height) > 1024; }),
              1);
}

TEST_F(BakerTest, TheIndexHoldsTrimPivotBorderAndAnOutlineWithoutTheShadow) {
    // The body covers 4,8 to 16,28 in pixels, which is 2,4 to 8,14 in art pixels, and these are
    // the corners of the expected outline. The faint shadow reaches on to x = 13, so the trim is
    // 11 x 10 although the outline stops at 8. With a pixel of margin on each side, the page at
    // double density is 24 x 22.
    Image image(40, 40);
    image.Draw(Image(12, 20, {200, 0, 0, 255}), 4, 8);
    image.Draw(Image(10, 4, {0, 0, 0, 90}), 16, 24);
    Bake({Making({.name = "house", .image = image, .pivot = {5.5f, 14}, .tappable = true}, "a"),
          Making({.name = "panel", .image = image, .border = {1, 2, 3, 4}}, "b")});

    // The panel has the same picture but a border, and keeps its full 20 x 20 untrimmed.
    EXPECT_THAT(ReadFile(_settings.output / "index.txt"),
                AllOf(HasSubstr("\npage atlas/a-0@2x.qoi 24 22 2\n"),
                      HasSubstr("\nsprite house 20 20 5.5 14 2 4 11 10 0 0 0 0 0 1 1 1 1 1 0 4 2 4 2 14 8 14 8 4\n"),
                      HasSubstr("\nsprite panel 20 20 0 0 0 0 20 20 1 2 3 4 2 1 1 3 1 1 0 0\n")));
}

TEST_F(BakerTest, TheBytesDoNotDependOnTheThreadsOrTheCache) {
    std::vector<Job> jobs;
    jobs.reserve(24);
    for (int i = 0; i < 24; ++i)
        jobs.push_back(Making({.name = "s" + std::to_string(i), .image = Speckled(20 + i % 2 * 10, 20, i)},
                              i % 3 == 0 ? "a" : "b"));
    const auto bakeAnew = [&](unsigned threads) {
        // Only the output goes, not the cache: the first call runs the jobs, the second takes
        // their results from the cache, and the third runs them again after the cache is removed.
        fs::remove_all(_settings.output);
        _settings.threads = threads;
        Bake(jobs);
        std::map<fs::path, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_settings.output))
            if (entry.is_regular_file())
                files[entry.path()] = ReadFile(entry.path());
        return files;
    };

    const auto alone = bakeAnew(1);
    // Guards against comparing two empty folders.
    EXPECT_GE(alone.size(), 3u);
    EXPECT_TRUE(bakeAnew(4) == alone) << "from the cache";
    fs::remove_all(_settings.cache);
    EXPECT_TRUE(bakeAnew(4) == alone);
}

TEST_F(BakerTest, OnlyWhatChangedRunsAgain) {
    std::vector jobs{Making({"a", Speckled(4, 4, 1)}), Making({"b", Speckled(4, 4, 2)}),
                     Making({"other", Speckled(4, 4, 3)}, "others")};
    // Uses the group \"things\" as a whole, though it reads only sprite \"a\" from it.
    jobs.push_back({"collage",
                    "collages",
                    "",
                    [this](Output& output, const SpriteLibrary& library) {
                        ++_runs;
                        output.sprites.push_back({"collage", library.at("a").image});
                    },
                    {"things"}});
    Bake(jobs);
    EXPECT_EQ(_runs, 4);

    // With the cache still there, the pages are written anew without running a job.
    fs::remove_all(_settings.output);
    const Bundle bundle = Bake(jobs);
    EXPECT_EQ(_runs, 0);
    EXPECT_TRUE(Stored(bundle, bundle.sprites[0], 2) == Speckled(4, 4, 1));

    // Edits \"b\". The collage does not read it, but runs again too because \"b\" belongs to the
    // group it depends on.
    jobs[1].input = "edited";
    Bake(jobs);
    EXPECT_EQ(_runs, 2) << "the job and the one that uses its group";

    Bake(jobs, "new code");
    EXPECT_EQ(_runs, 4);
}

TEST_F(BakerTest, TheOutputMirrorsTheContentAndSparesForeignFolders) {
    for (const char* file : {"text/en.txt", "old.toml", "art/kit.svg", "audio/music.toml"})
        WriteFile(_settings.content / file, file);
    Bake({Making({"gone", Speckled(4, 4, 1)})});
    fs::remove(_settings.content / "old.toml");
    WriteFile(_settings.content / "text/en.txt", "edited");
    Bake({});
    EXPECT_THAT(ListFiles(_settings.output), testing::ElementsAre(".baked", "index.txt", "text/en.txt"));
    EXPECT_EQ(ReadFile(_settings.output / "text/en.txt"), "edited");

    // The content folder holds files that no bake wrote, so baking into it has to be refused
    // before a source is lost.
    _settings.output = _settings.content;
    EXPECT_THROW(Bake({}), std::runtime_error);
    EXPECT_TRUE(fs::exists(_settings.content / "art/kit.svg"));
}

TEST_F(BakerTest, FaultyJobsFailTheBakeEveryTime) {
    const Job good = Making({"good", Image(2, 2)});
    const Job broken{"broken", "things", "",
                     [](Output&, const SpriteLibrary&) { throw std::runtime_error("no roof"); }};
    // The broken job comes twice because a failure must not be cached as a result. The tight one
    // is 4 x 4 art pixels, and borders of 2 + 2 leave nothing between them. The last two borrow a
    // working run function, so that only their dependencies are at fault.
    const std::pair<Job, std::string> cases[] = {
        {broken, "broken: no roof"},
        {broken, "broken: no roof"},
        {Making({"odd", Image(3, 2)}), "'odd' cannot be 3 x 2"},
        {Making({.name = "tight", .image = Image(8, 8), .border = {2, 0, 2, 0}}), "no middle"},
        {Making({"good", Image(2, 2)}, "others"), "'good' is used twice"},
        {{"lost", "others", "", good.run, {"nowhere"}}, "'nowhere', which no job makes"},
        {{"selfish", "things", "", good.run, {"things"}}, "circle"},
    };
    for (const auto& entry : cases)
        EXPECT_THAT([&] { Bake({good, entry.first}); }, ThrowsMessage<std::runtime_error>(HasSubstr(entry.second)));
}

TEST_F(BakerTest, FaultySourcesAreNamedByFileAndLine) {
    struct Case {
        std::string file, text, message;
    };
    const Case cases[] = {
        {"art/a.svg", "<svg>\n<g id='a'>\n</svg>", "content/art/a.svg:3: "},
        {"art/a.svg", "<svg>\n<g id='a'/>\n<g id='a'/></svg>", "a.svg:3: the id 'a' is empty or used twice"},
        {"art/a.svg", "<svg>\n<symbol id='a/b' viewBox='0 0 2 2'><use href='#c'/></symbol></svg>",
         "a.svg:2: nothing has the id 'c'"},
        {"audio/a.toml", "[A]\nlayers = [{ play = 'kazoo' }]", "a.toml:2: there is no instrument 'kazoo'"},
        {"audio/a.toml", "[A]\nlayers = [{ play = 'bell', notes = 'C4 H4' }]", "a.toml:2: 'H4' is not a pitch"},
        {"audio/a.toml", "[A]\nbar = 4\nlayers = [{ play = 'bell', notes = 'C4:3 |' }]", "a.toml:3: a bar line"},
        {"audio/a.toml", "[A]\nreverbb = 1", "a.toml:2: unknown key 'reverbb'"},
    };
    for (const Case& entry : cases) {
        // Otherwise the faulty file of an earlier case could complain first.
        fs::remove_all(_settings.content);
        // Defines the bell, so that the cases that play it get as far as their own mistake, while
        // 'kazoo' stays unknown.
        WriteFile(_settings.content / "audio/instruments.toml", "bell = {}");
        WriteFile(_settings.content / entry.file, entry.text);
        const Source source{"", entry.file.starts_with("art") ? Art::Plan : Audio::Plan};
        // Run() is not called: the constructor alone has to report these.
        EXPECT_THAT([&] { Baker(_settings, {source}); }, ThrowsMessage<std::runtime_error>(HasSubstr(entry.message)));
    }
}

TEST_F(BakerTest, ASheetSetsEachBuildingsLooksSideBySideAfterItInOrder) {
    // The looks are baked in a group of their own, which the bundle lists before the building's, and together they are
    // wider than a sheet at its least.
    const auto solid = [](Pixel colour) { return Image(1000, 100, colour); };
    const Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    // The looks are given in reverse, so the order on the sheet cannot simply be that of the jobs.
    const Bundle bundle = Bake({Making({"buildings/Tower/look3", solid(white)}, "a-looks"),
                                Making({"buildings/Tower/look2", solid(blue)}, "a-looks"),
                                Making({"buildings/Tower/look1", solid(green)}, "a-looks"),
                                Making({"buildings/Tower", solid(red)}, "b")});

    const std::string png = DrawSheet(bundle, _settings.output, {.prefixes = {"buildings/"}});
    std::string_view unread = png;
    // Cairo asks for the PNG piece by piece; the view that the closure points to shrinks by what
    // was handed over.
    const auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto& rest = *static_cast<std::string_view*>(closure);
        if (rest.size() < length)
            return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, rest.data(), length);
        rest.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> sheet(
        cairo_image_surface_create_from_png_stream(read, &unread), cairo_surface_destroy);
    ASSERT_EQ(cairo_surface_status(sheet.get()), CAIRO_STATUS_SUCCESS);
    const auto at = [&](int x, int y) {
        // The stride is in bytes and may exceed four times the width, so rows are found by it and
        // only then read as 32-bit words with red in bits 16 to 23.
        const auto* row = cairo_image_surface_get_data(sheet.get()) + y * cairo_image_surface_get_stride(sheet.get());
        const std::uint32_t word = reinterpret_cast<const std::uint32_t*>(row)[x];
        return Pixel{static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                     static_cast<std::uint8_t>(word), 255};
    };
    // Each picture is 500 wide at one pixel to the art pixel, with 10 between.
    ASSERT_GE(cairo_image_surface_get_width(sheet.get()), 2050);
    // With a margin of 10, the first picture's middle is at 10 + 250 = 260 and the next ones
    // follow every 510; y = 35 is halfway down their height of 50.
    for (int index = 0; const Pixel colour : {red, green, blue, white})
        EXPECT_EQ(at(260 + 510 * index++, 35), colour);
}

} // namespace
} // namespace Bake
