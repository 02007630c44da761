/*
 * Plans jobs into groups, runs those whose results the cache lacks, packs each group into a bundle
 * and publishes the bundles beside the plain data files. The constructor fixes all keys and
 * stages, and nothing changes them afterwards, so the worker threads read the groups without a
 * lock. Jobs, packing and publishing hand their results on through the cache, so each stage must
 * end before the next begins, and the last before packing.
 */
#include "bake/pipeline/Baker.h"

#include "bake/core/Files.h"
#include "bake/pipeline/OutputFolder.h"
#include "bake/pipeline/Packer.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace Bake {
namespace {

struct Work {
    std::string name;
    std::function<void()> run;
};

/// Does all the work, side by side, and then throws the reasons of whatever failed.
void DoAll(const std::vector<Work>& work, unsigned threads) {
    // One slot for each piece of work, so threads note their failures without a lock.
    std::vector<std::string> failures(work.size());
    std::atomic<std::size_t> next = 0;
    const auto serve = [&] {
        // The atomic counter gives each index to one thread; a thread ends when it draws one past
        // the last.
        for (std::size_t index = next++; index < work.size(); index = next++) {
            try {
                work[index].run();
            } catch (const std::exception& error) {
                failures[index] = fmt::format("{}: {}", work[index].name, error.what());
            }
        }
    };
    std::vector<std::jthread> workers;
    // 8 threads for 3 pieces of work start 3, 0 threads count as 1, and no work starts none.
    while (workers.size() < std::min<std::size_t>(std::max(threads, 1U), work.size()))
        workers.emplace_back(serve);
    // Destroying the threads joins them, so the failures are complete before they are read.
    workers.clear();

    std::erase(failures, "");
    if (!failures.empty())
        throw std::runtime_error(fmt::format("{}", fmt::join(failures, "\n")));
}

void Check(const Sprite& sprite) {
    const int width = sprite.image.Width();
    const int height = sprite.image.Height();
    const int density = sprite.density;
    if (density < 1 || density > 2 || width == 0 || height == 0 || width % density != 0 || height % density != 0)
        throw std::runtime_error(
            fmt::format("'{}' cannot be {} x {} pixels at density {}", sprite.name, width, height, density));
    // Borders count art pixels and must leave at least one between them: 20 pixels at density 2
    // make 10, so 4 + 5 passes and 5 + 5 throws.
    const Border& border = sprite.border;
    if (border.left + border.right >= width / density || border.top + border.bottom >= height / density)
        throw std::runtime_error(fmt::format("the border of '{}' leaves no middle to stretch", sprite.name));
}

bool IsData(const std::filesystem::path& file) {
    return file.extension() != ".svg" && *file.begin() != "audio";
}

} // namespace

// The cache's path is read from the member, since the parameter has been moved from by then;
// `_settings` must stay declared before `_cache`.
Baker::Baker(Settings settings, const std::vector<Source>& sources)
    : _settings(std::move(settings)), _cache(_settings.cache) {
    for (const Source& source : sources) {
        Planner planner(_settings.content);
        source.plan(planner);
        for (Job& job : planner.TakeJobs()) {
            Group& group = _groups[job.group];
            group.tasks.push_back({std::move(job), source.codeHash});
        }
    }
    // Waits until all sources are planned, since a job may use a group that a later source makes.
    for (const auto& [name, group] : _groups)
        _lastStage = std::max(_lastStage, Resolve(name, 0).stage);
}

Bundle Baker::Run() const {
    for (int stage = 0; stage <= _lastStage; ++stage)
        RunJobs(stage);
    PackGroups();
    return Publish();
}

