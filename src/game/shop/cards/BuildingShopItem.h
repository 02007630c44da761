#pragma once

#include "engine/scene/Template.h"
#include "game/shop/cards/ShopItem.h"

class KVBBuilding;

/// The card of a building, with its price or the level that unlocks it.
class BuildingShopItem final : public ShopItem {
public:
    static constexpr Vector2 Size{196, 218};

    static Engine::Template MakeTemplate();

    /// `building` is a template's prototype, after which the card is named. `festivalIcon` names a festival's currency,
    /// or is empty.
    void Init(KVBBuilding& building, bool isLocked, Delegate<void(KVBBuilding&)> onClick,
              std::string_view festivalIcon = {});

private:
    void Build();
    void ShowLock(bool looksLocked, int level);

    Handle<Engine::UI::Image> _surfaceIcon;
    Handle<Engine::UI::Image> _festivalIcon;
    Handle<Engine::UI::Image> _currencyIcon;
    Handle<Engine::Object> _buyButtonContainer;
    Handle<Engine::Object> _unlockLevelContainer;
    Handle<LocalizedText> _unlockLevelLabel;
    Handle<Engine::Object> _smallUnlockLevelContainer;
    Handle<LocalizedText> _smallUnlockLevelLabel;
};
