#pragma once

#include <filesystem>
#include <string_view>

/// How long a new process of the game takes to draw its first frame, on a given data folder.
namespace Bench::FirstFrame {

/// The bench's own option for the process that is measured.
constexpr std::string_view Option = "--first-frame";

/// In that process: starts the game, draws one frame, and prints the steady clock's time then, in nanoseconds.
int Run(std::string_view dataFolder);

/// Starts such a process and gives the milliseconds from just before it began to its first frame.
double Measure(const std::filesystem::path& dataFolder);

} // namespace Bench::FirstFrame