// Resolves the used groups first, because their keys enter this group's own; a change thus reaches
// whatever builds on it.
const Baker::Group& Baker::Resolve(const std::string& name, std::size_t depth) {
    if (!_groups.contains(name))
        throw std::runtime_error(fmt::format("a job uses the group '{}', which no job makes", name));
    // A chain without repeats visits each group once at most, so a depth beyond their number
    // proves a circle.
    if (depth > _groups.size())
        throw std::runtime_error(fmt::format("the group '{}' is part of a circle of uses", name));
    Group& group = _groups.at(name);
    if (!group.key.empty())
        return group;

    std::vector<std::string_view> taskKeys;
    for (Task& task : group.tasks) {
        std::vector<std::string_view> inputs{task.codeHash, task.job.name, task.job.input};
        for (const std::string& usedName : task.job.uses) {
            const Group& used = Resolve(usedName, depth + 1);
            inputs.push_back(used.key);
            // One above the highest stage used: using groups of stages 0 and 2 gives 3.
            group.stage = std::max(group.stage, used.stage + 1);
        }
        task.key = CacheKey(inputs);
        taskKeys.push_back(task.key);
    }
    group.key = CacheKey(taskKeys);
    // The pipeline's hash enters here and not in the task keys, so a change to it alone repacks
    // groups without running their jobs.
    group.bundleKey = CacheKey({PipelineCodeHash(), name, group.key});
    return group;
}

void Baker::RunJobs(int stage) const {
    std::vector<Work> work;
    // Groups of one stage cannot use each other, so their jobs may run side by side.
    for (const auto& [name, group] : _groups)
        if (group.stage == stage && !_cache.Has(group.bundleKey))
            for (const Task& task : group.tasks)
                work.push_back({task.job.name, [this, &task] { RunTask(task); }});
    DoAll(work, _settings.threads);
}

void Baker::RunTask(const Task& task) const {
    // Asked as late as possible, since another process may be working through the same jobs.
    if (_cache.Has(task.key))
        return;
    const auto start = std::chrono::steady_clock::now();
    SpriteLibrary library;
    for (const std::string& used : task.job.uses)
        for (Sprite& sprite : Collect(_groups.at(used)).sprites)
            library.emplace(std::string(sprite.name), std::move(sprite));

    Output output;
    task.job.run(output, library);
    // Checked before storing, so a faulty sprite never enters the cache and its job runs again
    // next time.
    std::ranges::for_each(output.sprites, Check);
    _cache.Store(task.key, output);
    if (_settings.verbose) {
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        fmt::print("{:6.2f} s  {}\n", taken.count(), task.job.name);
    }
}

Output Baker::Collect(const Group& group) const {
    Output all;
    // Follows the planned order, so the result does not depend on which job finished first.
    for (const Task& task : group.tasks) {
        Output output = _cache.LoadOutput(task.key);
        std::ranges::move(output.sprites, std::back_inserter(all.sprites));
        std::ranges::move(output.sounds, std::back_inserter(all.sounds));
        std::ranges::move(output.files, std::back_inserter(all.files));
    }
    return all;
}

void Baker::PackGroups() const {
    const auto pack = [this](const std::string& name) {
        const Group& group = _groups.at(name);
        const auto keep = [&](const std::string& file, std::string_view bytes) {
            WriteFile(_cache.BundleFile(group.bundleKey, file), bytes);
        };
        // Stored after its files, so whoever finds a bundle finds them too.
        _cache.Store(group.bundleKey, Pack(name, Collect(group), keep));
    };
    std::vector<Work> work;
    for (const auto& [name, group] : _groups)
        if (!_cache.Has(group.bundleKey))
            work.push_back({name, std::bind_front(pack, name)});
    DoAll(work, _settings.threads);
}

Bundle Baker::Publish() const {
    OutputFolder folder(_settings.output);
    Bundle all;
    for (const auto& [name, group] : _groups) {
        const Bundle bundle = _cache.LoadBundle(group.bundleKey);
        for (const std::string& file : bundle.Files())
            folder.Link(file, _cache.BundleFile(group.bundleKey, file));
        all.Append(bundle);
    }
    for (const auto& file : ListFiles(_settings.content))
        if (IsData(file))
            folder.Write(file, ReadFile(_settings.content / file));
    // `Index` checks the names across all groups and throws before anything is written here or
    // `RemoveOthers` is reached.
    folder.Write("index.txt", all.Index());
    folder.RemoveOthers();
    return all;
}

} // namespace Bake
