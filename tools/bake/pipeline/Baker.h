#pragma once

#include "bake/pipeline/Cache.h"
#include "bake/pipeline/Sources.h"

namespace Bake {

struct Settings {
    std::filesystem::path content;
    std::filesystem::path output;
    std::filesystem::path cache;
    unsigned threads = 1;
    /// Prints each job that runs, with the time that it took.
    bool verbose = false;
};

/// Brings the output folder up to date with the content, doing only the work whose results are not in the cache.
class Baker {
public:
    /// Plans the sources' jobs. Throws if the content is faulty.
    Baker(Settings settings, const std::vector<Source>& sources);

    /// Describes what the output folder then holds. Throws, with the reasons of all that failed, if any job does.
    Bundle Run() const;

private:
    struct Task {
        Job job;
        std::string codeHash;
        std::string key;
    };

    struct Group {
        std::vector<Task> tasks;
        /// Covers what the group's jobs make.
        std::string key;
        /// Covers how that is packed, too.
        std::string bundleKey;
        /// A group is made after those that it uses, which have lower stages.
        int stage = 0;
    };

    const Group& Resolve(const std::string& name, std::size_t depth);
    void RunJobs(int stage) const;
    void RunTask(const Task& task) const;
    Output Collect(const Group& group) const;
    void PackGroups() const;
    Bundle Publish() const;

    Settings _settings;
    Cache _cache;
    std::map<std::string, Group> _groups;
    int _lastStage = 0;
};

} // namespace Bake
