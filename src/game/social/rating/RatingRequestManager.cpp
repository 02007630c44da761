/*
 * Runs the rating request from a good moment to the stored answer. NotifyInterestingEvent checks
 * the saved conditions and starts one routine on the host, which waits briefly, then looks for a
 * convenient moment and shows the popup. The answer comes back through HandleRatingRequestAnswer
 * and changes the saved values that the next check reads. The server's event token sets the mark
 * that makes a player eligible, and a refusal clears it.
 */
#include "game/social/rating/RatingRequestManager.h"

#include "engine/Random.h"
#include "engine/routines/Waits.h"
#include "framework/localization/Localization.h"
#include "framework/storage/Storage.h"
#include "game/analytics/Analytics.h"
#include "game/online/QuillonServerEventHandler.h"
#include "game/shell/assets/UISpriteAssetCollection.h"
#include "packages/in_app_review/InAppReview.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

namespace TALMOEngine {
namespace {

using TALMO::Storage::Storage;
using TALMO::Storage::StorageLifecycle;

// Holds the date packed into a 64-bit integer, while LastShownKey holds the older text form that
// LastShown converts.
constexpr std::string_view LastShownNewKey = "LastShownNew_persistentkey";
constexpr std::string_view LastShownKey = "LastShown_persistentkey";
constexpr std::string_view InterestingKey = "UserInterestingForReview_persistentkey";
constexpr std::string_view LastVersionReviewedKey = "LastVersionReviewed_persistentkey";

Save::Dictionary& Persisted() {
    return Storage::Get(StorageLifecycle::Player)->Root();
}

Engine::Sprite Icon(KVBEnums::UISpriteType type) {
    return UISpriteAssetCollection::Instance()->GetAsset(type);
}

const Platform::Clocks& Clocks() {
    return Platform::Get<Platform::Clocks>();
}

// Gives the fallback both for a missing key and for a value of another type, so T has to be the
// very type that was written, such as std::int32_t for the reviewed build.
template <class T>
T Read(std::string_view key, T fallback) {
    const Save::Value* value = Persisted().Find(key);
    const T* stored = value ? value->If<T>() : nullptr;
    return stored ? *stored : fallback;
}

} // namespace

RatingRequestManager::RatingRequestManager(Handle<Engine::Component> host, std::string appId, int buildVersion)
    : appID(std::move(appId)), buildVersion(buildVersion), _host(host) {
    // The event is static and can outlive this object, so the destructor takes the handler off
    // again.
    QuillonServerEventHandler::RecievedNewNonRegisteredEventToken() +=
        Bind(this, &RatingRequestManager::HandleRecievedNewEventToken);
}

RatingRequestManager::~RatingRequestManager() {
    QuillonServerEventHandler::RecievedNewNonRegisteredEventToken() -=
        Bind(this, &RatingRequestManager::HandleRecievedNewEventToken);
}

// Reading can also write: a date in the old text form is converted once and saved under the new
// key.
DateTime RatingRequestManager::LastShown() {
    Save::Dictionary& persisted = Persisted();
    if (const auto* packed = persisted.Find(LastShownNewKey); packed && packed->If<std::int64_t>())
        return DateTime::Unpack(*packed->If<std::int64_t>(), Clocks());
    const Save::Value* old = persisted.Find(LastShownKey);
    if (!old)
        return DateTime::Min();
    // Parsed before the removal below, because old points into the dictionary.
    const std::optional<DateTime> parsed =
        old->If<std::string>() ? DateTime::TryParse(*old->If<std::string>()) : std::nullopt;
    // Removed even if the text cannot be read, so a broken date counts as "never shown" and is not
    // parsed again.
    persisted.Remove(LastShownKey);
    if (!parsed)
        return DateTime::Min();
    persisted.Set(LastShownNewKey, parsed->Pack(Clocks()));
    return *parsed;
}

bool RatingRequestManager::MayShowReviewPopup() const {
    // Adds seven days in UTC ticks, so a request shown on 1 March at noon allows the next from 8
    // March at noon. The sum is capped at the largest date; for a player never asked it lies far
    // in the past.
    const DateTime next = DateTime(
        std::min(LastShown().ToUtc(Clocks()).Ticks() + DaysAfterRatingDismissalToShowNewPopup * TimeSpan::TicksPerDay,
                 DateTime::MaxTicks),
        DateTimeKind::Utc);
    return Read(InterestingKey, false) && Clocks().UtcNow().Ticks() >= next.Ticks() &&
           Clocks().RealSeconds() >= MinimalUserSessionLengthForPopupMinutes * 60.0 &&
           Read(LastVersionReviewedKey, std::int32_t{0}) == 0;
}

void RatingRequestManager::NotifyInterestingEvent() {
    // Notices during a running request are dropped, not queued.
    if (_runningRequest || !MayShowReviewPopup())
        return;
    _runningRequest = Request(this);
    // The host outlives the welcome screen; without it no request can run, and a later notice tries again.
    if (!_host) {
        Log::Error("[RatingRequestManager] The host of the rating request is gone, so it cannot be shown.");
        // Must be emptied again, or IsRequestRunning would stay true and later notices would be
        // ignored.
        _runningRequest = nullptr;
        return;
    }
    _host->StartRoutine(_runningRequest);
}

// Static with a handle, since the routine runs on the host and the manager may be destroyed during
// a wait.
Routine RatingRequestManager::Request(Handle<RatingRequestManager> manager) {
    const int delay = Engine::Random::Range(MinimumWaitTimeForPopupAfterInteresingEventSeconds,
                                            MaximumWaitTimeForPopupAfterInteresingEventSeconds);
    co_yield Seconds(static_cast<float>(delay));
    Log::Info("Trying to show get rated popup.");
    // Up to 30 tries, one second apart. The handle is tested before each try, as the manager may
    // have gone in the meantime.
    for (int attempt = 0; attempt < TryShowPopupDurationSeconds && manager; ++attempt) {
        if (manager->IsRatingRequestPopupConvenient()) {
            manager->ShowRatingRequestPopupWrapper();
            manager->_runningRequest = nullptr;
            co_return;
        }
        co_yield Seconds(1);
    }
    // Giving up leaves the saved date alone, so the next good moment may start a new request at
    // once.
    if (manager)
        manager->_runningRequest = nullptr;
}

void RatingRequestManager::ShowRatingRequestPopupWrapper() {
    ShowRatingRequestPopup(Bind(this, &RatingRequestManager::HandleRatingRequestAnswer));
    // The date is saved on showing, not on answering, so the week's pause applies whatever the
    // player does with the popup.
    Persisted().Set(LastShownNewKey, Clocks().UtcNow().Pack(Clocks()));
}

void RatingRequestManager::HandleRatingRequestAnswer(bool userWantsToRate) {
    if (userWantsToRate) {
        KVB::Analytics::ScreenView("rating_rate_game");
        Orvane::InAppReview::InAppReview::RateThisApp(appID);
        // Saved as soon as the review has been asked for; whether the player really wrote one is
        // not looked at.
        Persisted().Set(LastVersionReviewedKey, std::int32_t{buildVersion});
    } else {
        // Blocks further requests until a new event token sets the mark again.
        Persisted().Set(InterestingKey, false);
    }
}

void RatingRequestManager::HandleRecievedNewEventToken(const std::string& token) {
    Log::Info("Recieved new event token! Token: {}", token);
    // Only the arrival counts, not the token's content. The other conditions, such as the week's
    // pause, still apply.
    Persisted().Set(InterestingKey, true);
}

DefaultTwoStageRatingRequestManager::DefaultTwoStageRatingRequestManager(Handle<Engine::Component> host,
                                                                         std::string appId, int buildVersion,
                                                                         std::string gameTitle)
    : RatingRequestManager(host, std::move(appId), buildVersion), gameTitle(std::move(gameTitle)) {}

// Splits the single answer into two actions that the popups can carry from one stage to the next.
void DefaultTwoStageRatingRequestManager::ShowRatingRequestPopup(AnswerCallback answerCallback) {
    ShowLikeGamePopup([answerCallback] { answerCallback(true); }, [answerCallback] { answerCallback(false); });
}

void DefaultTwoStageRatingRequestManager::ShowLikeGamePopup(Action positive, Action negative) {
    using Localization::Key;
    KVB::Analytics::ScreenView("rating_like_game");
    // The popup's buttons may be pressed after the manager is gone, so the actions check this
    // handle.
    const Handle<DefaultTwoStageRatingRequestManager> self(this);
    ShowPopup(
        Key(AppreciateFeedbackKey()), Localization::Format(Key(DoLikePlayingKey()), Localization::Literal(gameTitle)),
        Key(YesKey()), Key(NotReallyKey()), Icon(KVBEnums::UISpriteType::GameIcon),
        [self, positive, negative] {
            // Liking the game is not yet an answer: positive is only passed on and runs if the
            // second popup is accepted.
            if (self)
                self->RequestRatingPopup(positive, negative);
        },
        [self, negative] {
            // Saves the refusal before the feedback popup opens, so it holds even if that popup is
            // never answered. Dismissing the first popup also counts as a refusal but skips the
            // feedback.
            negative();
            if (self)
                self->ShowFeedbackPopup();
        },
        negative);
}

// Declining and dismissing both run negative, so a player who likes the game but will not rate it
// is also left alone until the next token.
void DefaultTwoStageRatingRequestManager::RequestRatingPopup(Action positive, Action negative) {
    using Localization::Key;
    KVB::Analytics::ScreenView("rating_request");
    ShowPopup(Key(ThanksKey()), Localization::Format(Key(DescriptionKey()), Localization::Literal(gameTitle)),
              Key(YeahSureKey()), Key(NoThanksKey()), Icon(KVBEnums::UISpriteType::FiveStarIcon), positive, negative,
              negative);
}

void DefaultTwoStageRatingRequestManager::ShowFeedbackPopup() {
    using Localization::Key;
    KVB::Analytics::ScreenView("rating_feedback");
    // Without an address to write to, the player is sent to the forum instead.
    const std::string address = FeedbackEmail();
    // The actions are empty because the refusal is already saved; the buttons only close the
    // matter.
    ShowPopup(Key(SorryToHearKey()),
              address.empty() ? Key("rating_feedback_forum")
                              : Localization::Format(Key(FeedbackAtKey()), Localization::Literal(address)),
              Key(WillDoKey()), Key(NoThanksKey()), Icon(KVBEnums::UISpriteType::GameIcon), {}, {}, {});
}

} // namespace TALMOEngine
