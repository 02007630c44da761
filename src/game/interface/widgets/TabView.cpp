/*
 * Moves the active look from one tab to another and tells the listeners. Code comes in through
 * SetActiveTabIndex, which checks the range and skips the tab that is already active; taps come in
 * through OnTabButtonClicked, which does not skip it. Both end in ActivateTab.
 */
#include "game/interface/widgets/TabView.h"

#include "game/interface/widgets/TextStyle.h"
#include "game/shell/audio/KVBAudioManager.h"

namespace KVB {

void TabButtonView::SetIsActive(bool active) {
    _isActive = active;
    _tabBackground->SetSprite(active ? _activeTabBackgroundSprite : _inactiveTabBackgroundSprite);
    if (_text)
        (active ? TextStyle::TabPressed : TextStyle::TabUnpressed).ApplyTo(_text.Get(), _text.Get());
}

void TabView::SetActiveTabIndex(int index) {
    if (!HasTab(index))
        Log::Warning("Cannot change ActiveTabIndex to {} because it it our of bounds[0~{}]", index,
                     TotalTabsAmount() - 1);
    else if (index != _activeTabIndex)
        ActivateTab(index);
}

void TabView::SetTabActive(int index, bool value) {
    if (HasTab(index))
        TabAt(index).Owner().SetActive(value);
    else
        Log::Warning("Cannot set tab active to {} because it it our of bounds[0~{}]", value ? "True" : "False",
                     TotalTabsAmount() - 1);
}

bool TabView::IsTabActive(int index) const {
    if (!HasTab(index))
        Log::Warning("Cannot get tab active state because it it our of bounds[0~{}]", TotalTabsAmount() - 1);
    return HasTab(index) && TabAt(index).Owner().IsActive();
}

void TabView::OnTabButtonClicked(TabButtonView& tab) {
    if (KVBAudioManager* audio = KVBAudioManager::InstanceIfAvailable())
        audio->PlayClip(KVBEnums::Clip::ButtonClick);
    // The tab must be one of this view's own: for another the search yields the number of tabs,
    // and TabAt throws.
    ActivateTab(
        static_cast<int>(std::ranges::find(_orderedTabButtonViews, Handle(tab)) - _orderedTabButtonViews.begin()));
}

void TabView::OnCreate() {
    TabAt(_activeTabIndex).SetIsActive(true);
}

void TabView::ActivateTab(int index) {
    // Looked up first, so that an index out of range throws before anything has changed.
    TabButtonView& tab = TabAt(index);
    // Off before on: when both are the same tab, it has to end up active.
    TabAt(_activeTabIndex).SetIsActive(false);
    tab.SetIsActive(true);
    // The new index is stored before the handlers run, so ActiveTabIndex already agrees with the
    // event.
    TabIndexChangedEvent(std::exchange(_activeTabIndex, index), index);
}

} // namespace KVB
