#pragma once

#include "support/HeadlessEngine.h"

namespace Bench {

/// A static one of these adds a group of measurements. Each group gets an engine and a process of its own.
struct Group {
    Group(std::string_view name, void (*measure)(Support::HeadlessEngine&));
};

/// Prints the line "name value unit".
void Report(std::string_view name, double value, std::string_view unit);

/// How long each of several calls took.
class Timings {
public:
    Timings(int count, const Action& call);
    explicit Timings(std::vector<double> milliseconds);

    /// In milliseconds.
    double Percentile(double percent) const;
    double Median() const { return Percentile(50); }

private:
    std::vector<double> _sorted;
};

/// Milliseconds since `start`.
double Since(std::chrono::steady_clock::time_point start);

/// The path of the bench's own program, for measurements that need a fresh process.
const std::filesystem::path& Program();

} // namespace Bench
