/*
 * Runs the cross promotion library against a loopback server and a device whose installed apps the
 * test chooses. A test builds JSON with Game, AdOf and Rules, puts it in `rules`, then calls Start
 * and after it AwaitRules. The server reads `rules` at each request, so a test can change the
 * answer between downloads. Ads and AwaitRules go through `api`, which is empty until Start has
 * run.
 */
#pragma once

#include "packages/cross_promo/CrossPromoAPI.h"
#include "packages/cross_promo/CrossPromoStatistics.h"
#include "platform/Images.h"
#include "platform/stand_ins/LocalInstallation.h"
#include "support/ServerTest.h"

#include <set>

namespace Support {

/// A device on which some of the promoted games are installed already.
class DeviceWithApps final : public Platform::LocalInstallation {
public:
    // The match is exact: the game from Game(3) counts as installed once "net.orvane.game3" is in
    // the set.
    bool HasOtherApp(const std::string& package) override { return installed.contains(package); }

    std::set<std::string> installed;
};

/// The library against a loopback service that answers with `rules` and serves every picture that they name.
class CrossPromoTest : public ServerTest {
protected:
    static constexpr std::string_view AppId = "net.orvane.calvoria";

    CrossPromoTest() {
        Configure(fmt::format("[services]\ncross_promo = '{}'\n", server.Url()));
        server.On("/", [this](const LoopbackServer::Request&) { return Reply::Ok(rules); });
        server.On("/art/wide.png", Reply::Ok(Picture({300, 100})));
        server.On("/art/square.png", Reply::Ok(Picture({64, 64})));
        server.On("/art/other.jpg", Reply::Ok(Picture({128, 64})));
    }

    static std::string Picture(Platform::PixelSize size) {
        return Platform::Get<Platform::Images>().EncodePng(Platform::Bitmap(size, 0xff3366cc));
    }

    /// A game of id `id` with the app id "net.orvane.game<id>".
    std::string Game(int id, std::string_view extra = {}, std::string page = {}) {
        // Doubled braces are literal ones to fmt. `extra` lands right before the closing brace, so
        // it has to bring its own leading comma.
        return fmt::format(R"({{"id": {0}, "name": "Game {0}", "app_id": "net.orvane.game{0}",
                              "download_url": "{2}"{1}}})",
                           id, extra, page.empty() ? fmt::format("https://store.example/game{}", id) : page);
    }
    std::string AdOf(int id, int game, std::string_view asset, int weight = 1, std::string_view extra = {}) {
        // `asset` is a path on the loopback server, such as "/art/wide.png", and becomes a full
        // address here.
        return fmt::format(R"({{"id": {}, "game": {}, "weight": {}, "asset": "{}"{}}})", id, game, weight,
                           server.Url(std::string(asset)), extra);
    }
    std::string Rules(std::string_view games, std::string_view interstitials, std::string_view banners = "",
                      std::string_view icons = "", std::string_view more = "") {
        // Each list is passed as comma-separated objects without brackets. `more` follows the
        // "ads" object inside "rules", so it too starts with a comma.
        return fmt::format(R"({{"version": "1", "rules": {{"version": "0.2", "uuid": "r1", "games": [{}],
                              "ads": {{"interstitial": [{}], "banner": [{}], "icon": [{}]}}{}}}}})",
                           games, interstitials, banners, icons, more);
    }

    CrossPromo::CrossPromoAPI&
    Start(CrossPromo::CrossPromoConfig config = {
              .AppId = std::string(AppId), .EnableInterstitials = true, .EnableBanners = true, .EnableIcons = true}) {
        api = CrossPromo::CrossPromoAPI::Create(config);
        return *api;
    }
    /// Until the rules have come and their pictures are in.
    void AwaitRules() {
        bool downloaded = false;
        // A completion raised before this subscription goes unnoticed, so call this soon after
        // Start.
        api->DownloadRoutineCompletedEvent +=
            [&downloaded](const std::vector<CrossPromo::AdType>&) { downloaded = true; };
        EXPECT_TRUE(WaitUntil([&] { return downloaded; }, 30));
    }
    CrossPromo::CrossPromoAds& Ads() const { return *api->Behaviour()->Ads(); }
    Platform::Path Cached(std::string_view name) const { return CrossPromo::CrossPromoConstants::CacheDir() / name; }

    // Installed while the members are initialised, hence before the constructor's body and before
    // a test can create the library.
    DeviceWithApps& device = Platform::Install<Platform::Installation, DeviceWithApps>();
    std::string rules;
    std::unique_ptr<CrossPromo::CrossPromoAPI> api;
};

} // namespace Support
