#pragma once

#include "app/stand_ins/PracticeAds.h"
#include "game/ads/AdProviderPool.h"
#include "game/interface/CityTest.h"
#include "platform/Services.h"

/// A test in the city, whose ads are the practice network's.
class AdsTest : public CityTest {
protected:
    static App::PracticeAds& Network() { return dynamic_cast<App::PracticeAds&>(Platform::Get<Platform::AdNetwork>()); }
    static KVB::AdProviderPool& Pool() { return *KVB::AdProviderPool::Instance(); }
    static bool IsReady(KVB::AdProviderType type) { return Pool().IsReady(type); }

    /// Plays the practice card to its end, or closes it early.
    void Watch(bool toTheEnd = true) {
        ASSERT_TRUE(WaitUntil([] { return Network().IsShowing(); }, 2));
        if (toTheEnd)
            Wait(App::PracticeAds::RewardedCountdown + 0.5);
        TapOn("CloseAd");
        Settle();
    }
};
