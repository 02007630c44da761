#pragma once

#include "base/OrderedMap.h"

namespace Engine {
class WebRequest;
}

/// A tally of web traffic by whoever caused it. Main thread only.
namespace DebugTools::WebRequestTracker {

struct WebRequestData {
    /// As "512 bytes" or "2 KB (1536 bytes)".
    static std::string FormatBytes(std::uint64_t bytes);

    std::string FormattedBytesUploaded() const { return FormatBytes(TotalBytesUploaded); }
    std::string FormattedBytesDownloaded() const { return FormatBytes(TotalBytesDownloaded); }

    int Count = 0;
    std::uint64_t TotalBytesUploaded = 0;
    std::uint64_t TotalBytesDownloaded = 0;
};

/// For a request that is done.
void Track(std::string_view context, const Engine::WebRequest& request);
const OrderedMap<std::string, WebRequestData>& TrackedData();

} // namespace DebugTools::WebRequestTracker
