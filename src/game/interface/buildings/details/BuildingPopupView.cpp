/*
 * Lays out the building popup and turns the values handed to it into texts, icons and visible or
 * hidden parts. Build has to come first, because it ties the handles that the setters write
 * through. The setters keep no copy of what they are given, so a changed building has to be handed
 * in again. Clicks go the other way, to BuildingPopupState, which does the buying, upgrading and
 * boosting.
 */
#include "game/interface/buildings/details/BuildingPopupView.h"

#include "framework/localization/Localization.h"
#include "game/interface/buildings/BuildingPicture.h"
#include "game/interface/buildings/details/BuildingPopupState.h"
#include "game/interface/buildings/details/UpgradeOffer.h"
#include "game/interface/kit/Kit.h"
#include "game/shell/assets/SurfaceSpriteAssetCollection.h"
#include "game/shell/assets/UISpriteAssetCollection.h"

using namespace Kit;
using Localization::Integer;
using Localization::Key;
using TALMOEngine::Currencies;

namespace {

constexpr Vector2 BackdropSize{352, 280};
// Less than the backdrop by 72 in width and 36 in height, so that some ground stays visible around
// the building.
constexpr Vector2 TopBuildingSize{280, 244};
constexpr float TopBuildingLift = 22;
/// Room for a line of a figure beside the picture, in any language.
constexpr float FiguresMinWidth = 300;
/// A hint of two or three lines, in any language, which widens the figures as it comes.
constexpr float HintWidth = 420;

/// A small building gets less room, so as not to be blown up too far.
Vector2 RoomFor(Vector2 picture) {
    // A wide picture of 200x150 gets 193.2x244, since 1.3 * 200 = 260 is below 280; from a width
    // of about 216 on it gets the full 280. Square and tall pictures are judged by height: 180
    // gives 225, below 244, and so a room of 280x209.84.
    const auto [width, height] = TopBuildingSize;
    if (picture.x > picture.y)
        return {1.3f * picture.x < width ? 0.69f * width : width, height};
    return {width, 1.25f * picture.y < height ? 0.86f * height : height};
}

// Hides the whole object when there is no sprite, so passing an empty one is the way to switch an
// image off.
void ShowIfAny(Engine::UI::Image& image, const Engine::Sprite& sprite) {
    image.SetSprite(sprite);
    image.Owner().SetActive(static_cast<bool>(sprite));
}

} // namespace

// The hint and the boost button start hidden, and appear only through SetHint and
// SetProductionBoost.
void BuildingPopupView::Build() {
    // As wide as its widest line, so that a building with few figures has no empty column.
    const Node figures =
        Column(Heading().FontSize(24).Named("Subtitle").As(&_subtitleLabel), _infoContainer.Describe(),
               Body().Named("Hint").As(&_hintLabel).Width(HintWidth).Hidden(),
               TextButton(Tone::Purple, "icons/video", {}, Bind(this, &BuildingPopupView::OnBoostClicked))
                   .Named("BoostProduction")
                   .As(&_boostButton)
                   .As(&_boostMultiplierLabel)
                   .As(&_boostInteractable)
                   .Hidden())
            .Spacing(8)
            .MinWidth(FiguresMinWidth);
    Dialog(*this, {.width = 0}, Title().As(&_titleLabel), Row(DescribePicture(), figures.Grow()).Spacing(20),
           DescribeButtons())
        .Furnish(Owner());
}

// The offsets of the two pinned pieces point inwards from their corners, hence the negative x on
// the right.
Node BuildingPopupView::DescribePicture() {
    const Node size = Row(Icon("icons/size", 30), Outlined({}, 20).As(&_sizeLabel))
                          .Named("Size")
                          .On("ui/panel_dark")
                          .Padding(12, 5)
                          .Spacing(4);
    return Node("Portrait")
        .Size(BackdropSize.x, BackdropSize.y)
        .Holding(Picture().Named("Backdrop").As(&_surfaceBackgroundImage),
                 Picture().Named("Building").As(&_buildingTopImage), size.Pin(Anchor::LowerLeft, {10, 10}),
                 Icon({}, 60).Named("Surface").Pin(Anchor::LowerRight, {-10, 6}).As(&_surfaceTypeImage));
}

// The instant handle holds the whole option, so hiding it takes the terms above the button along.
// The cash handle holds only the button, which SetButtonCosts recolours, and its icon is tied by
// name so that the currency can be swapped.
Node BuildingPopupView::DescribeButtons() {
    const Node cash = TextButton(Tone::Green, "icons/cash", {}, Bind(this, &BuildingPopupView::OnCashButtonClicked))
                          .Named("CashButton")
                          .As(&_cashButton)
                          .As(&_cashButtonCostLabel)
                          .As(&_cashButtonImage, "Icon");
    const Node gold = TextButton(Tone::Gold, "icons/gold", {}, Bind(this, &BuildingPopupView::OnInstantButtonClicked))
                          .Named("InstantButton")
                          .As(&_instantButtonCostLabel);
    return Row(UpgradeOffer::Option({Icon("icons/speedup", 34), Line("instant")}, gold).As(&_instantButton),
               UpgradeOffer::Option({Icon("icons/crane", 34).As(&_craneDurationImage), Line().As(&_cashDurationLabel)},
                                    cash))
        .Named("Buttons")
        .Spacing(40)
        .As(&_buttons);
}

// Chooses which lines are visible but not what they say; the amounts come through SetInfoLine.
void BuildingPopupView::UpdateInfo(const TALMOEngine::Building& building) {
    SetTitle(building.LocalName());
    SetBuildingProperties(building.ShownProperties());
}

