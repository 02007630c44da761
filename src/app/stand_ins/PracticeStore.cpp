#include "app/stand_ins/PracticeStore.h"

#include "app/stand_ins/SystemScreen.h"
#include "base/text/OutsideText.h"
#include "base/text/Text.h"
#include "framework/localization/Cultures.h"
#include "framework/localization/Localization.h"
#include "game/interface/kit/Kit.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Services.h"

namespace App {
namespace {

using Platform::Store;
using Transactions = std::vector<Store::Transaction>;

/// A line for each open transaction: its identifier, a space, and its product's.
Platform::Path LedgerFile() {
    return Platform::Get<Platform::Files>().DataFolder() / "practice-store.txt";
}

Transactions ReadLedger() {
    auto& files = Platform::Get<Platform::Files>();
    const std::string text = files.Exists(LedgerFile()) ? files.Read(LedgerFile()) : "";
    Transactions open;
    for (const std::string_view line : Text::Lines(text))
        if (const auto [identifier, product] = Text::SplitAtFirst(line, ' '); !product.empty())
            open.push_back({std::string(identifier), std::string(product)});
    return open;
}

/// Tells whether the change has reached the disk.
bool ChangeLedger(const Delegate<void(Transactions&)>& change) {
    try {
        Transactions open = ReadLedger();
        change(open);
        std::string text;
        for (const auto& [identifier, product] : open)
            text.append(identifier).append(1, ' ').append(product).append(1, '\n');
        Platform::Get<Platform::Files>().Replace(LedgerFile(), LedgerFile() += ".new", text);
        return true;
    } catch (const Platform::FileError& error) {
        Log::Error("The practice store could not keep its transactions: {}", error.what());
        return false;
    }
}

/// As a store gives it, in the words of its player: in the game's language, since the practice store has no account.
std::string PriceText(const Store::Listing& product) {
    const std::string_view code = product.currencyCode;
    const std::string_view sign = code == "USD" ? "$" : code == "EUR" ? "€" : code;
    const auto& numbers = KVB::Translation::Localization::CurrentCultureInfo().Numbers();
    return fmt::format("{} {}", sign, Text::ToString(product.price, "0.00", numbers));
}

/// Nobody hears it if the listener is gone by then.
template <class... Parameters, class... Args>
void Answer(Handle<Store::Listener> listener, void (Store::Listener::*message)(Parameters...), Args... args) {
    Platform::AnswerLater(Bind(listener, [=] { (*listener.*message)(args...); }));
}

} // namespace

void PracticeStore::Initialize(std::vector<Listing> products, Handle<Listener> listener) {
    CloseSheet();
    _products = std::move(products);
    for (Listing& product : _products)
        product.priceText = PriceText(product);
    _listener = listener;
    if (initializationFailure || _products.empty())
        return Answer(listener, &Listener::OnInitializeFailed,
                      initializationFailure.value_or(InitializationFailure::NoProductsAvailable), std::string());
    try {
        const Transactions open = ReadLedger();
        Answer(listener, &Listener::OnInitialized, _products);
        for (const Transaction& transaction : open)
            Answer(listener, &Listener::ProcessPurchase, transaction);
    } catch (const Platform::FileError& error) {
        Answer(listener, &Listener::OnInitializeFailed, InitializationFailure::PurchasingUnavailable,
               std::string(error.what()));
    }
}

void PracticeStore::InitiatePurchase(const std::string& productIdentifier) {
    const auto product = std::ranges::find(_products, productIdentifier, &Listing::identifier);
    if (purchaseFailure)
        Refuse(productIdentifier, *purchaseFailure);
    else if (product == _products.end())
        Refuse(productIdentifier, PurchaseFailure::ProductUnavailable);
    else if (_sheet)
        Refuse(productIdentifier, PurchaseFailure::ExistingPurchasePending);
    else if (defersPurchases)
        Answer(_listener, &Listener::OnPurchaseDeferred, productIdentifier);
    else
        ShowSheet(*product);
}

void PracticeStore::ConfirmPendingPurchase(const std::string& transactionIdentifier) {
    ChangeLedger([&](Transactions& open) {
        std::erase_if(open, [&](const Transaction& other) { return other.identifier == transactionIdentifier; });
    });
}

void PracticeStore::ShowSheet(const Listing& product) {
    using namespace Kit;
    using Localization::Literal;
    const Action buy = Bind(this, [this, identifier = product.identifier] {
        if (CloseSheet())
            Sell(identifier);
    });
    const Action cancel = Bind(this, [this, identifier = product.identifier] {
        if (CloseSheet())
            Refuse(identifier, PurchaseFailure::UserCancelled);
    });

    // What a pack is called may come from the game server, with its price points.
    const Node body =
        Column(Inset(Row(Heading(Literal(Text::WithoutControls(product.description))).Verbatim(), Spacer(),
                         Heading(Literal(product.priceText)))),
               Body("practice_store.no_charge"),
               Row(RedButton("cancel", cancel).Named("Cancel"), GreenButton("practice_store.buy", buy).Named("Buy")))
            .Spacing(18)
            .Padding({28, 28, 18, 24});
    Handle<Tweening::Tweener> opening;
    const Node sheet = DialogPanel({.width = 680, .tone = Tone::Purple}, Title("practice_store.title"), {}, body);
    _sheet = ShowSystemScreen("PracticeStore", Modal(sheet).As(&opening), cancel);
    opening->Play();
}

bool PracticeStore::CloseSheet() {
    const Handle<Engine::Object> sheet = std::exchange(_sheet, nullptr);
    if (sheet)
        sheet->Destroy();
    return static_cast<bool>(sheet);
}

void PracticeStore::Sell(const std::string& productIdentifier) {
    const Transaction transaction{fmt::format("practice-{:016x}", Platform::Get<Platform::Device>().Entropy()),
                                  productIdentifier};
    if (ChangeLedger([&](Transactions& open) { open.push_back(transaction); }))
        Answer(_listener, &Listener::ProcessPurchase, transaction);
    else
        Refuse(productIdentifier, PurchaseFailure::PurchasingUnavailable);
}

void PracticeStore::Refuse(const std::string& productIdentifier, PurchaseFailure reason) const {
    Answer(_listener, &Listener::OnPurchaseFailed, productIdentifier, reason);
}

} // namespace App
