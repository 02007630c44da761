/*
 * Declares the builder of the HUD's node tree, split into functions that return a Kit::Node for
 * one corner, group or control. Click handlers are passed along as pointers to HUDState methods
 * without parameters, so anything a button needs to know has to be in the state already.
 */
#pragma once

#include "game/interface/hud/HUDView.h"
#include "game/interface/kit/Node.h"

class HUDState;

/// Where everything on the HUD goes, what it looks like, and in which modes it shows. Its corners do not mirror.
class HUDLayout {
public:
    explicit HUDLayout(HUDView& view);

    void Build();

private:
    using Modes = std::initializer_list<HUDViewState>;
    using Handler = void (HUDState::*)();

    Kit::Node CityCorner();
    Kit::Node Level();
    Kit::Node Statistic(std::string name, Kit::Art icon, Kit::Tone tone, HUDView::Statistic& parts);

    Kit::Node MoneyCorner();
    Kit::Node Counter(std::string name, Kit::Art icon, float width, Handler onAdd);
    Kit::Node Money(std::string_view currency, const std::string& icon, float width, Handler onAdd,
                    Handle<KVB::CurrencyBarHUD>& bar);

    Kit::Node Goals();
    Kit::Node Offers();
    Kit::Node AdEffect(std::string name, Kit::Art icon, Handle<AdEffectButton>& button);
    Kit::Node Offer(std::string name, Kit::Tone tone, Kit::Art icon, Handler onClick, Handle<HUDTimer>& timer);

    Kit::Node Menus();
    Kit::Node BuildTools();

    Kit::Node Button(std::string name, Kit::Tone tone, Kit::Art icon, Handler onClick, float size) const;
    Kit::Node Toggle(std::string name, Kit::Art icon, Handler onClick, Handle<Engine::Object>& filled) const;
    Kit::Node OnlyIn(Modes modes, const Kit::Node& node) const;

    // Both members are references: the view and the state have to outlive the layout, and a layout
    // cannot be reassigned to another view.
    HUDView& _view;
    HUDState& _state;
};
