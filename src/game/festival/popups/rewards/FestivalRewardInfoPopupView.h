#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/localization/LocalizedText.h"
#include "game/interface/popups/PopupBaseView.h"

namespace KVBFestivalSystem {

class FestivalProperties;

/// The rare building of a festival, as large as its picture allows within a square.
class FestivalRewardInfoPopupView final : public PopupBaseView {
public:
    static constexpr Vector2 IconDesignSize{200, 200};

    /// The size that the picture takes, given its own.
    static Vector2 FittedSize(Vector2 spriteSize);

    void Build() override;
    void UpdateInfo(const FestivalProperties& props);

private:
    Handle<LocalizedText> _bodyLabel;
    Handle<Engine::UI::Image> _buildingImage;
    Handle<Engine::UI::LayoutElement> _iconLayoutElement;
};

} // namespace KVBFestivalSystem
