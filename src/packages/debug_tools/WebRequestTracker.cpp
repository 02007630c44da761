/*
 * Keeps running totals of web traffic for each context string. Track adds one finished request to
 * the entry of its context, and TrackedData hands out the same map for reading, so a reader sees
 * later additions too.
 */
#include "packages/debug_tools/WebRequestTracker.h"

#include "base/Immortal.h"
#include "base/text/Format.h"
#include "engine/web/WebRequest.h"

namespace DebugTools::WebRequestTracker {
namespace {

OrderedMap<std::string, WebRequestData>& Tallies() {
    static Immortal<OrderedMap<std::string, WebRequestData>> tallies;
    return *tallies;
}

} // namespace

std::string WebRequestData::FormatBytes(std::uint64_t bytes) {
    constexpr std::pair<const char*, std::uint64_t> Units[]{{"GB", 1 << 30}, {"MB", 1 << 20}, {"KB", 1 << 10}};
    // The largest unit comes first and the first that fits wins. The choice is made before
    // rounding: 1048575 bytes fall short of a MB and show as 1024 KB.
    for (const auto& [unit, size] : Units)
        if (bytes >= size)
            return Text::Format("{0:N0} {1} ({2} bytes)", Decimal(bytes) / size, unit, bytes);
    return Text::Format("{0} bytes", bytes);
}

void Track(std::string_view context, const Engine::WebRequest& request) {
    const std::size_t downloaded = request.Response().body.size();
    WebRequestData& data = Tallies()[context];
    ++data.Count;
    data.TotalBytesUploaded += request.UploadedBytes();
    data.TotalBytesDownloaded += downloaded;
}

const OrderedMap<std::string, WebRequestData>& TrackedData() {
    return Tallies();
}

} // namespace DebugTools::WebRequestTracker
