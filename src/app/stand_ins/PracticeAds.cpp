/*
 * An ad network that plays cards drawn by the game, so the whole course of an ad can be run
 * through. Load hands out an ad, Show puts up its card a little later, and a countdown on the card
 * earns the reward at zero. Answers go through AnswerLater, so callers hear back after their own
 * call has returned, as with a real network; the reward is the exception and comes straight from
 * the countdown. Delayed work holds weak pointers, so an ad that has been released is left alone.
 */
#include "app/stand_ins/PracticeAds.h"

#include "app/stand_ins/SystemScreen.h"
#include "base/Errors.h"
#include "base/time/TimeSpan.h"
#include "engine/Time.h"
#include "framework/localization/Localization.h"
#include "game/interface/kit/Kit.h"
#include "platform/Services.h"

#include <cmath>

namespace App {

/// One card, which shows once.
class PracticeAds::PracticeAd final : public AdNetwork::Ad, public std::enable_shared_from_this<PracticeAd> {
public:
    PracticeAd(PracticeAds& network, Format format) : _network(&network), _format(format) {}
    // Takes the card along without reporting it as closed; only Close does that.
    ~PracticeAd() override { TakeCardAway(); }

    void Subscribe(Events events) override { _events = std::move(events); }
    // An ad is used up by its first Show, even if that fails.
    bool CanShow() const override { return !_destroyed && !_shown; }
    void Show(std::function<void()> rewardEarned) override;
    std::string AdapterClassName() const override { return "PracticeAdapter"; }
    std::string AdSourceName() const override { return "Practice"; }
    void Destroy() override {
        _destroyed = true;
        TakeCardAway();
    }

    bool IsOnScreen() const { return static_cast<bool>(_card); }

private:
    /// Counts down on the card, and earns the reward at zero.
    class Countdown;

    void ShowCard();
    void Close();
    void TakeCardAway();
    /// Tells the game on a later frame, if it is still listening then.
    template <class Function, class... Args>
    void Report(Function AdNetwork::Events::*event, Args... args) {
        // The arguments are copied, since they are used after the caller has returned. Events the
        // game left unset are skipped.
        Platform::AnswerLater([weak = weak_from_this(), event, args...] {
            if (const auto self = weak.lock(); self && self->_events.*event)
                (self->_events.*event)(args...);
        });
    }

    // A plain pointer, so the network has to be alive when Show is called.
    PracticeAds* _network;
    Format _format;
    Events _events;
    // Empty once the reward is paid out or the card is closed.
    std::function<void()> _rewardEarned;
    // Set while the card is on the screen, which is how IsOnScreen knows.
    Handle<Engine::Object> _card;
    bool _shown = false;
    bool _destroyed = false;
};

// Lives on the card and refers back to the ad weakly, so the card does not keep the ad alive.
class PracticeAds::PracticeAd::Countdown final : public Engine::Component {
public:
    Countdown(std::weak_ptr<PracticeAd> ad, Handle<Engine::UI::Image> bar, Handle<LocalizedText> label, float seconds,
              bool isRewarded)
        : _ad(std::move(ad)), _bar(bar), _label(label), _seconds(seconds), _end(Engine::Time::UnscaledNow() + seconds),
          _isRewarded(isRewarded) {}

private:
    void OnStart() override { Show(); }
    void OnUpdate() override { Show(); }

    void Show() {
        // Measured against a fixed end in unscaled time, so a paused or slowed game does not hold
        // the countdown up.
        const double left = _end - Engine::Time::UnscaledNow();
        // With 2 of 5 seconds left the bar is at 0.6. Once time is up, the left part is held at
        // zero and the bar stays full.
        _bar->SetFillAmount(static_cast<float>(1 - std::max(left, 0.0) / _seconds));
        if (left > 0) {
            // Rounded up, so 4.2 seconds read as 5 and zero is never shown while time remains.
            const auto seconds = TimeSpan::FromSeconds(std::ceil(left));
            _label->SetLocalizedString(
                Localization::Format(Localization::Key(_isRewarded ? "practice_ad.reward_in" : "practice_ad.ends_in"),
                                     Localization::ShortTimeSpan(seconds)));
            return;
        }
        // Updates go on after zero; this lets the final text and the reward through once.
        if (std::exchange(_done, true))
            return;
        _label->SetLocalizedString(Localization::Key(_isRewarded ? "practice_ad.reward_earned" : "practice_ad.ended"));
        // The callback is moved out before it runs, so it cannot be called twice, even if it
        // closes the card itself.
        if (const auto ad = _ad.lock(); ad && ad->_rewardEarned)
            std::exchange(ad->_rewardEarned, nullptr)();
    }

