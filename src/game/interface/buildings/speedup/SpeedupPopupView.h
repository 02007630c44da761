#pragma once

#include "framework/localization/LocalizedText.h"
#include "game/interface/popups/PopupBaseView.h"

/// Asks whether to finish all the work on the island, with the price on its button.
class SpeedupPopupView final : public PopupBaseView {
public:
    void Build() override;

    void UpdateInfo(LocalizedString goldCost) { _costLabel->SetLocalizedString(std::move(goldCost)); }

private:
    void OnConfirmClicked();
    void OnCancelClicked();

    Handle<LocalizedText> _costLabel;
};
