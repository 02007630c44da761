#pragma once

#include "game/economy/currencies/Currencies.h"
#include "game/interface/buildings/WorkPopupRequests.h"
#include "game/interface/popups/PopupBaseState.h"
#include "game/world/buildings/KVBBuilderManager.h"

/// Lists the cranes' jobs and the bulldozer's queue, and sells the end of either.
///
/// A list is taken when its tab is shown, soonest first, and after that only loses entries.
class BuildDemolishPopupState final : public PopupBaseState {
public:
    using Tab = KVBEnums::BuildDemolishTabs;

    /// The price of finishing a whole list, and the seconds that it saves.
    struct Quote {
        TALMOEngine::Currencies cost;
        std::int64_t totalTime = 0;
    };

    using PopupBaseState::ClosePopup;
    void OpenPopup(const PopupRequest& request) override;
    void ClosePopup(Action callback, bool animate, bool synchronous) override;

    void SwitchTab(Tab tab);
    const std::vector<KVBBuilderManager::BuildInfo>& BuildList() const { return _buildList; }
    const std::vector<Handle<TALMOEngine::Building>>& DemolishList() const { return _demolishList; }
    /// If the list's first entry is done, these two drop it and say so.
    bool IsFirstBuildingBuilt();
    bool IsFirstBuildingDemolished();

    /// In gold, with a discount for several jobs.
    Quote BuildQueueSpeedupCost() const;
    /// In cash, by the number of buildings alone.
    Quote DemolishQueueSpeedupCost() const;
    /// Asks first. Nothing is charged if the queue has run out by the time that the player agrees.
    void Speedup(const TALMOEngine::Currencies& cost);

    /// False for a building that is not on the open list.
    bool CancelDemolish(Handle<TALMOEngine::Building> building);
    void OpenShop();

private:
    Tab _lastOpenedTab = Tab::Build;
    std::vector<KVBBuilderManager::BuildInfo> _buildList;
    std::vector<Handle<TALMOEngine::Building>> _demolishList;
};
