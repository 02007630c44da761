/*
 * Holds the widgets, cards and timer routine of the queue popup, whose data stays in the state
 * behind Queue(). Build fills the widget handles, so it has to run before anything that shows
 * content. The cards live from one SwitchContent to the next or until Close, while the scroll
 * positions are kept across both.
 */
#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "game/interface/buildings/speedup/BuildDemolishItem.h"
#include "game/interface/buildings/speedup/BuildDemolishPopupState.h"

#include <map>

class CurrencyButton;

namespace KVB {
class TabView;
}

/// Two tabs, each a strip of cards above the price of finishing them all.
class BuildDemolishPopupView final : public PopupBaseView {
public:
    using Tab = KVBEnums::BuildDemolishTabs;

    using PopupBaseView::Close;
    using PopupBaseView::Open;
    void Build() override;
    void Init() override;
    void Open() override;
    void Close() override;

    Tab CurrentTab() const;
    /// Shows the list that the state has for that tab.
    void SwitchTab(Tab tab);

private:
    struct CachedScrollPosition {
        // A normalized position means something only relative to the width that it was measured
        // on, so the two are stored together.
        float ContentWidth = 0;
        float NormalizedHorizontalPosition = 0;
    };

    // Gives back the request made in Open even if the view is destroyed without Close.
    void OnDestroy() override { ReleaseFrameRate(); }

    BuildDemolishPopupState& Queue() const { return StateAs<BuildDemolishPopupState>(); }
    void ReleaseFrameRate() const;

    void SwitchContent();
    void AddItems();
    void RemoveItem(Handle<BuildDemolishItem> item);
    void RemoveAllItems();
    // The tab is passed in because, during a change of tabs, the cards still on show belong to the
    // old one.
    void StoreScrollPosition(Tab tab);
    void RestoreScrollPosition();

    Routine SetupTimersAndListDataRoutine();
    BuildDemolishPopupState::Quote SpeedupCost() const;
    void UpdateSpeedupCost();
    void UpdateListData();

    void OnTabIndexChanged(int oldIndex, int newIndex);
    void OnSpeedupClicked();
    void OnOpenShopClicked() { Queue().OpenShop(); }
    void CancelDemolish(BuildDemolishItem& item, Handle<TALMOEngine::Building> building);

    Handle<KVB::TabView> _tabView;
    Handle<LocalizedText> _descriptionLabel;
    Handle<Engine::Object> _nonEmptyQueueContainer;
    // On the same node as _nonEmptyQueueContainer.
    Handle<Engine::UI::ScrollView> _scrollRect;
    Handle<Engine::Object> _emptyQueueContainer;
    Handle<Engine::UI::Image> _emptyQueueImage;
    Handle<LocalizedText> _emptyQueueLabel;
    Handle<Engine::Object> _shopButtonContainer;
    Handle<Engine::Object> _speedupButtonContainer;
    Handle<CurrencyButton> _cashSpeedupButton;
    Handle<CurrencyButton> _goldSpeedupButton;

    /// In the order of the state's list.
    std::vector<Handle<BuildDemolishItem>> _items;
    // Close doesn't clear this, so a reopened popup can return to where each tab was left.
    std::map<Tab, CachedScrollPosition> _lastScrollPositionsPerTab;
    Routine _setupTimersAndListDataRoutine;
};
