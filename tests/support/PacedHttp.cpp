/*
 * Keeps each request from Send until the next Poll, which then carries out the real exchange while
 * the fake clock stands still.
 */
#include "support/PacedHttp.h"

#include "platform/Clocks.h"
#include "platform/Services.h"
#include "support/LoopbackServer.h"

#include <thread>

namespace Support {

using namespace Platform;

std::unique_ptr<HttpTransfer> PacedHttp::Send(HttpRequest request) {
    sent.push_back(request);
    auto transfer = std::make_unique<Transfer>();
    transfer->deadline = Get<Clocks>().RealSeconds() + request.timeoutSeconds;
    transfer->request = std::move(request);
    _underWay.emplace_back(*transfer);
    return transfer;
}

void PacedHttp::Poll() {
    // A null handle means that the caller has let go of its transfer, which the list does not own.
    _underWay.remove_if([](const Handle<Transfer>& transfer) { return !transfer || transfer->response; });
    for (const Handle<Transfer>& transfer : _underWay) {
        if (!transfer->real)
            Exchange(*transfer);
        // Only silence leaves the response empty after Exchange, so an answered request cannot
        // time out here.
        if (!transfer->response && Get<Clocks>().RealSeconds() >= transfer->deadline) {
            transfer->real.reset();
            transfer->response = {.error = "Timeout was reached"};
        }
    }
}

void PacedHttp::Exchange(Transfer& transfer) {
    // Read before sending, so that a silence that falls during the exchange shows as a change.
    const int silences = LoopbackServer::SilencesSoFar();
    // The request's own limit is for the fake clock; this one only keeps a test from hanging.
    transfer.request.timeoutSeconds = 60;
    transfer.real = _real.Send(transfer.request);
    for (_real.Poll(); !transfer.real->response && LoopbackServer::SilencesSoFar() == silences; _real.Poll())
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    transfer.response = transfer.real->response;
}

} // namespace Support
