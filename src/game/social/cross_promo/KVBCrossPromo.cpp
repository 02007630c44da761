/*
 * Keeps one CrossPromoAPI and the interval between promotion popups in a shared holder, and stores
 * the time of the last popup in the preferences as a tick count. InterstitialRoutine compares that
 * time with the clock and calls its action when the interval is over. Init should come before API
 * is used, since until then API returns null.
 */
#include "game/social/cross_promo/KVBCrossPromo.h"

#include "base/Immortal.h"
#include "engine/routines/Waits.h"
#include "game/shell/KVBGameConstants.h"
#include "platform/Clocks.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <charconv>

namespace KVB::KVBCrossPromo {
namespace {

constexpr float CheckIntervalSeconds = 5;

struct Holder {
    std::unique_ptr<CrossPromo::CrossPromoAPI> api;
    TimeSpan timeBetweenPromoPopup = TimeSpan::FromDays(2);
};

Holder& TheHolder() {
    static Immortal<Holder> holder;
    return *holder;
}

DateTime UtcNow() {
    return Platform::Get<Platform::Clocks>().UtcNow();
}

} // namespace

void Init(const CrossPromo::CrossPromoConfig& config, TimeSpan timeBetweenPromoPopups) {
    Holder& holder = TheHolder();
    holder.timeBetweenPromoPopup = timeBetweenPromoPopups;
    // The interval above is replaced on each call, but an existing API is kept, so pointers from
    // API stay valid and a later `config` is ignored.
    if (!holder.api)
        holder.api = CrossPromo::CrossPromoAPI::Create(config);
}

CrossPromo::CrossPromoAPI* API() {
    // The holder keeps ownership; callers must not delete the pointer.
    return TheHolder().api.get();
}

DateTime LastPromoPopupDay() {
    Platform::Preferences& preferences = Platform::Get<Platform::Preferences>();
    const std::string stored = preferences.Get<std::string>(LastPromoPopupKey, "");
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
    // The whole string must be one number from 0 to DateTime::MaxTicks. For "12x" parsing stops
    // before the x, so `end` falls short and the value is refused.
    if (!stored.empty() && error == std::errc() && end == stored.data() + stored.size() && ticks >= 0 &&
        ticks <= DateTime::MaxTicks)
        return DateTime(ticks, DateTimeKind::Utc);
    const DateTime day = UtcNow() - TheHolder().timeBetweenPromoPopup;
    // Storing the made-up time gives later calls the same answer instead of one that moves with
    // the clock. It lies a full interval back, so a popup is due at once.
    SetLastPromoPopupDay(day);
    return day;
}

void SetLastPromoPopupDay(DateTime day) {
    Platform::Get<Platform::Preferences>().Set(LastPromoPopupKey, std::to_string(day.Ticks()));
}

void DidShowInterstitial() {
    SetLastPromoPopupDay(UtcNow());
}

Routine InterstitialRoutine(Action tryShow) {
    while (true) {
        // With a two-day interval and a popup shown half a second less than two days ago, 0.5
        // seconds remain and tryShow runs. Nothing is recorded here, so it is called at each check
        // until a new time is stored.
        if ((LastPromoPopupDay() + TheHolder().timeBetweenPromoPopup - UtcNow()).TotalSeconds() < 1)
            tryShow();
        co_yield Seconds(CheckIntervalSeconds);
    }
}

CrossPromo::CrossPromoConfig GameConfig() {
    return {.AppId = KVBGameConstants::AppIdentifier(),
            .EnableInterstitials = true,
            .EnableBanners = true,
            .EnableIcons = true,
            .UseSmallAssets = false,
            .RequireDownloadPermission = false};
}

} // namespace KVB::KVBCrossPromo
