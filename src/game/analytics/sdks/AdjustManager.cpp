/*
 * Hands ad revenue to a single attribution object and gathers that object's answers for the
 * analytics. The routine asks for the id first and publishes it, then asks for the version and the
 * attribution together. Once both are in, all three go out as campaign properties.
 */
#include "game/analytics/sdks/AdjustManager.h"

#include "framework/routines/CustomWaits.h"
#include "game/analytics/UserProperties.h"
#include "game/analytics/sdks/AdjustAnalytics.h"
#include "packages/ferrow_analytics/FerrowAdjustData.h"
#include "packages/ferrow_analytics/FerrowAnalytics.h"

namespace KVB::AdjustManager {
namespace {

IAdjustAnalytics& Implementation() {
    static Immortal<AdjustAnalytics> implementation;
    return *implementation;
}

/// An answer may come after the routine that asked for it is gone.
struct Answers : Tracked {
    void SetId(const std::string& answer) { id = answer; }
    void SetVersion(const std::string& answer) { version = answer; }
    void SetAttribution(const AdjustAttributionWrapper& answer) { attribution = answer; }

    // Empty until answered, so even an answer that is an empty string ends the wait.
    std::optional<std::string> id;
    std::optional<std::string> version;
    std::optional<AdjustAttributionWrapper> attribution;
};

// Capping before doubling keeps the result from overflowing: 1, 2, 4 and so on, up to one below
// the largest int, where it stays.
int Doubled(int frames) {
    return std::min(frames, std::numeric_limits<int>::max() / 2) * 2;
}

} // namespace

bool IsStub() {
    return dynamic_cast<AdjustAnalyticsStub*>(&Implementation()) != nullptr;
}

void SendAdMobAdRevenueEvent(std::int64_t valueMicros, const std::string& currencyCode) {
    // The cast comes before the division, which would otherwise drop the fraction: 2,500,000
    // becomes 2.5.
    Implementation().SendAdMobRevenueEvent(static_cast<double>(valueMicros) / 1'000'000, currencyCode);
}

Routine SetAdjustUserPropertiesRoutine() {
    if (IsStub())
        co_return;

    Answers answers;
    Implementation().GetAdjustId(Bind(&answers, &Answers::SetId));
    // An answer given during the call skips the wait altogether. Otherwise the checks come after
    // 1, 3, 7 frames and so on, so an answer in frame 5 is noticed in frame 7.
    for (int frames = 1; !answers.id; frames = Doubled(frames))
        co_yield WaitForFrames(frames);
    UserProperties::SetAdjustId(*answers.id);

    Implementation().GetSDKVersion(Bind(&answers, &Answers::SetVersion));
    Implementation().GetAttribution(Bind(&answers, &Answers::SetAttribution));
    for (int frames = 1; !answers.version || !answers.attribution; frames = Doubled(frames))
        co_yield WaitForFrames(frames);

    const FerrowAnalyticsPackage::Adjust::FerrowAdjustData data{answers.version, answers.id, *answers.attribution};
    FerrowAnalyticsPackage::FerrowAnalytics::SetAdjustCampaignUserProperties(data);
}

} // namespace KVB::AdjustManager
