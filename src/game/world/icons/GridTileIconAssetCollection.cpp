/*
 * Builds the table of templates from which tile icons are made. Each entry pairs a type with a
 * template that first lets IconLook::AddTo make the common parts, then calls one of the As
 * functions to add the component that gives the icon its behaviour. Entries passed in by the
 * caller are appended to the built-in ones.
 */
#include "game/world/icons/GridTileIconAssetCollection.h"

#include "base/Enum.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "framework/tweening/Curves.h"
#include "framework/tweening/ObjectTracks.h"
#include "framework/tweening/Tweener.h"
#include "game/city/balloons/BalloonView.h"
#include "game/interface/currency/CurrencyAnimationSource.h"
#include "game/world/icons/DemolishGridTileIcon.h"
#include "game/world/icons/IconLook.h"
#include "game/world/icons/LevelGridTileIcon.h"

using namespace Engine;
using namespace Tweening;
using KVBEnums::GridTileIconType;
using TALMOEngine::IconLook;

namespace {

/// Gives an icon its own component.
using Finish = void (*)(Object& icon, const IconLook& look);

void AsButton(Object& icon, const IconLook& look) {
    icon.Add<ButtonGridTileIcon>(look.settings, look.AddButton());
}

void AsDemolish(Object& icon, const IconLook& look) {
    // This tweener sits on the picture, while the one that pops the icon up sits on the icon
    // itself, so the swing and the scaling never work on the same object. The swing reaches 9 and
    // returns within each 0.8 seconds, so the loop repeats without a jump.
    auto& idle = look.picture.Add<Tweener>(TweenerSettings{.loop = true});
    idle.AddTrack<TransformRotationZTweenerTrack>(look.picture, 0.0f, 9.0f,
                                                  TrackTiming{.duration = 0.8f, .curve = Curves::ThereAndBack()});
    icon.Add<DemolishGridTileIcon>(look.settings, look.AddButton(), idle);
}

// The label goes under the picture and so scales with the icon. No button is added, so the picture
// goes on letting pointers through.
void AsLevel(Object& icon, const IconLook& look) {
    Object& number = UI::AddRect(look.picture, "Level");
    number.Add<UI::Label>("", UI::LabelStyle{.fontSize = 22, .wraps = false});
    icon.Add<LevelGridTileIcon>(look.settings, number.Add<LocalizedText>());
}

// Require counts on IconLook::AddTo having put an Image on the picture.
void AsBalloon(Object& icon, const IconLook& look) {
    auto& source = look.picture.Add<KVB::CurrencyAnimationSource>(KVBEnums::CurrencyAnimPositionType::WorldPosition);
    icon.Add<WalkerBalloonView>(look.settings, look.AddButton(), look.picture.Require<UI::Image>(), source);
}

std::pair<GridTileIconType, Template> Icon(GridTileIconType type, int priority, std::string_view sprite,
                                           Finish finish) {
    // The sprite name is captured as a view, so its text must live as long as the template; string
    // literals do. AddTo has to run before finish, which takes the settings and picture from its
    // result.
    return {type, Template(fmt::format("{}Icon", Enum::NameOf(type)),
                           [=](Object& icon) { finish(icon, IconLook::AddTo(icon, sprite, priority)); })};
}

} // namespace

using enum GridTileIconType;

namespace {

GridTileIconAssetCollection::Entries WithMore(GridTileIconAssetCollection::Entries entries,
                                              GridTileIconAssetCollection::Entries more) {
    std::ranges::move(more, std::back_inserter(entries));
    return entries;
}

} // namespace

// The numbers are priorities, of which GridTileIconManager shows the greatest: with Demolish (100)
// and Level (90) on one object, only Demolish is seen. The three profit icons share 60, and among
// equals the manager keeps the first it meets.
GridTileIconAssetCollection::GridTileIconAssetCollection(Entries more)
    : DictionaryAssetCollection(WithMore(
          {
              Icon(Demolish, 100, "markers/demolish", AsDemolish),
              Icon(Level, 90, "markers/level", AsLevel),
              Icon(Activate, 80, "markers/activate", AsButton),
              Icon(MissingRoad, 70, "markers/missing_road", AsButton),
              Icon(Profit, 60, "markers/profit", AsButton),
              Icon(LowProfit, 60, "markers/low_profit", AsButton),
              Icon(GoldProfit, 60, "markers/gold_profit", AsButton),
              Icon(NoEmployees, 50, "markers/no_employees", AsButton),
              Icon(WalkerBalloon, 20, "balloons/cash", AsBalloon),
              Icon(UpgradeArrow, 10, "markers/upgrade_arrow", AsButton),
          },
          std::move(more))) {}
