/*
 * Holds one trail of at most 25 breadcrumbs for the whole process, guarded by a mutex. The trail
 * and the caller share each breadcrumb, so a caller can still complete one that has been dropped.
 */
#include "packages/breadcrumbs/PluginBreadcrumbs.h"

#include "platform/Clocks.h"
#include "platform/Services.h"

namespace PluginBreadcrumbTool {
namespace {

constexpr std::size_t TrailLength = 25;

std::mutex trailMutex;
std::vector<std::shared_ptr<PluginBreadcrumb>> trail;

} // namespace

void PluginBreadcrumb::Complete() {
    if (_completeTime == Unfinished)
        _completeTime = PluginBreadcrumbs::RealTimeSinceStartup();
}

std::shared_ptr<PluginBreadcrumb> PluginBreadcrumbs::AddBreadcrumb(std::string name) {
    const std::scoped_lock lock(trailMutex);
    trail.push_back(std::make_shared<PluginBreadcrumb>(std::move(name), RealTimeSinceStartup()));
    if (trail.size() > TrailLength) {
        // The 26th entry is the new one, last and still incomplete, so neither choice can drop it.
        const auto completed = std::ranges::find_if(trail, &PluginBreadcrumb::IsComplete);
        trail.erase(completed != trail.end() ? completed : trail.begin());
    }
    return trail.back();
}

std::vector<std::shared_ptr<PluginBreadcrumb>> PluginBreadcrumbs::GetBreadcrumbs() {
    const std::scoped_lock lock(trailMutex);
    return trail;
}

double PluginBreadcrumbs::RealTimeSinceStartup() {
    // Read before the start is set from it, so the first reading is exactly 0 and not slightly
    // below.
    const DateTime now = Platform::Get<Platform::Clocks>().UtcNow();
    static const DateTime start = now;
    return (now - start).TotalSeconds();
}

} // namespace PluginBreadcrumbTool
