#pragma once

#include "game/interface/placement/ToolBarView.h"

/// Cancel, flip and confirm, for the building that is being placed.
class BuildConfirmPopupView final : public ToolBarView {
public:
    void Build() override;

    void OnFinishClicked();
    void OnCancelClicked();
    void OnFlipClicked();
};
