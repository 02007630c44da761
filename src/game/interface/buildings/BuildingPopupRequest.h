#pragma once

#include "game/interface/popups/PopupRequest.h"
#include "game/world/buildings/Building.h"

namespace KVBEnums {

/// What a building's popup is opened for.
enum class BuildingPopupContent { Info, Upgrade, Activate, Preview };

} // namespace KVBEnums

/// Shows one building, over whatever popup is open.
class BuildingPopupRequest final : public PopupRequest {
public:
    /// A building that stands on the island; for `Preview`, the prototype of a registered template.
    BuildingPopupRequest(Handle<TALMOEngine::Building> building, KVBEnums::BuildingPopupContent content);

    Handle<TALMOEngine::Building> Building() const { return _building; }
    KVBEnums::BuildingPopupContent Content() const { return _content; }

private:
    Handle<TALMOEngine::Building> _building;
    KVBEnums::BuildingPopupContent _content;
};
