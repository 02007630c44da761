/*
 * Builds the card of a starter pack and later fills it. `Make` describes the tree with named
 * parts, and its last callback looks those parts up in the finished object and hands them to a new
 * `StarterDealItem`. `Show` then sets the texts and the bought state through the handles, as often
 * as needed.
 */
#include "game/shop/deals/StarterDealItem.h"

#include "game/interface/kit/Kit.h"

using namespace Kit;

Node StarterDealItem::Make(std::string name, std::string_view currencyIcon, int pictureIndex, Action onBuy) {
    const Node amount =
        Row(Icon(std::string(currencyIcon), 44).Named("CurrencyIcon"), Heading().Named("Amount")).Spacing(6).Height(52);
    const Node bonus =
        Badge(Tone::Green).Named("BonusAmount").FontSize(22).Rotated(-8).At(Anchor::UpperRight, {-4, -6});
    const Node showcase =
        Stack(Picture("packs/panel_starter").Named("Panel").Fill(),
              Picture(fmt::format("packs/starter{}", pictureIndex)).Named("Pack").Fill({8, 8, 6, 4}), bonus)
            .Size(176, 140);
    // The button and the card around it both get `onBuy`, so a tap on either buys. `Show`
    // therefore has to switch off both.
    const Node buy = GreenButton({}, onBuy).Named("Buy").Width(196);
    const Node face = Card(Tone::Cream, amount, showcase, Line().Named("BonusText"), buy)
                          .Spacing(10)
                          .Padding({14, 14, 12, 16})
                          .Size(230, 338)
                          .With([](Engine::Object& card) {
                              // A pack that is sold keeps its place, without its button.
                              card.Require<Engine::UI::LayoutGroup>().SetChildAlignment(Anchor::UpperCenter);
                          });
    // The names looked up here must match the `Named` calls above, because what `FindDescendant`
    // returns is dereferenced at once. Renaming a part means changing both places.
    return Tappable(face, onBuy).Named(std::move(name)).With([](Engine::Object& object) {
        const auto text = [&](std::string_view part) {
            return Handle<LocalizedText>(object.FindDescendant(part)->GetInChildren<LocalizedText>());
        };
        const auto image = [&](std::string_view part) {
            return Handle<Engine::UI::Image>(object.FindDescendant(part)->GetInChildren<Engine::UI::Image>());
        };
        Engine::Object& buyButton = *object.FindDescendant("Buy");
        // The first four arguments share one type, so the compiler does not notice a swap. The
        // text under "Buy" is the price.
        object.Add<StarterDealItem>(
            text("Amount"), text("BonusAmount"), text("BonusText"), text("Buy"), object.Require<Engine::UI::Button>(),
            buyButton, std::vector{image("CurrencyIcon"), image("Panel"), image("Pack"), image("BonusAmount")});
    });
}

void StarterDealItem::Show(LocalizedString amount, LocalizedString bonusAmount, LocalizedString bonusText,
                           LocalizedString price, bool bought) {
    _amount->SetLocalizedString(std::move(amount));
    _bonusAmount->SetLocalizedString(std::move(bonusAmount));
    _bonusText->SetLocalizedString(std::move(bonusText));
    _price->SetLocalizedString(std::move(price));
    // Setting both from `bought` each time lets a later call with false bring a card back to its
    // unsold state.
    _background->SetInteractable(!bought);
    _buyButton->SetActive(!bought);
    // Covers the four graphics that `Make` listed: currency icon, panel, pack and bonus badge. The
    // texts keep their colours.
    for (const Handle<Engine::UI::Image>& graphic : _graphics)
        graphic->SetGreyscale(bought);
}
