#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PluginBreadcrumbTool {

/// One call into a plug-in. Times are on the trail's clock.
class PluginBreadcrumb {
public:
    PluginBreadcrumb(std::string name, double startTime) : _name(std::move(name)), _startTime(startTime) {}

    const std::string& Name() const { return _name; }
    double StartTimeSinceStartup() const { return _startTime; }
    /// -1 until the call has returned.
    double CompleteTimeSinceStartup() const { return _completeTime; }
    bool IsComplete() const { return _completeTime >= 0; }
    const std::map<std::string, std::string>& Metadata() const { return _metadata; }

    /// Only the first call counts.
    void Complete();
    void AddMetadata(const std::string& key, std::string value) { _metadata[key] = std::move(value); }

private:
    static constexpr double Unfinished = -1;

    std::string _name;
    double _startTime;
    std::atomic<double> _completeTime = Unfinished;
    std::map<std::string, std::string> _metadata;
};

/// The latest calls into plug-ins, kept so that those that never returned can be found. For any thread.
namespace PluginBreadcrumbs {

/// A full trail makes room by dropping its oldest completed call, or else its oldest.
std::shared_ptr<PluginBreadcrumb> AddBreadcrumb(std::string name);
/// Oldest first.
std::vector<std::shared_ptr<PluginBreadcrumb>> GetBreadcrumbs();
/// Seconds by the device's date since the trail was first used.
double RealTimeSinceStartup();

/// Makes the call under a breadcrumb, which stays incomplete if it throws.
template <class Call>
auto Trace(std::string name, Call call) {
    const std::shared_ptr<PluginBreadcrumb> breadcrumb = AddBreadcrumb(std::move(name));
    if constexpr (std::is_void_v<decltype(call())>) {
        call();
        breadcrumb->Complete();
    } else {
        auto result = call();
        breadcrumb->Complete();
        return result;
    }
}

} // namespace PluginBreadcrumbs
} // namespace PluginBreadcrumbTool
