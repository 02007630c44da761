/*
 * Keeps one page open to match the active tab. Tab changes arrive through a subscription, and
 * OnTabIndexChanged closes the old page before it sets up and opens the new one.
 */
#include "game/interface/popups/ContentManager.h"

#include "game/interface/widgets/TabView.h"

ContentManager::ContentManager(KVB::TabView& tabView, PopupBaseView& popupView, ContentForIndexGetter contentForIndex,
                               ContentParamsForIndexGetter contentParamsForIndex)
    : _tabView(tabView), _popupView(popupView), _contentForIndexGetter(std::move(contentForIndex)),
      _contentParamsForIndexGetter(std::move(contentParamsForIndex)),
      _tabChanges(tabView.TabIndexChangedEvent.Subscribe(Bind(this, &ContentManager::OnTabIndexChanged))) {}

BaseContent* ContentManager::OpenContent(int tabIndex) {
    if (tabIndex != _tabView->ActiveTabIndex())
        _tabView->SetActiveTabIndex(tabIndex);
    else if (!_currentContent)
        OnTabIndexChanged(tabIndex, tabIndex);
    return _currentContent.Get();
}

void ContentManager::CloseCurrentContent() {
    // The field is emptied first, so a repeated call finds nothing to close.
    if (const Handle<BaseContent> content = std::exchange(_currentContent, nullptr))
        content->CloseContentView();
}

void ContentManager::Clean() {
    // Comes first, so that no tab change can reach the getters cleared below.
    _tabChanges.Cancel();
    CloseCurrentContent();
    _tabView = nullptr;
    _popupView = nullptr;
    _contentForIndexGetter = nullptr;
    _contentParamsForIndexGetter = nullptr;
}

int ContentManager::TotalTabAmount() const {
    return _tabView->TotalTabsAmount();
}

void ContentManager::SetTabActive(int index, bool active) {
    _tabView->SetTabActive(index, active);
}

bool ContentManager::IsTabActive(int index) const {
    return _tabView->IsTabActive(index);
}

// With four tabs and 1 and 2 hidden, 1 leads to 2 and then to 3, which is returned even if hidden,
// so the recursion ends.
int ContentManager::IndexRedirect(int index) const {
    return IsTabActive(index) || index >= TotalTabAmount() - 1 ? index : IndexRedirect(index + 1);
}

void ContentManager::OnTabIndexChanged(int, int newIndex) {
    if (const int redirected = IndexRedirect(newIndex); redirected != newIndex) {
        // The change event calls this method again with the redirected index, and that call opens
        // the page.
        _tabView->SetActiveTabIndex(redirected);
        return;
    }
    CloseCurrentContent();
    const Handle<BaseContent> content = _currentContent = _contentForIndexGetter(newIndex);
    if (!content) {
        Log::Warning("No content for tab index {}", newIndex);
    } else if (content->IsOpen()) {
        Log::Warning("Content is already open");
    } else {
        content->Setup(_contentParamsForIndexGetter(newIndex), *_popupView);
        content->OpenContentView();
    }
}
