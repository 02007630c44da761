#pragma once

#include "framework/localization/LocalizedText.h"
#include "framework/storage/Serializing.h"

/// The welcome screen: the play button, the player's friend code, the version, and links to the maker's pages. A new
/// game begins here, where nothing holds on to the old one.
class KVBLoadingScreen final : public Engine::Component, public TALMOEngine::ISerializingListener {
public:
    struct Parts {
        Handle<LocalizedText> friendCodeLabel;
        Handle<LocalizedText> versionLabel;
        Handle<Engine::Object> playButton;
    };

    /// The settings that hold the pages' addresses.
    struct Links {
        static constexpr std::string_view Facebook = "links.facebook";
        static constexpr std::string_view Twitter = "links.twitter";
        static constexpr std::string_view Website = "links.website";
        static constexpr std::string_view Partner = "links.partner";
        static constexpr std::string_view TermsOfService = "links.terms_of_service";
        static constexpr std::string_view PrivacyPolicy = "links.privacy_policy";
    };

    Parts parts;

    /// Makes the next welcome screen delete the city.
    static void MarkNewGame();
    static void Proceed();

    int LoadingScreenShownCount() const { return _shownCount; }
    void SetLoadingScreenShownCount(int count);

    void OnPlayClick();
    void OnFacebookClick() { Open(Links::Facebook); }
    void OnTwitterClick() { Open(Links::Twitter); }
    void OnOVClick() { Open(Links::Website); }
    void OnOpenBrelloGames() { Open(Links::Partner); }
    void OnTermsOfServiceClicked() { Open(Links::TermsOfService); }
    void OnPrivacyPolicyClicked() { Open(Links::PrivacyPolicy); }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnDeserialize(const Save::Value& record) override;
    void OnDeserialized() override { SetLoadingScreenShownCount(_shownCount + 1); }
    void OnSerialize(const Save::DictionaryPtr& record) override;

    void FillInfoBox() const;
    static void Open(std::string_view link);

    int _shownCount = 0;
};
