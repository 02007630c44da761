#pragma once

#include "engine/ui/graphics/Image.h"
#include "framework/localization/LocalizedText.h"

namespace Kit {
class Node;
} // namespace Kit

/// Base of the shop's cards: a picture on a panel, a description and a price. A tap anywhere on one counts.
class ShopItem : public Engine::Component {
public:
    void Init(Action onClick, LocalizedString description, LocalizedString price, const Engine::Sprite& imageSprite,
              const Engine::Sprite& panelSprite);
    void OnItemClicked() const { _onClick(); }
    virtual void SetVisible(bool visible) { Owner().SetActive(visible); }

protected:
    /// The picture on its panel, with that much of the panel left free above it.
    Kit::Node Showcase(float headroom);
    /// What looks like a button at the foot of the card.
    Kit::Node PriceTag(const Kit::Node& icon);
    /// Gold pays gold, and green anything else.
    void SetPaysGold(bool paysGold);
    /// Builds the card around its face, which has the background.
    void Furnish(const Kit::Node& face);

    Handle<Engine::UI::Image> _windowBackground;
    Handle<Engine::UI::Image> _panel;
    Handle<Engine::UI::Image> _image;
    Handle<LocalizedText> _descriptionLabel;
    Handle<LocalizedText> _priceLabel;

private:
    Handle<Engine::UI::Image> _priceTag;
    Action _onClick;
};
