/*
 * Shows a streak of daily rewards as a row of cards, one per day, with the current day standing
 * out. UpdateView sorts the days into collected, active and inactive by comparing them with the
 * current index, looks up pictures and amount for each reward, and adds the cards to the row made
 * in Build. The reward is paid through the state when the open popup closes, so leaving it by any
 * route that ends in Close collects too.
 */
#include "game/progression/rewards/popups/DailyRewardPopupView.h"

#include "engine/scene/Template.h"
#include "framework/localization/Localization.h"
#include "game/economy/currencies/Currencies.h"
#include "game/interface/kit/Kit.h"
#include "game/progression/rewards/popups/DailyRewardPopupState.h"

namespace {

using namespace Kit;
using namespace KVB::Translation::Localization;
using TALMOEngine::Currencies;

enum class ItemState { Collected, Active, Inactive };

struct ItemStyle {
    const char* picture;
    const char* currency;
    LocalizedString amount;
};

// The level reward is the odd one: its value goes into a text about levels, with one decimal asked
// for, while the currencies show a plain integer. An unknown currency is logged and yields
// nothing, and UpdateView then leaves out that card.
std::optional<ItemStyle> TryGetItemStyle(const DailyReward& reward) {
    if (reward.Currency == Currencies::Gold)
        return ItemStyle{"packs/gold2", "icons/gold_small", Integer(reward.Value)};
    if (reward.Currency == Currencies::Cash)
        return ItemStyle{"packs/cash2", "icons/cash_small", Integer(reward.Value)};
    if (reward.Currency == Currencies::XP)
        return ItemStyle{"icons/xp_big", "icons/xp_small", Integer(reward.Value)};
    if (reward.Currency == DailyReward::LevelUp)
        return ItemStyle{"icons/level_big", "icons/xp_small",
                         Format(Key("iap.title.levels$n"), Float(reward.Value, 1, false))};
    Log::Error("Could not find item style for the given currencies: {0}", reward.Currency);
    return std::nullopt;
}

Node DailyRewardItem(const ItemStyle& style, int dayIndex, ItemState state, Action collect) {
    const bool isToday = state == ItemState::Active;
    // Days still to come show this button too, but it reacts only on today's card.
    const Node button =
        GreenButton("rewards.collect", std::move(collect)).Size(136, 52).With([isToday](Engine::Object& object) {
            object.Require<KVB::InteractableButton>().SetInteractable(isToday);
        });
    const Node check = Icon("icons/check", isToday ? 34 : 52);

    // A collected day has the check mark in place of the button. Today's card keeps its button and
    // gets a smaller check mark at its corner below.
    Node card = Card(isToday                         ? Tone::Gold
                     : state == ItemState::Collected ? Tone::Green
                                                     : Tone::Cream,
                     Heading(Format(Key("day_x"), Integer(dayIndex + 1))), Icon(style.picture, 110),
                     Amount(style.currency, style.amount), state == ItemState::Collected ? check : button);
    if (isToday)
        card = card.Named("Today").Holding(Badge(Tone::Red, "today").At(Anchor::UpperCenter, {0, 2}),
                                           check.At(Anchor::UpperRight, {-14, -14}));
    return card.Spacing(6).Width(168);
}

} // namespace

void DailyRewardPopupView::Build() {
    Dialog(*this, {.width = 1000, .tone = Tone::Purple}, Title("daily_reward"), Body("daily_reward_body"),
           Row().Spacing(8).Padding({0, 0, 12, 0}).As(&_days))
        .Furnish(Owner());
}

void DailyRewardPopupView::Close() {
    // The test keeps a Close on a popup that is not open from collecting.
    if (IsOpen())
        StateAs<DailyRewardPopupState>().Collect();
    PopupBaseView::Close();
}

void DailyRewardPopupView::UpdateView(const std::vector<DailyReward>& streak, int currentIndex) {
    for (Engine::Object& day : _days->Children()) {
        day.SetActive(false);
        day.Destroy();
    }
    for (int day = 0; const DailyReward& reward : streak) {
        // With a current index of 2, days 0 and 1 are collected, day 2 is active and later ones
        // are inactive.
        const ItemState state = day == currentIndex  ? ItemState::Active
                                : day < currentIndex ? ItemState::Collected
                                                     : ItemState::Inactive;
        if (const std::optional<ItemStyle> style = TryGetItemStyle(reward))
            DailyRewardItem(*style, day, state, Bind(this, &DailyRewardPopupView::CollectItem)).AddTo(*_days);
        // The count goes on even when a card was left out, so the following days keep their
        // numbers and states.
        ++day;
    }
}
