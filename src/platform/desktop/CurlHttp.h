#pragma once

#include "platform/Http.h"

namespace Platform {

/// Whether a redirect may take `request` from the address that it has reached on to `to`. It may always stay on one
/// scheme, host and port; it may never go from https to http, nor to anything but http and https.
bool MayFollowRedirect(const HttpRequest& request, std::string_view from, std::string_view to);

/// HTTP on libcurl, which is not even started before the first request.
class CurlHttp final : public Http {
public:
    std::unique_ptr<HttpTransfer> Send(HttpRequest request) override;
    void Poll() override;

private:
    /// A CURLM, shared with the transfers since they may outlive this.
    std::shared_ptr<void> _multi;
};

} // namespace Platform
