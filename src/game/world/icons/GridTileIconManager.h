#pragma once

#include "base/Errors.h"
#include "base/OrderedMap.h"
#include "game/world/icons/GridTileIcon.h"
#include "game/world/icons/GridTileIconType.h"

namespace TALMOEngine {

/// Keeps at most one icon of each type over its object, and shows the most important of them.
class GridTileIconManager final : public Engine::Component {
public:
    /// The icon of that type, made now if there is none. Null if its template is faulty; throws if it is not a `T`.
    template <std::derived_from<GridTileIcon> T = GridTileIcon>
    T* SetIcon(KVBEnums::GridTileIconType type) {
        GridTileIcon* icon = GetOrCreate(type);
        T* typed = dynamic_cast<T*>(icon);
        if (icon && !typed)
            throw InvalidCastError("Specified cast is not valid.");
        return typed;
    }
    /// Sets a `ButtonGridTileIcon`. One that is there already keeps its action, so that a tap never acts twice.
    void SetButtonIcon(KVBEnums::GridTileIconType type, Action action);
    bool HasIcon(KVBEnums::GridTileIconType type) const { return _icons.Contains(type); }
    void RemoveIcon(KVBEnums::GridTileIconType type);

    /// The one that is shown whenever icons are; null when there is none.
    GridTileIcon* CurrentIcon() const { return _currentIcon.Get(); }
    void RefreshCurrentIcon();
    /// Not while the overlays are locked.
    void ShowIcon();
    void HideIcon();

private:
    void OnStart() override;

    GridTileIcon* GetOrCreate(KVBEnums::GridTileIconType type);
    void OnInteractionEnabledChanged(bool enabled) { enabled ? ShowIcon() : HideIcon(); }
    void OnGridTileIconDestroyed(GridTileIcon& icon);

    OrderedMap<KVBEnums::GridTileIconType, Handle<GridTileIcon>> _icons;
    Handle<GridTileIcon> _currentIcon;
};

} // namespace TALMOEngine
