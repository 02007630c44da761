#pragma once

#include "game/interface/buildings/details/InfoContainer.h"
#include "game/interface/popups/PopupBaseView.h"
#include "game/interface/widgets/InteractableButton.h"
#include "game/world/buildings/Building.h"

/// A building on its kind of ground beside its figures, above the two ways to pay.
class BuildingPopupView final : public PopupBaseView {
public:
    void Build() override;

    void UpdateInfo(const TALMOEngine::Building& building);
    void SetTitle(LocalizedString title) { _titleLabel->SetLocalizedString(std::move(title)); }
    void SetSubtitle(LocalizedString subtitle);
    void HideSubtitle() { _subtitleLabel->Owner().SetActive(false); }
    /// A line under the figures on what keeps the building from its work; none without a text.
    void SetHint(LocalizedString hint);

    /// Shows these lines and no others.
    void SetBuildingProperties(const std::vector<KVBEnums::BuildingProperty>& properties);
    void SetInfoLine(KVBEnums::BuildingProperty property, LocalizedString value, LocalizedString bonus);
    void SetInfoLineIcon(KVBEnums::BuildingProperty property, const Engine::Sprite& icon) const;
    /// The button of a converted shop's video, which speeds its round up by the multiplier.
    void SetProductionBoost(bool shown, bool available, float multiplier) const;

    /// The duration is in seconds.
    void SetButtonCosts(const TALMOEngine::Currencies& cost, int duration, const TALMOEngine::Currencies& instantCost);
    void HideUpgradeButton() { _buttons->SetActive(false); }

    void SetSurfaceType(const TALMOEngine::Building& building, bool showsTypeIcon);
    void SetSize(TALMOEngine::GridSize size);
    void SetBuildingSprites(const TALMOEngine::Building& building);

private:
    using Image = Engine::UI::Image;

    Kit::Node DescribePicture();
    Kit::Node DescribeButtons();
    void OnCashButtonClicked() { Buy(false); }
    void OnBoostClicked();
    void OnInstantButtonClicked() { Buy(true); }
    void Buy(bool instant) const;

    Handle<LocalizedText> _titleLabel;
    Handle<LocalizedText> _subtitleLabel;
    Handle<LocalizedText> _hintLabel;
    Handle<LocalizedText> _sizeLabel;
    Handle<Image> _buildingTopImage;
    Handle<Image> _surfaceTypeImage;
    Handle<Image> _surfaceBackgroundImage;
    InfoContainer _infoContainer;

    Handle<Engine::Object> _buttons;
    Handle<Engine::Object> _boostButton;
    Handle<LocalizedText> _boostMultiplierLabel;
    Handle<KVB::InteractableButton> _boostInteractable;
    Handle<Engine::Object> _cashButton;
    Handle<LocalizedText> _cashButtonCostLabel;
    Handle<Image> _cashButtonImage;
    Handle<LocalizedText> _cashDurationLabel;
    Handle<Image> _craneDurationImage;
    Handle<Engine::Object> _instantButton;
    Handle<LocalizedText> _instantButtonCostLabel;
};
