/*
 * Builds the shop card of one building and fills it in. `Build` lays out the nodes and binds them
 * to the members, which `Init` and `ShowLock` then use, so it has to run first; the template sees
 * to that. `Init` works out price, level and icons from the building, and `ShowLock` switches the
 * card between its buyable and its locked look.
 */
#include "game/shop/cards/BuildingShopItem.h"

#include "framework/localization/Localization.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/economy/KVBGameState.h"
#include "game/festival/assets/FestivalCurrencyAssetCollection.h"
#include "game/interface/kit/Kit.h"
#include "game/shell/assets/MaterialAssetCollection.h"
#include "game/shell/assets/SurfaceSpriteAssetCollection.h"
#include "game/shell/assets/UISpriteAssetCollection.h"

using namespace Kit;
using KVBEnums::UISpriteType;
using Localization::Integer;
using Localization::Key;
using TALMOEngine::Currencies;

namespace {

Engine::Sprite SpriteFor(UISpriteType type) {
    return UISpriteAssetCollection::Instance()->GetAsset(type);
}

} // namespace

Engine::Template BuildingShopItem::MakeTemplate() {
    return {"BuildingCard", [](Engine::Object& object) { object.Add<BuildingShopItem>().Build(); }};
}

void BuildingShopItem::Init(KVBBuilding& building, bool isLocked, Delegate<void(KVBBuilding&)> onClick,
                            std::string_view festivalIcon) {
    const Currencies price = building.PurchasePrice();
    // The card shows a single currency: cash if the price contains any, otherwise gold.
    const bool isCash = price.ContainsApproximate(Currencies::Cash);
    const Decimal amount = price.GetValue(isCash ? Currencies::Cash : Currencies::Gold);
    // The caller can lock the card of an unlocked building, as for the second entry of one that
    // can be bought again at a later level.
    const bool looksLocked = isLocked || !building.IsUnlocked();
    const int firstLevel = building.UnlockLevels().empty() ? 0 : building.UnlockLevels().front();
    // Take a building with first level 3 and next level 8. Once it is unlocked, its locked card
    // shows 8; before that, the card shows 3. A buyable card also works with 3, which then matters
    // only for the small badge.
    const int level = looksLocked && building.IsUnlocked() ? building.NextUnlockLevel() : firstLevel;
    const KVBEnums::SurfaceType surface = building.Tile().RequiredGridType();
    const SurfaceSprites surfaceSprites = SurfaceSpriteAssetCollection::Instance()->GetAsset(surface);

    Owner().SetName(building.CachedName() + (looksLocked ? "LockedCard" : "Card"));
    // An amount of zero reads as free, and the lines below then hide the currency icon and do not
    // mark the card as paid in gold.
    ShopItem::Init([onClick, handle = Handle(building)] { onClick(*handle); }, Key(building.LocalizationKey()),
                   amount.IsZero() ? Key("free") : Integer(amount), building.PopupIconSprite(),
                   surfaceSprites.ShopBackground);
    SetPaysGold(!isCash && !amount.IsZero());
    _currencyIcon->Owner().SetActive(!amount.IsZero());
    _currencyIcon->SetSprite(SpriteFor(isCash ? UISpriteType::CashSmall : UISpriteType::GoldSmallest));
    _surfaceIcon->SetSprite(looksLocked ? surfaceSprites.GrayIcon : surfaceSprites.Icon);
    // Building on any land needs no hint, and a surface without a sprite has none to show.
    _surfaceIcon->Owner().SetActive(surface != KVBEnums::SurfaceType::AnyTypeOfLand && _surfaceIcon->GetSprite());

    const auto* festivalIcons = KVBFestivalSystem::FestivalCurrencyAssetCollection::InstanceIfAvailable();
    // Without a festival icon name or a loaded collection the sprite is empty, which hides the
    // icon below.
    _festivalIcon->SetSprite(festivalIcons && !festivalIcon.empty() ? festivalIcons->GetAsset(std::string(festivalIcon))
                                                                    : Engine::Sprite());
    _festivalIcon->Owner().SetActive(static_cast<bool>(_festivalIcon->GetSprite()));
    // Meant for a festival building that is unlocked although the player is below its first level:
    // at level 4 with a first level of 7, the badge shows 7.
    _smallUnlockLevelContainer->SetActive(!festivalIcon.empty() && !looksLocked &&
                                          KVBGameState::Instance()->Level() < level);
    ShowLock(looksLocked, level);
}

void BuildingShopItem::Build() {
    // The badge is bound to two members, one to show or hide it and one to write the level into
    // it.
    const Node showcase = Showcase(26).Holding(
        Outlined({}, 20).As(&_descriptionLabel).Align(Anchor::UpperCenter).Fill({6, 6, 2, 0}),
        Icon({}, 36).As(&_surfaceIcon).Pin(Anchor::LowerLeft, {2, 2}),
        Icon({}, 40).Named("FestivalCurrency").As(&_festivalIcon).Pin(Anchor::UpperRight, {-2, -24}).Hidden(),
        Badge(Tone::Blue).As(&_smallUnlockLevelContainer).As(&_smallUnlockLevelLabel).Pin(Anchor::LowerRight, {-2, 2}));
    const Node lock = Row(Icon("icons/lock_small", 32), Line("shop.unlocks_at_level").Tint(EdgeOf(Tone::Grey)),
                          Line().Tint(EdgeOf(Tone::Grey)).As(&_unlockLevelLabel))
                          .Named("UnlockLevel")
                          .Spacing(6)
                          .Height(50);
    // The price tag and the lock row both belong to the card; `ShowLock` makes one of them active
    // and the other not.
    Furnish(Card(Tone::Cream, showcase, PriceTag(Icon({}, 30).As(&_currencyIcon)).As(&_buyButtonContainer),
                 lock.As(&_unlockLevelContainer))
                .Padding({9, 9, 9, 11})
                .Spacing(5));
}

void BuildingShopItem::ShowLock(bool looksLocked, int level) {
    using enum KVBEnums::MaterialType;
    const Material material = MaterialAssetCollection::Instance()->GetAsset(looksLocked ? UIClipGreyscale : UIClip);
    material.ApplyTo(*_image);
    material.ApplyTo(*_surfaceIcon);
    material.ApplyTo(*_festivalIcon);
    _windowBackground->SetSprite(
        SpriteFor(looksLocked ? UISpriteType::GreyShopItemBackground : UISpriteType::NormalShopItemBackground));
    // A locked card must not react to clicks, since its click handler is set all the same.
    Owner().Require<Engine::UI::Button>().SetInteractable(!looksLocked);

    // Both labels get the level, whichever is visible; their containers decide what the player
    // sees.
    _unlockLevelLabel->SetLocalizedString(Integer(level));
    _smallUnlockLevelLabel->SetLocalizedString(Integer(level));
    // A panel without a sprite stays disabled even on a buyable card.
    _panel->SetEnabled(!looksLocked && _panel->GetSprite());
    _buyButtonContainer->SetActive(!looksLocked);
    _descriptionLabel->Owner().SetActive(!looksLocked);
    _unlockLevelContainer->SetActive(looksLocked);
}
