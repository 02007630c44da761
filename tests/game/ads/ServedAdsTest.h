#pragma once

#include "game/ads/AdsTest.h"
#include "game/online/KVBWebService.h"
#include "platform/Settings.h"
#include "support/LoopbackServer.h"

/// An `AdsTest` whose game server sets the ads' limits, and whose interstitial unit is in use.
class ServedAdsTest : public AdsTest {
protected:
    explicit ServedAdsTest(std::string limits = {}) {
        files.Write(files.DataFolder() / "settings.toml",
                    fmt::format("[services]\ngame_server = '{}'\n[ads]\ninterstitial_unit = 'calvoria/interstitial'\n",
                                server.Url()));
        Platform::Install<Platform::Settings>();
        Serve(std::move(limits));
    }

    /// What the next pulls reply, one line for each property.
    void Serve(std::string limits) { server.On("/wexa/userprops.php", Support::LoopbackServer::Reply::Ok(limits)); }

    /// Until the next pull has been applied.
    bool AwaitPull() {
        bool pulled = false;
        const Subscription subscription =
            KVBWebService::Instance()->PullRequestCompleted.Subscribe([&] { pulled = true; });
        return WaitUntil([&] { return pulled; }, 120);
    }

    Support::LoopbackServer server;
};
