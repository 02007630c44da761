#pragma once

#include "base/Delegate.h"
#include "base/time/DateTime.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/localization/LocalizedString.h"

namespace TALMOEngine {

/// What is told of the player's good moments.
class IRatingRequestManager {
public:
    virtual ~IRatingRequestManager() = default;
    virtual void NotifyInterestingEvent() = 0;
};

/// Asks for a rating at a quiet moment after a good one, if the game server has marked the player as interesting, no
/// request came in the last week, the game has run for a minute, and the player has never agreed to rate.
class RatingRequestManager : public IRatingRequestManager, public Tracked {
public:
    using AnswerCallback = Delegate<void(bool)>;

    static constexpr int MinimalUserSessionLengthForPopupMinutes = 1;
    static constexpr int MinimumWaitTimeForPopupAfterInteresingEventSeconds = 2;
    static constexpr int MaximumWaitTimeForPopupAfterInteresingEventSeconds = 8;
    static constexpr int TryShowPopupDurationSeconds = 30;
    static constexpr int DaysAfterRatingDismissalToShowNewPopup = 7;

    RatingRequestManager(Handle<Engine::Component> host, std::string appId, int buildVersion);
    RatingRequestManager(const RatingRequestManager&) = delete;
    RatingRequestManager& operator=(const RatingRequestManager&) = delete;
    ~RatingRequestManager() override;

    void NotifyInterestingEvent() override;
    bool MayShowReviewPopup() const;
    /// When the request was last shown; the smallest date if never.
    static DateTime LastShown();
    bool IsRequestRunning() const { return static_cast<bool>(_runningRequest); }

protected:
    virtual bool IsRatingRequestPopupConvenient() const = 0;
    virtual void ShowRatingRequestPopup(AnswerCallback answerCallback) = 0;

    void HandleRatingRequestAnswer(bool userWantsToRate);

    std::string appID;
    int buildVersion;

private:
    static Routine Request(Handle<RatingRequestManager> manager);
    void ShowRatingRequestPopupWrapper();
    void HandleRecievedNewEventToken(const std::string& token);

    Routine _runningRequest;
    Handle<Engine::Component> _host;
};

/// Asks first whether the player likes the game, and only then for the rating; one who does not is shown where to
/// send feedback.
class DefaultTwoStageRatingRequestManager : public RatingRequestManager {
public:
    DefaultTwoStageRatingRequestManager(Handle<Engine::Component> host, std::string appId, int buildVersion,
                                        std::string gameTitle);

protected:
    void ShowRatingRequestPopup(AnswerCallback answerCallback) override;

    virtual std::string AppreciateFeedbackKey() const { return "rating_appreciate_your_feedback"; }
    virtual std::string DoLikePlayingKey() const { return "rating_do_like_playing"; }
    virtual std::string YesKey() const { return "rating_yes"; }
    virtual std::string NotReallyKey() const { return "rating_not_really"; }
    virtual std::string SorryToHearKey() const { return "rating_sorry_to_hear"; }
    virtual std::string DescriptionKey() const { return "rating_rate_game_description"; }
    virtual std::string FeedbackAtKey() const { return "rating_feedback_at"; }
    virtual std::string WillDoKey() const { return "rating_will_do"; }
    virtual std::string YeahSureKey() const { return "rating_yeah_sure"; }
    virtual std::string ThanksKey() const { return "thank_you"; }
    virtual std::string NoThanksKey() const { return "no_thanks"; }
    virtual std::string FeedbackEmail() const = 0;

    void ShowLikeGamePopup(Action positive, Action negative);
    void RequestRatingPopup(Action positive, Action negative);
    void ShowFeedbackPopup();
    virtual void ShowPopup(LocalizedString title, LocalizedString description, LocalizedString yesButtonText,
                           LocalizedString noButtonText, Engine::Sprite popupIcon, Action yesButtonAction,
                           Action noButtonAction, Action dissmissAction, bool dismissable = true) = 0;

    std::string gameTitle;
};

} // namespace TALMOEngine

/// The game's rating request: through its own popups, when nothing else goes on on the island.
class KVBRatingRequestManager final : public TALMOEngine::DefaultTwoStageRatingRequestManager {
public:
    explicit KVBRatingRequestManager(Handle<Engine::Component> host);

private:
    bool IsRatingRequestPopupConvenient() const override;
    std::string FeedbackEmail() const override;
    void ShowPopup(LocalizedString title, LocalizedString description, LocalizedString yesButtonText,
                   LocalizedString noButtonText, Engine::Sprite popupIcon, Action yesButtonAction,
                   Action noButtonAction, Action dissmissAction, bool dismissable) override;
};
