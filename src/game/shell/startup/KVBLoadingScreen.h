#pragma once

#include "framework/localization/LocalizedText.h"
#include "framework/storage/Serializing.h"
#include "game/shell/Links.h"

/// The welcome screen: the play button, the player's friend code, the version, and links to the maker's pages. A new
/// game begins here, where nothing holds on to the old one.
class KVBLoadingScreen final : public Engine::Component, public TALMOEngine::ISerializingListener {
public:
    struct Parts {
        Handle<LocalizedText> friendCodeLabel;
        Handle<LocalizedText> versionLabel;
        Handle<Engine::Object> playButton;
    };

    Parts parts;

    /// Makes the next welcome screen delete the city.
    static void MarkNewGame();
    static void Proceed();

    int LoadingScreenShownCount() const { return _shownCount; }
    void SetLoadingScreenShownCount(int count);

    void OnPlayClick();
    void OnFacebookClick() { Links::Open(Links::Facebook); }
    void OnTwitterClick() { Links::Open(Links::Twitter); }
    void OnOVClick() { Links::Open(Links::Website); }
    void OnOpenBrelloGames() { Links::Open(Links::Partner); }
    void OnTermsOfServiceClicked() { Links::Open(Links::TermsOfService); }
    void OnPrivacyPolicyClicked() { Links::Open(Links::PrivacyPolicy); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnDeserialize(const Save::Value& record) override;
    void OnDeserialized() override { SetLoadingScreenShownCount(_shownCount + 1); }
    void OnSerialize(const Save::DictionaryPtr& record) override;

    void FillInfoBox() const;

    int _shownCount = 0;
};
