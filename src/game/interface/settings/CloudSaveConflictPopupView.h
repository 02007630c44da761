#pragma once

#include "game/interface/popups/PopupBaseView.h"

class LocalizedText;

/// The two cities side by side, each with its level.
class CloudSaveConflictPopupView final : public PopupBaseView {
public:
    void Build() override;
    void Set(int cloudLevel, int playerLevel);

    void OnCloudClicked();
    void OnLocalClicked();
    /// A stray tap must not skip the question.
    void OnCloseClicked() override {}

private:
    Handle<LocalizedText> _cloudLevelLabel;
    Handle<LocalizedText> _currentLevelLabel;
};
