#pragma once

#include "platform/Http.h"

namespace Platform {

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
