/*
 * Shows the picture of a festival's reward building above a text that names the festival. Build
 * lays out the dialog and fills the handles, so it has to run before UpdateInfo. UpdateInfo sets
 * the text, looks the building up by name and gives its picture the size that FittedSize works
 * out.
 */
#include "game/festival/popups/rewards/FestivalRewardInfoPopupView.h"

#include "engine/ui/layout/LayoutElement.h"
#include "framework/localization/Localization.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/festival/popups/CatalogueBuilding.h"
#include "game/festival/properties/FestivalProperties.h"
#include "game/interface/kit/Kit.h"

#include <algorithm>

namespace KVBFestivalSystem {

using namespace Kit;
namespace L = Localization;

// Caps the longer side at 200 and derives the other from the picture's ratio, without ever
// enlarging it. A picture of 400 by 200 becomes 200 by 100, and one of 50 by 80 keeps its size. A
// square one takes the second branch, with the same result.
Vector2 FestivalRewardInfoPopupView::FittedSize(Vector2 spriteSize) {
    const auto [w, h] = spriteSize;
    // Keeps a missing or empty sprite from causing a division by zero below.
    if (w <= 0 || h <= 0)
        return {};
    if (w > h) {
        const float width = std::min(IconDesignSize.x, w);
        return {width, h / w * width};
    }
    const float height = std::min(IconDesignSize.y, h);
    return {w / h * height, height};
}

void FestivalRewardInfoPopupView::Build() {
    Dialog(*this, {.width = 560, .tone = Tone::Gold}, Title("festival.rare_building"),
           Stack(Rays(230).At(Anchor::MiddleCenter), Picture()
                                                         .Named("Building")
                                                         .Add<Engine::UI::LayoutElement>(IconDesignSize)
                                                         .As(&_buildingImage)
                                                         .As(&_iconLayoutElement)
                                                         .At(Anchor::MiddleCenter))
               .Size(IconDesignSize.x + 30, IconDesignSize.y + 20),
           Body().As(&_bodyLabel), GreenButton("ok", Bind(this, &FestivalRewardInfoPopupView::OnCloseClicked)))
        .Furnish(Owner());
}

void FestivalRewardInfoPopupView::UpdateInfo(const FestivalProperties& props) {
    // Set before the lookup, so the text is right even when the building is not found. The picture
    // then keeps its previous sprite and size.
    _bodyLabel->SetLocalizedString(
        L::Format(L::Key("keep_running_receive_rare_building"), L::Key(props.StringReference())));
    const KVBBuilding* building = FindCatalogueBuilding(props.SuccessRewardBuildingName());
    if (!building) {
        Log::Error("Cannot update festival reward info popup because reward building could not be found.");
        return;
    }
    const Engine::Sprite sprite = building->PopupIconSprite();
    _buildingImage->SetSprite(sprite);
    const Vector2 size = FittedSize(sprite ? sprite.Size() : Vector2{});
    // Minimum and preferred length are set alike, so the layout does not squeeze the picture below
    // its fitted size and distort it.
    for (const auto& [axis, length] : {std::pair(Axis::X, size.x), {Axis::Y, size.y}}) {
        _iconLayoutElement->SetMin(axis, length);
        _iconLayoutElement->SetPreferred(axis, length);
    }
}

} // namespace KVBFestivalSystem
