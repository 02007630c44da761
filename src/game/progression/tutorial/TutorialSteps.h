#pragma once

#include "game/progression/tutorial/KVBTutorialState.h"
#include "game/shop/ShopPopupRequests.h"

#include <optional>
#include <string_view>

class KVBBuilding;

/// A step in which the tutorial waits for the player to build something.
struct TutorialStep {
    /// Null for the states that only talk.
    static const TutorialStep* Of(KVBEnums::KVBTutorialState state);

    /// Whether a building of the loaded island fulfils it.
    bool IsDone() const;

    KVBEnums::KVBTutorialState state;
    KVBEnums::KVBTutorialState next;
    /// The kind of building that it is about.
    bool (*concerns)(const KVBBuilding&);
    std::string_view promptKey;
    /// Where that building is bought. The step without one asks for a road to it.
    std::optional<KVBEnums::ShopMenuTabs> shopTab;
    std::string_view shopPromptKey;
};
