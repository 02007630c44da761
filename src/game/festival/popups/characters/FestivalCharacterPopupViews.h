#pragma once

#include "game/festival/currencies/FestivalCurrencyType.h"
#include "game/festival/popups/characters/CharacterSpeech.h"
#include "game/interface/popups/PopupBaseView.h"

#include <memory>

class KVBBuilding;

// The festival's small popups, in which a character speaks.

namespace KVBFestivalSystem {

class Festival;
class FestivalIncreaseCapPopupRequest;
enum class FestivalBuildingIntroPopupIconType : std::int32_t;

/// A character introduces part of the festival, with the gift of its end if it is about that.
class FestivalBuildingIntroPopupView final : public PopupBaseView {
public:
    void Build() override;
    void UpdateInfo(FestivalCharacterType character, const LocalizedString& message,
                    FestivalBuildingIntroPopupIconType icon);

private:
    void OnNextClicked();
    void OnSkipClicked();

    CharacterSpeech _speech;
    Handle<Engine::Object> _presentWithStars;
};

/// A character asks for the festival grounds, and shows what they look like.
class FestivalBuildingPopupView final : public PopupBaseView {
public:
    void Build() override;
    /// `building` may be missing, and then the title is empty.
    void UpdateInfo(FestivalCharacterType character, const LocalizedString& message, const KVBBuilding* building);

private:
    void OnBuildClicked();

    Handle<LocalizedText> _titleLabel;
    Handle<Engine::UI::Image> _buildingPreviewImage;
    CharacterSpeech _speech;
};

/// One message of a character. The session is not restarted under it.
class FestivalCharacterMessagePopupView final : public PopupBaseView {
public:
    void Build() override;
    void Open() override;
    void Close() override;
    void UpdateInfo(FestivalCharacterType character, const LocalizedString& message);

private:
    CharacterSpeech _speech;
};

/// The offer to raise one festival currency's store to its largest.
class FestivalIncreaseCapPopupView final : public PopupBaseView {
public:
    void Build() override;
    void CreateItem(const FestivalIncreaseCapPopupRequest& request);

private:
    void OnGreenButtonClicked();

    Handle<LocalizedText> _description;
    Handle<LocalizedText> _itemTitle;
    Handle<Engine::UI::Image> _itemImage;
    Handle<LocalizedText> _itemDescription;
    Handle<LocalizedText> _itemButtonText;
    std::shared_ptr<Festival> _festival;
    FestivalCurrencyType _currencyType = FestivalCurrencyType::Crate;
};

} // namespace KVBFestivalSystem
