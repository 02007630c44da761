#pragma once

#include "platform/Settings.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Support {

/// Settings under which every service is that server.
inline std::string SettingsFor(const LoopbackServer& server) {
    return fmt::format("[services]\ngame_server = '{0}'\nanalytics = '{0}'\nconsent = '{0}consent'\ntime = '{0}'\n",
                       server.Url());
}

/// The requests for one page, oldest first.
inline std::vector<LoopbackServer::Request> RequestsFor(const LoopbackServer& server, std::string_view path) {
    std::vector<LoopbackServer::Request> requests = server.Requests();
    std::erase_if(requests, [&](const auto& request) { return request.path != path; });
    return requests;
}

/// A test whose services are all one loopback server.
class ServerTest : public EngineTest {
protected:
    using Reply = LoopbackServer::Reply;

    ServerTest() { Configure(SettingsFor(server)); }

    void Configure(std::string_view settings) {
        files.Write(files.DataFolder() / "settings.toml", settings);
        Platform::Install<Platform::Settings>();
    }

    std::vector<LoopbackServer::Request> Requests(std::string_view path) const { return RequestsFor(server, path); }

    /// Runs frames until the next request for that page has come, and gives the whole seconds that took.
    long SecondsUntilRequest(std::string_view path, double timeout = 3600) {
        const double start = clocks.RealSeconds();
        std::size_t seen = http.sent.size();
        const auto isSent = [&] {
            return std::any_of(http.sent.begin() + static_cast<long>(std::exchange(seen, http.sent.size())),
                               http.sent.end(), [&](const auto& request) { return request.url.ends_with(path); });
        };
        EXPECT_TRUE(WaitUntil(isSent, timeout)) << "No request for " << path;
        Step();
        return std::lround(clocks.RealSeconds() - start);
    }

    LoopbackServer server;
};

} // namespace Support
