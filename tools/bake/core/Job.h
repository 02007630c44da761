#pragma once

#include "bake/core/Image.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// A place on a sprite, in art pixels from the top left corner of its untrimmed picture, y down.
struct Point {
    float x = 0, y = 0;
};

/// The margins of a nine-slice sprite that do not stretch, in art pixels.
struct Border {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Border&) const = default;
};

/// A picture as a job makes it. The baker trims it, derives the lower density and packs it.
struct Sprite {
    /// What the game asks for, such as "buildings/bakery". Unique, and without spaces.
    std::string name;
    /// `density` pixels to the art pixel, so at density 2 its width and height are even.
    Image image;
    /// 2, or 1 for a soft or huge picture that gains nothing from more.
    int density = 2;
    Point pivot;
    Border border;
    /// Asks for a tap outline, traced around the pixels that are nearly opaque: shadows do not count.
    bool tappable = false;
};

/// A sound at `SampleRate`, with the channels' samples interleaved.
struct Sound {
    static constexpr int SampleRate = 44100;

    std::string name;
    int channels = 1;
    std::vector<std::int16_t> samples;
};

/// A file that the game reads as it is, such as the layout of the sprites made with it.
struct DataFile {
    /// Below the output folder.
    std::string path;
    std::string bytes;
};

/// What a job makes.
struct Output {
    std::vector<Sprite> sprites;
    std::vector<Sound> sounds;
    std::vector<DataFile> files;
};

/// The sprites of the groups that a job uses, by name, as their jobs made them.
using SpriteLibrary = std::map<std::string, Sprite, std::less<>>;

/// One piece of work whose result is cached. Jobs run side by side, so they share nothing that changes.
struct Job {
    /// Names the job in messages.
    std::string name;
    /// Sprites that are shown together share a group, and so their atlas pages. Usable as a file name.
    std::string group;
    /// Everything but code that the result depends on, usually source text. The job runs again only when this changes.
    std::string input;
    /// Does the work. An exception fails the bake, and its text is shown.
    std::function<void(Output&, const SpriteLibrary&)> run;
    /// For a job that composes pictures out of other jobs' sprites: the groups that its library holds.
    std::vector<std::string> uses;
};

/// What a source's `Plan` function reads content through and adds its jobs to.
class Planner {
public:
    explicit Planner(std::filesystem::path content) : _content(std::move(content)) {}

    /// The files below a folder of the content with an extension such as ".toml": sorted, relative to the content.
    std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension) const;
    /// The text of a file of the content. Throws if there is none.
    std::string Read(const std::filesystem::path& file) const;

    void Add(Job job) { _jobs.push_back(std::move(job)); }
    std::vector<Job> TakeJobs() { return std::move(_jobs); }

private:
    std::filesystem::path _content;
    std::vector<Job> _jobs;
};

} // namespace Bake
