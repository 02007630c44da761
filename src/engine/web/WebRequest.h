#pragma once

#include "engine/routines/YieldInstruction.h"
#include "platform/Http.h"

namespace Engine {

/// An HTTP request that a routine can wait for. Letting go of it cancels it.
///
///     const auto request = WebRequest::Send(HttpRequest::Get(url));
///     co_yield request;
///     if (request->Response().IsSuccess()) ...
class WebRequest final : public AsyncOperation {
public:
    static std::shared_ptr<WebRequest> Send(Platform::HttpRequest request) {
        return std::make_shared<WebRequest>(std::move(request));
    }
    explicit WebRequest(Platform::HttpRequest request);

    bool IsDone() const override { return _transfer->response.has_value(); }
    /// Throws until it is done.
    const Platform::HttpResponse& Response() const { return _transfer->response.value(); }
    std::size_t UploadedBytes() const { return _uploadedBytes; }

private:
    std::size_t _uploadedBytes;
    std::unique_ptr<Platform::HttpTransfer> _transfer;
};

} // namespace Engine
