#pragma once

#include "base/Event.h"
#include "game/interface/popups/BaseContent.h"

namespace KVB {
class TabView;
}

/// Shows the page of whichever tab of a popup is active.
class ContentManager : public Tracked {
public:
    using ContentForIndexGetter = Delegate<BaseContent*(int)>;
    using ContentParamsForIndexGetter = Delegate<ContentParams(int)>;

    ContentManager(KVB::TabView& tabView, PopupBaseView& popupView, ContentForIndexGetter contentForIndex,
                   ContentParamsForIndexGetter contentParamsForIndex);
    virtual ~ContentManager() = default;

    /// Gives the page that is open afterwards, if any.
    BaseContent* OpenContent(int tabIndex);
    void CloseCurrentContent();
    /// Closes the page and lets go of the popup, for good.
    void Clean();

    int TotalTabAmount() const;
    /// A tab is active while its button is shown.
    void SetTabActive(int index, bool active);
    bool IsTabActive(int index) const;

protected:
    /// The tab that opens in place of `index`: the first that is shown from there on, or else the last.
    virtual int IndexRedirect(int index) const;

private:
    void OnTabIndexChanged(int oldIndex, int newIndex);

    Handle<KVB::TabView> _tabView;
    Handle<PopupBaseView> _popupView;
    ContentForIndexGetter _contentForIndexGetter;
    ContentParamsForIndexGetter _contentParamsForIndexGetter;
    Handle<BaseContent> _currentContent;
    Subscription _tabChanges;
};