    std::weak_ptr<PracticeAd> _ad;
    Handle<Engine::UI::Image> _bar;
    Handle<LocalizedText> _label;
    double _seconds;
    double _end;
    bool _isRewarded;
    bool _done = false;
};

void PracticeAds::PracticeAd::Show(std::function<void()> rewardEarned) {
    _shown = true;
    // No card appears in this case, and the reward callback is dropped.
    if (_network->failsToShow)
        return Report(&Events::failedToShow, std::string("The practice ad could not be shown."));
    _rewardEarned = std::move(rewardEarned);
    // Remembered weakly for IsShowing, which stays false until the card is really there.
    _network->_showing = weak_from_this();
    Platform::AnswerLater([weak = weak_from_this()] {
        // The ad may have been destroyed between Show and this moment.
        if (const auto self = weak.lock(); self && !self->_destroyed)
            self->ShowCard();
    });
}

void PracticeAds::PracticeAd::ShowCard() {
    using namespace Kit;
    const bool isRewarded = _format == Format::Rewarded;
    // Shared by the cross and the back key. The weak pointer keeps the card from owning the ad
    // that owns its handle.
    const Action close = [weak = weak_from_this()] {
        if (const auto self = weak.lock())
            self->Close();
    };
    Handle<LocalizedText> countdown;
    const Node showcase =
        Inset(Row(Icon(isRewarded ? "icons/video_reward_big" : "icons/video_big", 128),
                  Column(Heading(isRewarded ? "practice_ad.rewarded_heading" : "practice_ad.interstitial_heading"),
                         Body("practice_ad.body"))
                      .Spacing(8)
                      .Grow())
                  .Spacing(20));
    Handle<Engine::UI::Image> bar;
    // The bar fills as the countdown runs.
    const Node progress = ProgressBar(Tone::Gold).As(&bar).As(&countdown).FontSize(18).Height(30);
    const Node body = Column(showcase, progress).Spacing(18).Padding({28, 28, 18, 26});
    Handle<Tweening::Tweener> opening;
    const Node card = DialogPanel({.width = 680, .tone = Tone::Purple}, Title("practice_ad.title"), close, body);
    _card = ShowSystemScreen("PracticeAd", Modal(card).As(&opening), close);
    // Named for what it closes, since a popup may have its own close button under it.
    _card->FindDescendant("Close")->SetName("CloseAd");
    // Added after the screen is built, because that is when the handles to the bar and its label
    // are filled.
    _card->Add<Countdown>(weak_from_this(), bar, countdown,
                          isRewarded ? PracticeAds::RewardedCountdown : PracticeAds::InterstitialCountdown, isRewarded);
    opening->Play();

    Report(&Events::opened);
    Report(&Events::impressionRecorded);
    // Reports a payment of zero, so that the game's handling of revenue runs without adding to it.
    Report(&Events::paid, std::optional<AdValue>(AdValue{.valueMicros = 0, .currencyCode = "EUR"}));
}

void PracticeAds::PracticeAd::Close() {
    // A second close, or one after Destroy, finds no card and reports nothing.
    if (!IsOnScreen())
        return;
    TakeCardAway();
    // Closing before zero forfeits the reward. After zero it has already been paid out, and there
    // is nothing left to drop.
    _rewardEarned = nullptr;
    Report(&Events::closed);
}

void PracticeAds::PracticeAd::TakeCardAway() {
    // The handle is emptied before the card goes, so repeated calls are harmless.
    if (const Handle<Engine::Object> card = std::exchange(_card, nullptr))
        card->Destroy();
}

void PracticeAds::Initialize(std::function<void()> completion) {
    // Fails by throwing within the call; the completion is then not called.
    if (fails)
        throw Error("The practice ad network is set to fail.");
    Platform::AnswerLater(std::move(completion));
}

void PracticeAds::Load(Format format, const std::string&, LoadCompletion completion) {
    // Exactly one of the two is set: an ad without an error, or the error "No fill." without an
    // ad.
    std::shared_ptr<Ad> ad = hasNoFill ? nullptr : std::make_shared<PracticeAd>(*this, format);
    std::optional<std::string> error = hasNoFill ? std::optional<std::string>("No fill.") : std::nullopt;
    Platform::AnswerLater(
        [completion = std::move(completion), ad = std::move(ad), error = std::move(error)] { completion(ad, error); });
}

void PracticeAds::SetMediationPrivacy(const std::string& network, const std::string& key, const std::string& value) {
    // Kept by network and key together; a later value for the same pair replaces the earlier one.
    _privacy[{network, key}] = value;
}

bool PracticeAds::IsShowing() const {
    // Yields nothing if no ad has been shown or the last one has been released.
    const auto ad = _showing.lock();
    return ad && ad->IsOnScreen();
}

} // namespace App
