#pragma once

#include "engine/AnimationCurve.h"
#include "engine/ui/Element.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/localization/LocalizedString.h"
#include "framework/tweening/Tweener.h"
#include "game/interface/kit/Node.h"

/// What a card of the carousel shows.
struct LevelUpBuilding {
    Engine::Sprite picture;
    LocalizedString name;
    /// Whether this is the first level at which it can be built.
    bool isNew;
};

/// The buildings that a level unlocks, in a row that snaps to the nearest one, which is shown largest.
class LevelUpCarousel final : public Engine::Component, public Engine::UI::IDragHandler {
public:
    /// A scroll view with this component on it.
    static Kit::Node Make();

    /// Lays the cards out, all still unseen, with the first in the middle and scrolling off.
    void SetBuildings(const std::vector<LevelUpBuilding>& buildings);
    /// Brings the cards in one by one.
    Routine Reveal();
    /// Shows them all, returns to the middle one and lets the player scroll.
    void Finish();

private:
    struct Card {
        Handle<Engine::Object> object;
        Handle<Engine::Object> picture;
        Handle<Engine::UI::CanvasGroup> fade;
        Handle<Tweening::Tweener> slideIn;
    };

    void OnLateUpdate() override;
    void OnBeginDrag(const Engine::UI::Pointer&) override { _snap.Stop(); }
    void OnDrag(const Engine::UI::Pointer&) override {}
    void OnEndDrag(const Engine::UI::Pointer&) override;

    /// How far to the right of the view's middle it is.
    float OffsetOf(const Card& card) const;
    void SnapTo(const Card& card, float seconds);
    Routine Slide(float distance, float seconds);

    Handle<Engine::UI::ScrollView> _scroll;
    std::vector<Card> _cards;
    Routine _snap;
};
