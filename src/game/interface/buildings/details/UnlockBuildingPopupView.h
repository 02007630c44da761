/*
 * Declares the view that shows an unlockable island and its two prices; the private setters are
 * the steps of UpdateInfo, and the click handlers lead to the popup's state.
 */
#pragma once

#include "engine/ui/graphics/Image.h"
#include "framework/localization/LocalizedText.h"
#include "game/interface/popups/PopupBaseView.h"

class KVBBuilding;

/// The island that a building leads to, above the two ways to build that.
class UnlockBuildingPopupView final : public PopupBaseView {
public:
    // Ties the handles below, so it has to run before UpdateInfo.
    void Build() override;

    void UpdateInfo(const KVBBuilding& building);

private:
    void SetTitles(LocalizedString title, LocalizedString subtitle);
    void SetIslandSprite(const KVBBuilding& building);
    void SetButtons(const KVBBuilding& building);

    void OnBuyWithCashClicked();
    void OnBuyWithGoldClicked();

    Handle<LocalizedText> _titleLabel;
    Handle<LocalizedText> _subtitleLabel;
    Handle<Engine::UI::Image> _islandImage;
    // Holds both options, and is hidden once the building is activated.
    Handle<Engine::Object> _buyButtonsRoot;
    Handle<LocalizedText> _cashCost;
    Handle<LocalizedText> _goldCost;
    Handle<LocalizedText> _craneCostText;
    Handle<LocalizedText> _timeCostText;
};
