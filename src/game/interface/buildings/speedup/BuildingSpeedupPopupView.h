#pragma once

#include "base/Decimal.h"
#include "framework/localization/LocalizedText.h"
#include "game/interface/buildings/speedup/BuildingThumbnail.h"
#include "game/interface/popups/PopupBaseView.h"

/// A building, the time that its work still takes, and the price of not waiting.
class BuildingSpeedupPopupView final : public PopupBaseView {
public:
    void Build() override;

    void SetBuilding(const TALMOEngine::Building& building);
    /// The time is in seconds.
    void UpdateInfo(double timeLeft, Decimal goldCost);

private:
    void OnSpeedupGoldClicked();
    void OnWaitClicked() { OnCloseClicked(); }

    Handle<LocalizedText> _titleLabel;
    BuildingThumbnail _thumbnail;
    Handle<LocalizedText> _timeLeftLabel;
    Handle<LocalizedText> _goldCostLabel;
    Handle<LocalizedText> _bodyLabel;
};
