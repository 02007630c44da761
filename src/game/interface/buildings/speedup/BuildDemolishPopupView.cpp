/*
 * Shows the open tab's queue as a strip of cards and keeps the cards and the price current once a
 * second. A change of tab stores the scroll position and goes to the state, which takes a fresh
 * list and calls SwitchTab here to rebuild the cards. Cards are matched to the state's entries by
 * position alone, so whatever drops an entry there must remove the same card here. Close undoes
 * what Open began: it stops the routine, removes the cards and releases the frame rate.
 */
#include "game/interface/buildings/speedup/BuildDemolishPopupView.h"

#include "framework/localization/Localization.h"
#include "framework/routines/CustomWaits.h"
#include "game/interface/kit/Kit.h"
#include "game/shell/lifecycle/FPSLimiter.h"
#include "game/world/buildings/Building.h"

using Localization::Key;
using TALMOEngine::Currencies;

void BuildDemolishPopupView::Build() {
    using namespace Kit;
    // Both price buttons share one click handler, and UpdateSpeedupCost shows one of them at a
    // time.
    const auto price = [this](Tone tone, Art currency, Handle<CurrencyButton>& button) {
        return PriceButton(tone, std::move(currency), Bind(this, &BuildDemolishPopupView::OnSpeedupClicked))
            .Named("SpeedupButton")
            .MinWidth(200)
            .As(&button);
    };
    // One node fills two handles: the object to show or hide, and the scroll view on it.
    const Node list = Strip(Row().Spacing(10)).As(&_nonEmptyQueueContainer).As(&_scrollRect);
    const Node nothing =
        Column(Icon({}, 128).As(&_emptyQueueImage), Heading().Tint(Colors::FaintInk).As(&_emptyQueueLabel))
            .As(&_emptyQueueContainer);
    const Node speedup =
        Row(Heading("speedup_all_button").FontSize(24), price(Tone::Green, "icons/cash", _cashSpeedupButton),
            price(Tone::Gold, "icons/gold", _goldSpeedupButton));
    const Node shop = TextButton(Tone::Green, "icons/shop", "queue_open_shop",
                                 Bind(this, &BuildDemolishPopupView::OnOpenShopClicked));

    Dialog(*this, {.width = 1020}, Title("queue_title"),
           Tabs({Kit::Tab("queue_tab_build"), Kit::Tab("queue_tab_demolish")}).As(&_tabView),
           Inset(list, nothing).Padding({12, 12, 10, 6}).Height(346),
           Row(Caption().Align(Anchor::MiddleLeft).EqualWidth().As(&_descriptionLabel),
               speedup.As(&_speedupButtonContainer), shop.As(&_shopButtonContainer))
               .Spacing(24)
               .MinHeight(60))
        .Furnish(Owner());
}

void BuildDemolishPopupView::Init() {
    PopupBaseView::Init();
    _tabView->TabIndexChangedEvent += Bind(this, &BuildDemolishPopupView::OnTabIndexChanged);
}

void BuildDemolishPopupView::Open() {
    PopupBaseView::Open();
    FPSLimiter::Instance()->PushUnlimitedFPSRequest(this);
    // Stopping the earlier routine first keeps a second Open from leaving two loops running.
    StopRoutine(_setupTimersAndListDataRoutine);
    _setupTimersAndListDataRoutine = StartRoutine(SetupTimersAndListDataRoutine());
}

void BuildDemolishPopupView::Close() {
    // This has to come before RemoveAllItems, because without cards StoreScrollPosition keeps
    // nothing.
    StoreScrollPosition(CurrentTab());
    StopRoutine(_setupTimersAndListDataRoutine);
    RemoveAllItems();
    ReleaseFrameRate();
    PopupBaseView::Close();
}

KVBEnums::BuildDemolishTabs BuildDemolishPopupView::CurrentTab() const {
    // The enum's values double as tab indices, so the tabs in Build have to stand in the enum's
    // order.
    return static_cast<Tab>(_tabView->ActiveTabIndex());
}

void BuildDemolishPopupView::SwitchTab(Tab tab) {
    // The index is set first because SwitchContent reads the tab back through CurrentTab.
    _tabView->SetActiveTabIndex(static_cast<int>(tab));
    SwitchContent();
}

void BuildDemolishPopupView::ReleaseFrameRate() const {
    // This also runs from OnDestroy, when the limiter may no longer exist, so it is looked up in
    // the form that can return null.
    if (FPSLimiter* limiter = FPSLimiter::InstanceIfAvailable())
        limiter->PopUnlimitedFPSRequest(this);
}

void BuildDemolishPopupView::SwitchContent() {
    RemoveAllItems();
    AddItems();

    const bool isBuild = CurrentTab() == Tab::Build;
    // Taken after AddItems, so it describes the new tab. An empty crane list offers the shop, and
    // an empty demolition list shows only its picture and text.
    const bool isEmpty = _items.empty();
    _descriptionLabel->SetLocalizedString(Key(isBuild ? "crane_queue_text" : "demolish_queue_text"));
    _emptyQueueLabel->SetLocalizedString(Key(isBuild ? "crane_empty" : "bulldozer_empty"));
    _emptyQueueImage->SetSprite(Kit::Art(isBuild ? "icons/crane_big" : "icons/demolish_big").sprite);
    _emptyQueueContainer->SetActive(isEmpty);
    _shopButtonContainer->SetActive(isEmpty && isBuild);
    _nonEmptyQueueContainer->SetActive(!isEmpty);
    _speedupButtonContainer->SetActive(!isEmpty);

    RestoreScrollPosition();
    UpdateSpeedupCost();
}