void BuildingPopupView::SetSubtitle(LocalizedString subtitle) {
    // HideSubtitle may have switched the label off for an earlier content.
    _subtitleLabel->Owner().SetActive(true);
    _subtitleLabel->SetLocalizedString(std::move(subtitle));
}

void BuildingPopupView::SetHint(LocalizedString hint) {
    // The test has to come before the move below, which may leave the hint empty.
    _hintLabel->Owner().SetActive(static_cast<bool>(hint));
    _hintLabel->SetLocalizedString(std::move(hint));
}

void BuildingPopupView::SetBuildingProperties(const std::vector<KVBEnums::BuildingProperty>& properties) {
    // Clearing first keeps lines of a previous building from staying. The order of the properties
    // doesn't matter, as the lines keep the places that InfoContainer gave them.
    _infoContainer.HideAllLines();
    for (const KVBEnums::BuildingProperty property : properties)
        if (const InfoLine* line = _infoContainer.GetInfoLine(property))
            line->SetActive(true);
}

void BuildingPopupView::SetInfoLine(KVBEnums::BuildingProperty property, LocalizedString value, LocalizedString bonus) {
    _infoContainer.SetInfo(property, std::move(value), std::move(bonus));
}

void BuildingPopupView::SetInfoLineIcon(KVBEnums::BuildingProperty property, const Engine::Sprite& icon) const {
    if (const InfoLine* line = _infoContainer.GetInfoLine(property))
        line->SetIcon(icon);
}

void BuildingPopupView::SetProductionBoost(bool shown, bool available, float multiplier) const {
    _boostButton->SetActive(shown);
    // A hidden button keeps its old state and text, so the other two arguments count only when it
    // is shown.
    if (!shown)
        return;
    _boostInteractable->SetInteractable(available);
    _boostMultiplierLabel->SetLocalizedString(
        Localization::Format(Localization::Key("Xtimes"), Localization::Float(multiplier, 1, false)));
}

void BuildingPopupView::OnBoostClicked() {
    StateAs<BuildingPopupState>().BoostProduction();
}

// The first button takes the normal cost and the wait, the second the gold that skips the wait.
void BuildingPopupView::SetButtonCosts(const Currencies& cost, int duration, const Currencies& instantCost) {
    using enum KVBEnums::UISpriteType;
    _buttons->SetActive(true);

    // Cash decides: a cost of 500 cash gives a green button with 500, a cost of 20 gold gives a
    // gold one with 20. With neither, the amount is 0 and the button reads "free", in green and
    // without an icon.
    const bool paysCash = cost.ContainsApproximate(Currencies::Cash);
    const Decimal amount = cost.GetValue(paysCash ? Currencies::Cash : Currencies::Gold);
    const bool isFree = amount.IsZero();
    // Once the copies for cash are used up, the same button asks for gold, and gold pays gold.
    Retone(*_cashButton, paysCash || isFree ? Tone::Green : Tone::Gold);
    _cashButtonCostLabel->SetLocalizedString(isFree ? Key("free") : Integer(amount));
    _cashButtonImage->SetSprite(
        UISpriteAssetCollection::Instance()->GetAsset(cost.ContainsPositive(Currencies::Gold) ? GoldBig : CashBig));
    _cashButtonImage->Owner().SetActive(!isFree);

    // Without a wait the crane goes and the text reads "instant".
    _craneDurationImage->Owner().SetActive(duration > 0);
    _cashDurationLabel->SetLocalizedString(
        duration == 0 ? Key("instant") : Localization::TimeSpan(TimeSpan::FromSeconds(duration), true));

    // The gold option needs a price in gold and something to save. A free building that takes 60
    // seconds still offers it; a free one that takes no time doesn't, as gold would buy nothing
    // there.
    _instantButton->SetActive(instantCost.ContainsPositive(Currencies::Gold) && (!isFree || duration > 0));
    _instantButtonCostLabel->SetLocalizedString(Integer(instantCost.GetValue(Currencies::Gold)));
}

void BuildingPopupView::SetSurfaceType(const TALMOEngine::Building& building, bool showsTypeIcon) {
    const auto* collection = SurfaceSpriteAssetCollection::InstanceIfAvailable();
    if (!collection)
        Log::Error("Found no SurfaceBackgroundAssetCollection while setting surface type image for {}",
                   building.CachedName());
    // Without the collection both sprites stay empty, so ShowIfAny hides the images and the popup
    // still opens.
    const SurfaceSprites sprites =
        collection ? collection->GetAsset(building.Tile().RequiredGridType()) : SurfaceSprites();
    ShowIfAny(*_surfaceBackgroundImage, sprites.Background);
    ShowIfAny(*_surfaceTypeImage, showsTypeIcon ? sprites.Icon : Engine::Sprite());
}

void BuildingPopupView::SetSize(TALMOEngine::GridSize size) {
    _sizeLabel->SetLocalizedString(Localization::Format("{0}x{1}", Integer(size.u), Integer(size.v)));
}

void BuildingPopupView::SetBuildingSprites(const TALMOEngine::Building& building) {
    const Engine::Sprite sprite = building.PopupIconSprite();
    // A missing sprite isn't asked for its size; it counts as 0x0, which RoomFor handles like a
    // small tall picture.
    ShowStanding(*_buildingTopImage, sprite, RoomFor(sprite ? sprite.Size() : Vector2()), TopBuildingLift);
}

void BuildingPopupView::Buy(bool instant) const {
    // A click that arrives after the popup has closed must not buy anything.
    if (!PopupState()->Closed())
        StateAs<BuildingPopupState>().BuyOrUpgrade(instant);
}
