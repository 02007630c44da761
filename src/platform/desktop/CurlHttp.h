#pragma once

#include "platform/Http.h"

#include <functional>

namespace Platform {

/// Whether a redirect may take `request` from the address that it has reached on to `to`. It may always stay on one
/// scheme, host and port; it may never go from https to http, nor to anything but http and https.
bool MayFollowRedirect(const HttpRequest& request, std::string_view from, std::string_view to);

/// Seconds that only ever go forward, from an unknown start.
double SteadySeconds();

/// HTTP on libcurl, which is not even started before the first request.
class CurlHttp final : public Http {
public:
    /// A request's time-out runs by `seconds` across its redirects and the frames between them; within one hop curl
    /// also keeps to what is left of it, by its own clock.
    explicit CurlHttp(std::function<double()> seconds = SteadySeconds) : _seconds(std::move(seconds)) {}

    std::unique_ptr<HttpTransfer> Send(HttpRequest request) override;
    void Poll() override;

private:
    std::function<double()> _seconds;
    /// A CURLM, shared with the transfers since they may outlive this.
    std::shared_ptr<void> _multi;
};

} // namespace Platform
