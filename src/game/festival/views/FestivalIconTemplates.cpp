/*
 * Builds the festival's tile icons and balloons in code. Each builder hangs pictures and labels on
 * the marker's picture, then adds the matching view component to the icon and hands it references
 * to those parts, so the layout lives here and the behaviour in the views. Parts whose sprite or
 * text depends on the festival's state start blank and are left for the view to fill. `Icon` wraps
 * a builder in a template, and `FestivalIconTemplates` pairs the templates with their icon types.
 */
#include "game/festival/views/FestivalIconTemplates.h"

#include "base/Enum.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "framework/tweening/Curves.h"
#include "framework/tweening/InterfaceTracks.h"
#include "framework/tweening/ObjectTracks.h"
#include "framework/tweening/Tweener.h"
#include "game/festival/views/FestivalBalloonViews.h"
#include "game/festival/views/FestivalBuildingIcons.h"
#include "game/festival/views/FestivalProfitGridTileIcon.h"
#include "game/interface/currency/CurrencyAnimationSource.h"
#include "game/interface/overlays/TapArea.h"
#include "game/world/icons/IconLook.h"

namespace KVBFestivalSystem {

using namespace Engine;
using namespace Tweening;
using KVBEnums::GridTileIconType;
using TALMOEngine::IconLook;

namespace {

/// Where the empty markers hold their content, above the tip.
constexpr float ContentHeight = 43;
// The default width and height of a picture, for builders that pass no size of their own.
constexpr float ContentSize = 40;
constexpr Color Outline = Color::FromRgb(0x352C4E);

using Finish = void (*)(Object& icon, const IconLook& look);

/// A child of the marker, its middle `height` above the tip.
Object& AddOn(const IconLook& look, std::string name, Vector2 size, float height = ContentHeight) {
    // The pin places the lower edge, so half the height is taken off. A picture of 40 at height 43
    // gets 43 - 20 = 23 and spans 23 to 63. A negative height puts the part below the tip: a label
    // 26 high at -14 spans -27 to -1.
    Object& part = UI::AddRect(look.picture, std::move(name));
    UI::RectOf(part).Pin(UI::Anchor::LowerCenter, size, {0, height - size.y / 2});
    return part;
}

// An empty sprite name gives a blank image, for a view that picks the sprite later. The picture
// ignores pointers so that it doesn't take taps meant for the marker's button.
UI::Image& AddPicture(const IconLook& look, std::string name, std::string_view sprite, float size = ContentSize,
                      float height = ContentHeight) {
    auto& image = AddOn(look, std::move(name), {size, size}, height)
                      .Add<UI::Image>(sprite.empty() ? Sprite() : Resources::GetSprite(sprite));
    image.SetPreservesAspect(true);
    image.SetCatchesPointers(false);
    return image;
}

/// White with a dark outline, as over the world.
LocalizedText& AddLabel(const IconLook& look, std::string name, Vector2 size, float height, float fontSize) {
    Object& label = AddOn(look, std::move(name), size, height);
    UI::LabelStyle style{.fontSize = fontSize, .wraps = false};
    style.effects.outlineColor = Outline;
    style.effects.outlineWidth = 2;
    label.Add<UI::Label>("", style, Color::FromRgb(0xFFFFFF));
    return label.Add<LocalizedText>();
}

// Adds a tweener that swells the object to 1.2 times its width and height within 0.2 seconds.
// Children scale along with the object, so bumping the marker's picture moves its icon and amount
// too.
Tweener& Bump(Object& object) {
    auto& tweener = object.Add<Tweener>();
    tweener.AddTrack<TransformScaleTweenerTrack>(object, Vector3(1, 1, 1), Vector3(1.2f, 1.2f, 1),
                                                 TrackTiming{.duration = 0.2f, .curve = Curves::ThereAndBack()});
    return tweener;
}

void AsCurrencyBalloon(Object& icon, const IconLook& look) {
    // The source sits on the picture, so the collected currency has this marker as its place in
    // the world.
    auto& source = look.picture.Add<KVB::CurrencyAnimationSource>(KVBEnums::CurrencyAnimPositionType::WorldPosition);
    UI::Image& currency = AddPicture(look, "Currency", {});
    LocalizedText& amount = AddLabel(look, "Amount", {60, 26}, 16, 20);
    icon.Add<FestivalCurrencyBalloonView>(look.settings, look.AddButton(), currency, amount, source);
}

void AsHintBalloon(Object& icon, const IconLook& look) {
    LocalizedText& text = AddLabel(look, "Hint", {260, 30}, 96, 18);
    icon.Add<FestivalHintBalloonView>(look.settings, look.AddButton(), text);
}

void AsConversion(Object& icon, const IconLook& look) {
    // At 52 the face is larger than the default but keeps the same middle: it spans 17 to 69 above
    // the tip. Its sprite stays blank because the character is known first in the view's `Init`.
    UI::Image& face = AddPicture(look, "Face", {}, 52);
    icon.Add<FestivalCommercialConversionGridTileIcon>(look.settings, face, look.AddButton());
}

// The two marks have the same size and place, so they would cover each other if both were active.
// The view therefore gets their owner objects rather than the images. The time label hangs below
// the tip.
void AsDelivery(Object& icon, const IconLook& look) {
    UI::Image& alert = AddPicture(look, "Exclamation", "glyphs/alert", 30, 62);
    alert.SetColor(Color::FromRgb(0xE5383B));
    UI::Image& check = AddPicture(look, "Check", "glyphs/check", 30, 62);
    check.SetColor(Color::FromRgb(0x45B030));
    LocalizedText& time = AddLabel(look, "RemainingTime", {120, 26}, -14, 18);
    icon.Add<FestivalDeliveryGridTileIcon>(look.settings, alert.Owner(), check.Owner(), time, look.AddButton());
}

void AsEntrance(Object& icon, const IconLook& look) {
    auto& source = look.picture.Add<KVB::CurrencyAnimationSource>(KVBEnums::CurrencyAnimPositionType::WorldPosition);
    UI::Image& currency = AddPicture(look, "Profit", "icons/token", 32, 66);
    LocalizedText& amount = AddLabel(look, "Amount", {80, 26}, -14, 20);
    // C++ doesn't fix the order in which arguments are evaluated, so the bump and the button must
    // not come to depend on each other.
    icon.Add<FestivalEntranceGridTileIcon>(look.settings, currency, amount, source, Bump(look.picture),
                                           look.AddButton());
}

void AsProducing(Object& icon, const IconLook& look) {
    UI::Image& currency = AddPicture(look, "Currency", {}, 30, 70);
    // The height of 10 already gives y = 10 - 26 = -16. The next line keeps that y and moves the
    // badge 44 to the right, so a change to its size or height must be made in both places.
    Object& boost = AddOn(look, "Boost", {52, 52}, 10);
    UI::RectOf(boost).SetAnchoredPosition({44, -16});
    boost.Add<UI::Image>(Resources::GetSprite("ui/round_purple"));
    Object& play = UI::AddRect(boost, "Video");
    UI::RectOf(play).Pin(UI::Anchor::MiddleCenter, {28, 28}, {0, 6});
    // The badge is a button of its own. Its video picture lets pointers through so that a tap on
    // it still reaches the badge.
    play.Add<UI::Image>(Resources::GetSprite("icons/video")).SetCatchesPointers(false);
    Object& multiplier = UI::AddRect(boost, "Multiplier");
    UI::RectOf(multiplier).Pin(UI::Anchor::LowerCenter, {56, 22}, {0, -10});
    // Styled by hand like `AddLabel`, which would hang the text on the marker's picture. As a
    // child of the badge it scales with it.
    UI::LabelStyle style{.fontSize = 16, .wraps = false};
    style.effects.outlineColor = Outline;
    style.effects.outlineWidth = 2;
    multiplier.Add<UI::Label>("", style, Color::FromRgb(0xFFFFFF));
    auto& boostTweener = boost.Add<Tweener>();
    // The badge grows from nothing to full size. The view gets this tweener as well as the object,
    // to play the growth when the offer appears or goes.
    boostTweener.AddTrack<TransformScaleTweenerTrack>(boost, Vector3(0, 0, 1), Vector3(1, 1, 1),
                                                      TrackTiming{.duration = 0.25f, .curve = Curves::Spring()});
    TapArea::AddTo(boost);
    auto& boostButton = boost.Add<UI::Button>();
    // The view takes two buttons: the marker's own for the producing action and the badge's for
    // the video.
    icon.Add<FestivalProducingGridTileIcon>(look.settings, currency, boostTweener, multiplier.Add<LocalizedText>(),
                                            boost, look.AddButton(), boostButton);
}

/// Where the wallet part of the profit icon stands, from the marker's tip.
constexpr Vector2 WalletOffset{70, 46};

// The unit that flies from the profit icon to the wallet. Its middle starts at the content height:
// the lower edge is at 43 - 16 = 27.
Template FlyingUnit() {
    return Template("FlyingFestivalProfit", [](Object& unit) {
        UI::RectOf(unit).Pin(UI::Anchor::LowerCenter, {32, 32}, {0, ContentHeight - 16});
        auto& image = unit.Add<UI::Image>();
        image.SetPreservesAspect(true);
        image.SetCatchesPointers(false);
        UI::RectTransform& rect = UI::RectOf(unit);
        auto& flight = unit.Add<Tweener>();
        // The track reads the position set by the pin, so the pin has to come first. It runs from
        // (0, 27) to (0, 27) + (70, 46) - (0, 43) = (70, 30). With half the unit's height of 16
        // added, the middle ends at (70, 46), which is the wallet's middle.
        flight.AddTrack<AnchoredPositionTweenerTrack>(
            rect, rect.AnchoredPosition(), rect.AnchoredPosition() + WalletOffset - Vector2{0, ContentHeight},
            TrackTiming{.duration = 0.4f, .curve = Curves::EaseIn()});
        unit.Add<FlyingFestivalProfit>(image, flight);
        // Kept inactive until the icon has made a copy and is ready to play it.
        unit.SetActive(false);
    });
}

void AsProfit(Object& icon, const IconLook& look) {
    FestivalProfitGridTileIcon::Parts parts;
    parts.profitIcon = AddPicture(look, "Profit", {});
    parts.profitAmountLabel = AddLabel(look, "Amount", {80, 26}, -14, 20);
    Object& wallet = AddOn(look, "Wallet", {64, 64}, WalletOffset.y);
    // `AddOn` centres the wallet and gives y = 46 - 32 = 14. Adding the x offset puts its middle
    // at `WalletOffset`, where the units land.
    UI::RectOf(wallet).SetAnchoredPosition(UI::RectOf(wallet).AnchoredPosition() + Vector2{WalletOffset.x, 0});
    wallet.Add<UI::Image>(Resources::GetSprite("ui/round_cream")).SetCatchesPointers(false);
    // The wallet's own pictures are its children, so they scale with it. The currency and the
    // battery share one place, and the icon's `Init` activates one of them.
    const auto addImage = [&wallet](std::string name, std::string_view sprite, float size) -> UI::Image& {
        Object& part = UI::AddRect(wallet, std::move(name));
        UI::RectOf(part).Pin(UI::Anchor::MiddleCenter, {size, size}, {0, 4});
        auto& image = part.Add<UI::Image>(sprite.empty() ? Sprite() : Resources::GetSprite(sprite));
        image.SetPreservesAspect(true);
        image.SetCatchesPointers(false);
        return image;
    };
    parts.walletCurrencyIcon = addImage("Currency", {}, 38);
    UI::Image& energy = addImage("Energy", "icons/battery", 38);
    // The charge is a child of the battery picture, so it is shown and hidden with it. The insets
    // keep it inside the battery's outline.
    Object& charge = UI::AddRect(energy.Owner(), "Charge");
    UI::RectOf(charge).Fill({12, 12, 8, 3});
    auto& fill = charge.Add<UI::Image>(Resources::GetSprite("ui/white"), Color::FromRgb(0x6BC93C));
    fill.SetFillMethod(UI::Image::FillMethod::FromBottom);
    fill.SetCatchesPointers(false);
    parts.walletEnergyIcon = energy;
    // With a section from 0 to 1 the share passes through unchanged. Narrower limits would confine
    // the charge to a part of the image.
    parts.walletEnergyFiller.emplace(fill, 0.0f, 1.0f);
    Object& percentage = UI::AddRect(wallet, "Percentage");
    UI::RectOf(percentage).Pin(UI::Anchor::LowerCenter, {70, 22}, {0, -14});
    UI::LabelStyle style{.fontSize = 16, .wraps = false};
    style.effects.outlineColor = Outline;
    style.effects.outlineWidth = 2;
    percentage.Add<UI::Label>("", style, Color::FromRgb(0xFFFFFF));
    parts.walletAmountLabel = percentage.Add<LocalizedText>();
    parts.walletCurrencyAnimationSource =
        wallet.Add<KVB::CurrencyAnimationSource>(KVBEnums::CurrencyAnimPositionType::WorldPosition);
    auto& walletTweener = wallet.Add<Tweener>();
    walletTweener.AddTrack<TransformScaleTweenerTrack>(wallet, Vector3(0, 0, 1), Vector3(1, 1, 1),
                                                       TrackTiming{.duration = 0.25f, .curve = Curves::Spring()});
    // Rewinds the wallet to zero scale, so it can't be seen until the first tap plays this tween.
    walletTweener.Reset();
    parts.walletTweener = walletTweener;
    parts.flyingCurrencyPrefab = FlyingUnit();
    // Units need the same parent as the wallet, because the flight's positions are relative to the
    // parent.
    parts.flyingParent = look.picture;
    icon.Add<FestivalProfitGridTileIcon>(look.settings, std::move(parts), look.AddButton());
}

// The template keeps copies of its arguments, but the copy of `sprite` is still a view of the
// caller's characters. Pass string literals, as the list below does, or text that outlives the
// template.
std::pair<GridTileIconType, Template> Icon(GridTileIconType type, int priority, std::string_view sprite,
                                           Finish finish) {
    return {type, Template(fmt::format("{}Icon", Enum::NameOf(type)),
                           [=](Object& icon) { finish(icon, IconLook::AddTo(icon, sprite, priority)); })};
}

} // namespace

std::vector<std::pair<GridTileIconType, Template>> FestivalIconTemplates() {
    using enum GridTileIconType;
    // Listed from the highest priority to the lowest, with ties at 60 and at 20. The conversion
    // icon shares the profit icon's marker sprite, so a change to that picture shows on both.
    return {
        Icon(FestivalDelivery, 65, "markers/festival_delivery", AsDelivery),
        Icon(FestivalEntrance, 60, "markers/festival_entrance", AsEntrance),
        Icon(FestivalProfit, 60, "markers/festival_profit", AsProfit),
        Icon(FestivalCommercialConversion, 40, "markers/festival_profit", AsConversion),
        Icon(FestivalProducing, 30, "markers/festival_producing", AsProducing),
        Icon(FestivalHintBalloon, 20, "balloons/festival_hint", AsHintBalloon),
        Icon(FestivalCurrencyBalloon, 20, "markers/festival_currency_balloon", AsCurrencyBalloon),
    };
}

} // namespace KVBFestivalSystem
