#pragma once

#include "base/save/SaveValue.h"
#include "framework/services/SingletonComponent.h"
#include "game/analytics/Analytics.h"

/// Invites players from level 15 on to sign up for the newsletter, once each time the city is loaded, and again ten
/// levels after each refusal, until they have signed up; that holds for every later game too.
class KVBNewsletterRequester final : public TALMO::Core::SingletonComponent<KVBNewsletterRequester> {
public:
    using SubscriptionSource = KVB::Analytics::SubscriptionSource;

    static constexpr std::string_view GameStorageKey = "KVBNewsletterRequesterGame";
    static constexpr std::string_view ForeverStorageKey = "KVBNewsletterRequesterForever";
    static constexpr std::string_view ShowPopupAtLevelKey = "ShowPopupAtLevel";
    static constexpr std::string_view SubscribedKey = "SubscribedToNewsletter";
    static constexpr int MinLevelToShowPopup = 15;
    static constexpr int IncreaseAmountNextShowLevel = 10;

    void TryShowRequest();
    void MarkAsSubscribed(SubscriptionSource source);
    void UpdateNextRequest();

    bool Subscribed() const;
    void SetSubscribed(bool subscribed);
    int NextShowPopupLevel() const;
    void SetNextShowPopupLevel(int level);

private:
    void OnCreate() override;
    void OnStart() override { TryShowRequest(); }
    void OnDestroy() override;

    void OnWorldMapVisibility(bool visible);

    Save::DictionaryPtr _game;
    Save::DictionaryPtr _forever;
};