void BuildDemolishPopupView::AddItems() {
    // The lambda returns a copy of the new card's handle, so later growth of _items doesn't affect
    // it.
    const auto add = [this] { return _items.emplace_back(BuildDemolishItem::AddTo(_scrollRect->Content().Owner())); };
    if (CurrentTab() == Tab::Build) {
        for (const KVBBuilderManager::BuildInfo& job : Queue().BuildList())
            add()->SetInfo(job);
    } else {
        // Only demolition cards get a cancel callback. It leads back to CancelDemolish below.
        for (const Handle<TALMOEngine::Building>& building : Queue().DemolishList())
            add()->SetBuilding(*building, Bind(this, &BuildDemolishPopupView::CancelDemolish));
    }
}

// The handle is taken by value because RemoveAllItems passes an element of _items, which the erase
// would otherwise take away before its last use here.
void BuildDemolishPopupView::RemoveItem(Handle<BuildDemolishItem> item) {
    std::erase(_items, item);
    // It would take up room in the strip until the frame's end.
    item->Owner().SetActive(false);
    item->Owner().Destroy();
}

void BuildDemolishPopupView::RemoveAllItems() {
    while (!_items.empty())
        RemoveItem(_items.back());
}

// The content width is kept with the position, so that RestoreScrollPosition can convert it if the
// strip has since become longer or shorter.
void BuildDemolishPopupView::StoreScrollPosition(Tab tab) {
    // Reopening on the other tab is a change of tabs too, by when this one's cards are long gone.
    if (!_items.empty())
        _lastScrollPositionsPerTab[tab] = {_scrollRect->Content().Size().x, _scrollRect->NormalizedPosition()};
}

void BuildDemolishPopupView::RestoreScrollPosition() {
    // The cards were only just added, so the layout has to be brought up to date before the width
    // is read.
    Engine::UI::Layout::Flush();
    // For a tab with nothing stored, the map's operator[] creates a zeroed entry, which leads to
    // position 0.
    const CachedScrollPosition last = _lastScrollPositionsPerTab[CurrentTab()];
    const float width = _scrollRect->Content().Size().x;
    _scrollRect->StopMovement();
    // Position 0.5 on a strip 2000 wide becomes 0.5 * 2000 / 1600 = 0.625 on one 1600 wide. The
    // clamp catches strips that shrank past the old position, and an empty strip avoids the
    // division.
    _scrollRect->SetNormalizedPosition(
        width > 0 ? Math::Clamp01(last.NormalizedHorizontalPosition * last.ContentWidth / width) : 0);
}

Routine BuildDemolishPopupView::SetupTimersAndListDataRoutine() {
    while (!Queue().Closed()) {
        // The price can be worked out before finished cards go, because both quotes skip entries
        // with no work left.
        UpdateSpeedupCost();
        UpdateListData();
        co_yield WaitForGameTimeSeconds(1);
    }
}

BuildDemolishPopupState::Quote BuildDemolishPopupView::SpeedupCost() const {
    return CurrentTab() == Tab::Build ? Queue().BuildQueueSpeedupCost() : Queue().DemolishQueueSpeedupCost();
}

void BuildDemolishPopupView::UpdateSpeedupCost() {
    const auto [cost, totalTime] = SpeedupCost();
    const bool isGold = cost.Contains(Currencies::Gold);
    _goldSpeedupButton->Owner().SetActive(isGold);
    _cashSpeedupButton->Owner().SetActive(!isGold);

    CurrencyButton& button = isGold ? *_goldSpeedupButton : *_cashSpeedupButton;
    // With no seconds left there is nothing to sell, so the button is disabled and shows zero
    // whatever the quote's cost.
    button.SetInteractable(totalTime > 0);
    button.Label().SetLocalizedString(Localization::Integer(totalTime > 0 ? cost.SumValues() : Decimal()));
}

void BuildDemolishPopupView::UpdateListData() {
    // Without this return, an empty tab would be rebuilt on each pass of the routine.
    if (_items.empty())
        return;
    // Several entries can finish between two passes, hence the loop. Each true means that the
    // state has already dropped its front entry, so the front card must go too.
    while (CurrentTab() == Tab::Build ? Queue().IsFirstBuildingBuilt() : Queue().IsFirstBuildingDemolished())
        RemoveItem(_items.front());
    if (_items.empty())
        SwitchContent();
}

void BuildDemolishPopupView::OnTabIndexChanged(int oldIndex, int newIndex) {
    // The old tab's position is stored while its cards still exist. The state's SwitchTab then
    // replaces them.
    StoreScrollPosition(static_cast<Tab>(oldIndex));
    Queue().SwitchTab(static_cast<Tab>(newIndex));
}

void BuildDemolishPopupView::OnSpeedupClicked() {
    // The button may be up to a second behind.
    if (const auto [cost, totalTime] = SpeedupCost(); totalTime > 0 && !Queue().Closed())
        Queue().Speedup(cost);
}

void BuildDemolishPopupView::CancelDemolish(BuildDemolishItem& item, Handle<TALMOEngine::Building> building) {
    if (std::ranges::find(_items, Handle(item)) == _items.end())
        return Log::Warning("Can't cancel the demolishment of a non-existing item.");
    // The state decides first. If it refuses, the card stays, and the two lists still match.
    if (!Queue().CancelDemolish(building))
        return;
    RemoveItem(item);
    // Losing the last card calls for the empty layout. Otherwise the price is lowered at once
    // instead of at the routine's next pass.
    if (_items.empty())
        return SwitchContent();
    UpdateSpeedupCost();
    UpdateListData();
}
