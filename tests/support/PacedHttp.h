#pragma once

#include "base/Handle.h"
#include "platform/desktop/CurlHttp.h"

#include <list>

namespace Support {

/// Real HTTP at the pace of a fake clock, so that a run does not depend on how busy the machine is: every request is
/// answered in the next frame, unless a loopback server keeps silent, in which case it times out by that clock.
class PacedHttp final : public Platform::Http {
public:
    std::unique_ptr<Platform::HttpTransfer> Send(Platform::HttpRequest request) override;
    void Poll() override;

    /// Every request so far, wherever it went.
    std::vector<Platform::HttpRequest> sent;

private:
    struct Transfer final : Platform::HttpTransfer, Tracked {
        Platform::HttpRequest request;
        double deadline = 0;
        std::unique_ptr<Platform::HttpTransfer> real;
    };

    void Exchange(Transfer& transfer);

    Platform::CurlHttp _real;
    std::list<Handle<Transfer>> _underWay;
};

} // namespace Support
