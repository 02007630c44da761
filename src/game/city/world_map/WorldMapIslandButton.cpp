/*
 * Keeps an island's button in step with the game. The lock follows changes of the game state,
 * while the sparkle and the name's colour depend on both the current island and whether the map is
 * shown. A tap goes to WorldMapController, which loads an unlocked island or explains how to open
 * a locked one.
 */
#include "game/city/world_map/WorldMapIslandButton.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "framework/localization/LocalizedText.h"
#include "game/city/islands/IslandExtensions.h"
#include "game/city/islands/KVBIslandsManager.h"
#include "game/city/world_map/WorldMapController.h"
#include "game/economy/KVBGameState.h"

void WorldMapIslandButton::OnStart() {
    _parts.nameLabel->SetLocalizedString(IslandExtensions::GetDisplayName(_targetIsland));
    UpdateUnlockedState();
    UpdateSelectionTweeners();

    KVBGameState::Instance()->ValueChangedEvent +=
        Bind(this, [this](std::string_view key, const Save::Value&, const Save::Value&) {
            // Whatever follows the prefix is not looked at, as the lock is read afresh from the
            // game state anyway.
            if (key.starts_with(KVBGameState::UnlockedIslandKey))
                UpdateUnlockedState();
        });
    KVBIslandsManager::Instance()->IslandChangedEvent += Bind(this, &WorldMapIslandButton::UpdateSelectionTweeners);
}

void WorldMapIslandButton::SetVisible(bool visible) {
    if (std::exchange(_visible, visible) != visible)
        UpdateSelectionTweeners();
}

void WorldMapIslandButton::OnButtonClick() {
    if (KVBGameState::Instance()->IsIslandUnlocked(_targetIsland))
        WorldMapController::Instance()->LoadIsland(_targetIsland);
    else
        WorldMapController::ShowUnlockInfo(_targetIsland);
}

void WorldMapIslandButton::UpdateUnlockedState() {
    _parts.lockImage->SetEnabled(!KVBGameState::Instance()->IsIslandUnlocked(_targetIsland));
}

void WorldMapIslandButton::UpdateSelectionTweeners() {
    const bool selected = _visible && KVBIslandsManager::Instance()->CurrentIsland() == _targetIsland;
    // _selected starts empty and equals neither value, so the first call sets the colour even on
    // an unselected button. After that, only a change touches the particles.
    if (std::exchange(_selected, selected) == selected)
        return;
    if (selected)
        _parts.selectionParticles->Play();
    else
        _parts.selectionParticles->Stop();
    _parts.nameLabel->TextField().SetColor(selected ? _parts.activeColor : _parts.inactiveColor);
}
