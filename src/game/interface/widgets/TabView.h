#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace KVB {

/// The look of one tab.
class TabButtonView final : public Engine::Component {
public:
    /// The text may be missing.
    TabButtonView(Handle<Engine::UI::Image> background, Engine::Sprite inactiveSprite, Engine::Sprite activeSprite,
                  Handle<Engine::UI::Label> text = {})
        : _tabBackground(background), _inactiveTabBackgroundSprite(std::move(inactiveSprite)),
          _activeTabBackgroundSprite(std::move(activeSprite)), _text(text) {}

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active);

private:
    Handle<Engine::UI::Image> _tabBackground;
    Engine::Sprite _inactiveTabBackgroundSprite;
    Engine::Sprite _activeTabBackgroundSprite;
    Handle<Engine::UI::Label> _text;
    bool _isActive = false;
};

/// A bar of tabs, of which one is active; at first, the first.
class TabView final : public Engine::Component {
public:
    using TabIndexChangedEventHandler = Event<int, int>::Handler;

    explicit TabView(std::vector<Handle<TabButtonView>> tabs) : _orderedTabButtonViews(std::move(tabs)) {}

    /// With the old and the new index. A tap on the active tab raises it too.
    Event<int, int> TabIndexChangedEvent;

    int TotalTabsAmount() const { return static_cast<int>(_orderedTabButtonViews.size()); }
    int ActiveTabIndex() const { return _activeTabIndex; }
    void SetActiveTabIndex(int index);

    /// These two are about whether a tab is there at all.
    void SetTabActive(int index, bool value);
    bool IsTabActive(int index) const;

    void OnTabButtonClicked(TabButtonView& tab);

private:
    void OnCreate() override;

    bool HasTab(int index) const { return index >= 0 && index < TotalTabsAmount(); }
    TabButtonView& TabAt(int index) const { return *_orderedTabButtonViews.at(static_cast<std::size_t>(index)); }
    void ActivateTab(int index);

    std::vector<Handle<TabButtonView>> _orderedTabButtonViews;
    int _activeTabIndex = 0;
};

} // namespace KVB
