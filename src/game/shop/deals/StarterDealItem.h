/*
 * Declares a component that holds handles into a card's tree and rewrites its content on request.
 * It is meant to come from `Make`, which builds the tree and passes the handles to the
 * constructor.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/localization/LocalizedText.h"
#include "game/interface/kit/Node.h"

/// The card of one starter pack: what it holds, what comes with it, and its price. Once bought it turns grey.
class StarterDealItem final : public Engine::Component {
public:
    /// `pictureIndex` picks its picture.
    static Kit::Node Make(std::string name, std::string_view currencyIcon, int pictureIndex, Action onBuy);

    // Expects handles to parts of one finished card, with the texts in the order amount, bonus
    // amount, bonus text, price.
    StarterDealItem(Handle<LocalizedText> amount, Handle<LocalizedText> bonusAmount, Handle<LocalizedText> bonusText,
                    Handle<LocalizedText> price, Handle<Engine::UI::Button> background,
                    Handle<Engine::Object> buyButton, std::vector<Handle<Engine::UI::Image>> graphics)
        : _amount(amount), _bonusAmount(bonusAmount), _bonusText(bonusText), _price(price), _background(background),
          _buyButton(buyButton), _graphics(std::move(graphics)) {}

    // Replaces everything that varies, so it can be called again after each change of the offer.
    void Show(LocalizedString amount, LocalizedString bonusAmount, LocalizedString bonusText, LocalizedString price,
              bool bought);

private:
    Handle<LocalizedText> _amount;
    Handle<LocalizedText> _bonusAmount;
    Handle<LocalizedText> _bonusText;
    Handle<LocalizedText> _price;
    // Takes taps on the whole card; `_buyButton` is the smaller button inside it.
    Handle<Engine::UI::Button> _background;
    Handle<Engine::Object> _buyButton;
    // What turns grey once the pack is bought.
    std::vector<Handle<Engine::UI::Image>> _graphics;
};
