/*
 * Checks that asking an ad for its adapter and source names survives an ad that throws: the caller
 * gets a fallback name and the log gets the reason.
 */
#include "base/Errors.h"
#include "game/ads/network/AdMobUtilities.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

/// An ad whose network cannot say where it came from.
class SilentAd final : public Platform::AdNetwork::Ad {
public:
    void Subscribe(Platform::AdNetwork::Events) override {}
    bool CanShow() const override { return true; }
    void Show(std::function<void()>) override {}
    std::string AdapterClassName() const override { throw Error("no response yet"); }
    std::string AdSourceName() const override { throw Error("no response yet"); }
    void Destroy() override {}
};

TEST(AdMobUtilities, WhatTheNetworkCannotTellIsLoggedAndLeftOut) {
    Support::LogCapture log;
    const SilentAd ad;
    // The fallbacks differ: a placeholder word for the adapter, an empty name for the source.
    EXPECT_EQ(KVB::AdMobUtilities::TryGetAdapterName(ad), "unknown_adapter");
    EXPECT_EQ(KVB::AdMobUtilities::TryGetAdSourceName(ad), "");
    // ElementsAre also fixes the order and rejects a third line, so each failure is logged exactly
    // once.
    EXPECT_THAT(log.Take(), testing::ElementsAre(testing::StartsWith("[AdMobManager] TryGetAdapterName: "),
                                                 testing::StartsWith("[AdMobManager] TryGetAdSource: ")));
}

} // namespace
