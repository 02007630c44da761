#pragma once

#include "game/festival/popups/characters/CharacterSpeech.h"
#include "game/interface/popups/PopupBaseView.h"

namespace KVBFestivalSystem {

class FestivalCommercialConversionProperties;

/// The offer to turn a shop into a maker of festival currency.
class FestivalCommercialConversionPopupView final : public PopupBaseView {
public:
    void Build() override;
    void UpdateInfo(const FestivalCommercialConversionProperties& props);

private:
    void OnConvertClicked();

    CharacterSpeech _speech;
    Handle<Engine::UI::Image> _profitCurrencyIcon;
    Handle<Engine::UI::Image> _convertCostIcon;
    Handle<LocalizedText> _convertCostLabel;
};

} // namespace KVBFestivalSystem
