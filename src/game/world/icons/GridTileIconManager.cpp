/*
 * Keeps an object's icons by type and shows only the one with the greatest priority. Adding an
 * icon or taking one away through RemoveIcon chooses the winner anew, while locking or unlocking
 * the overlays merely hides or shows the present winner.
 */
#include "game/world/icons/GridTileIconManager.h"

#include "game/interface/overlays/OverlayManager.h"
#include "game/world/icons/ButtonGridTileIcon.h"
#include "game/world/icons/GridTileIconAssetCollection.h"

namespace TALMOEngine {

using KVBEnums::GridTileIconType;

void GridTileIconManager::OnStart() {
    OverlayManager::Instance()->InteractionEnabledChangedEvent +=
        Bind(this, &GridTileIconManager::OnInteractionEnabledChanged);
}

GridTileIcon* GridTileIconManager::GetOrCreate(GridTileIconType type) {
    if (const Handle<GridTileIcon>* existing = _icons.Find(type))
        return existing->Get();

    const Engine::Template iconTemplate = GridTileIconAssetCollection::Instance()->GetAsset(type);
    auto* icon = OverlayManager::Instance()->CreateOverlay<GridTileIcon>(Owner(), iconTemplate);
    // A failed creation is not stored, so the next call for this type tries again.
    if (icon) {
        icon->GridTileIconDestroyedEvent += Bind(this, &GridTileIconManager::OnGridTileIconDestroyed);
        _icons.Add(type, icon);
        RefreshCurrentIcon();
    }
    return icon;
}

void GridTileIconManager::SetButtonIcon(GridTileIconType type, Action action) {
    if (HasIcon(type))
        return;
    if (auto* icon = SetIcon<ButtonGridTileIcon>(type))
        icon->Init(std::move(action));
}

void GridTileIconManager::RemoveIcon(GridTileIconType type) {
    if (!HasIcon(type))
        return;
    _icons.At(type)->Remove();
    // The icon has to leave the map before the refresh, which would otherwise call Hide on it;
    // that would turn its pending removal into mere hiding, and it would never be destroyed.
    _icons.Remove(type);
    RefreshCurrentIcon();
}

void GridTileIconManager::RefreshCurrentIcon() {
    _currentIcon = nullptr;
    for (const auto& [type, icon] : _icons) {
        // Strictly greater, so among equal priorities the first in the map wins.
        if (!_currentIcon || icon->Priority() > _currentIcon->Priority())
            _currentIcon = icon;
        // The winner is hidden too, but ShowIcon then turns its animation round, unless
        // interaction is disabled.
        icon->Hide();
    }
    ShowIcon();
}

void GridTileIconManager::ShowIcon() {
    if (_currentIcon && !OverlayManager::Instance()->InteractionDisabled())
        _currentIcon->Show();
}

void GridTileIconManager::HideIcon() {
    if (_currentIcon)
        _currentIcon->Hide();
}

void GridTileIconManager::OnGridTileIconDestroyed(GridTileIcon& icon) {
    // Compares the icon and not its type: after RemoveIcon the old icon may still be animating out
    // while a new one of the same type is already in the map, and that one must stay.
    _icons.RemoveIf([&](const auto& entry) { return entry.second == Handle(icon); });
}

} // namespace TALMOEngine
