/*
 * Takes a purchase from the player's request to the granted goods. InitiatePurchase puts up a
 * waiting popup and calls the store, whose events, bound in Init, end the waiting. Success opens a
 * popup whose action runs OnConsumeProduct: it grants, closes the transaction, saves, and moves on
 * to the next. TryConsumingPurchases picks up whatever is still open, and a timer calls it again
 * when a popup was in the way. Init must run first, since most methods use _store unchecked.
 */
#include "game/shop/store/PurchaseHandler.h"

#include "base/Enum.h"
#include "framework/localization/Localization.h"
#include "framework/routines/ActionInvoker.h"
#include "game/analytics/Analytics.h"
#include "game/economy/currencies/KVBUtilities.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/popups/GenericPopupState.h"
#include "game/interface/popups/PopupManager.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/shell/cloud/StorageController.h"
#include "game/shell/lifecycle/KVBSessionRestarter.h"
#include "game/shop/deals/StarterDealsManager.h"
#include "game/shop/store/KVBStoreManager.h"
#include "game/world/buildings/KVBBuilderManager.h"

namespace KVB {
namespace {

using namespace Translation::Localization;
namespace ActionInvoker = Extensions::ActionInvoker;

constexpr float DuckedMusicVolume = 0.2f;

/// A second message cannot open over the first.
bool IsMessageShowing() {
    return PopupManager::Instance()->IsPopupOpen<GenericPopupState>();
}

void ShowFailure(LocalizedString reason) {
    PopupManager::Instance()->RequestPopup(GenericPopupRequest::GetOkPopup(
        Key("purchase.failed_title"), Format(Key("purchase.failed_desc"), std::move(reason)), {}, {}, false, false));
}

LocalizedString DescribeCranes(int count) {
    // The text is made before the grant, so the new cranes are added here: with a MaxBuildCount of
    // 2, a pack of 3 reads as 3 new and 5 in all.
    const int total = KVBBuilderManager::Instance()->MaxBuildCount() + count;
    return count == 1 ? Format(Key("crane_purchased"), Integer(total))
                      : Format(Key("cranes_purchased"), Integer(count), Integer(total));
}

/// None for a product of an unknown category.
LocalizedString DescribeGoods(const WEXAStoreProduct& product) {
    using enum KVBEnums::StoreProductCategory;
    if (product.Category == Unknown)
        return nullptr;
    if (product.Category == Cranes)
        return DescribeCranes(product.CraneCount);
    LocalizedString text =
        Format(Key("build_purchase_succeeded_message"), KVBUtilities::LocalizedString(product.Currencies));
    if (product.Category == StarterDeal && product.CraneCount >= 1)
        text = Concat(text, LiteralNewLineString, DescribeCranes(product.CraneCount));
    if (product.Category == StarterDeal && product.LevelCount >= 1)
        text = Concat(text, LiteralNewLineString, Format(Key("levels_received"), Integer(product.LevelCount)));
    return text;
}

} // namespace

void PurchaseHandler::Init(IAPStore& store) {
    _store = store;
    store.PurchaseSuccessEvent += Bind(this, &PurchaseHandler::OnPurchaseSuccess);
    store.PurchaseFailedEvent += Bind(this, &PurchaseHandler::OnPurchaseFailed);
    store.PurchaseDeferredEvent += Bind(this, &PurchaseHandler::EndWaiting);
    // Purchases listed before the handlers were bound raised their event unheard; this finds them
    // in the store's list.
    TryConsumingPurchases();
}

void PurchaseHandler::InitiatePurchase(const ProductPtr& product, Action purchaseCollectedCallback) {
    if (!_store)
        return Log::Error("Cannot initiate Purchase, PurchaseHandler was never initialized.");
    // Checked before the flag is set, so this refusal leaves nothing for EndWaiting to undo.
    if (_store->LoadingError() != IAPStoreError::None)
        return ShowFailure(StoreLoadingError());
    // Tests and sets the flag in one step. From here on, it takes EndWaiting to allow another
    // purchase.
    if (std::exchange(_isPurchasing, true))
        return Log::Error("Purchase failed, Another purchase is still pending.");

    if (!IsMessageShowing()) {
        _purchasePopupRequest = GenericPopupRequest(EmptyLocalizedString, Key("social_loading"), nullptr, nullptr, {},
                                                    {}, {}, {}, false, false);
        PopupManager::Instance()->RequestPopup(*_purchasePopupRequest);
    }
    KVBSessionRestarter::Instance()->RegisterCriticalProcess(this);
    _purchaseCollectedCallback = std::move(purchaseCollectedCallback);
    // The store may raise PurchaseFailedEvent inside this call, so the popup, the registration and
    // the callback must already be in place for EndWaiting and later steps.
    _store->InitiatePurchase(product);
}

LocalizedString PurchaseHandler::StoreLoadingError() const {
    switch (_store->LoadingError()) {
    case IAPStoreError::StoreInitializing: return Key("purchase.failed_internet_connection");
    case IAPStoreError::PurchasingUnavailable: return Key("purchase.failed_purchasing_unavailable");
    // The failure popup then appears with an empty reason.
    default: return EmptyLocalizedString;
    }
}

void PurchaseHandler::TryConsumingPurchases() {
    // Refused transactions are passed over so they cannot block those behind them: with A refused
    // and B and C open, B is shown, and C gets its turn after B is granted.
    for (const Purchase& purchase : _store->UnconsumedPurchases())
        if (!_refused.contains(purchase.TransactionID))
            return PopupManager::Instance()->IsShowingPopup() ? RetryLater() : ShowPurchaseSuccessPopup(purchase);
}

void PurchaseHandler::ShowPurchaseSuccessPopup(const Purchase& purchase) {
    // The popup may not get to open, or be swept away unanswered.
    RetryLater();
    if (IsMessageShowing())
        return;

    if (const LocalizedString body = DescribeGoods(*purchase.Product)) {
        // The purchase is captured by value, as the popup outlives the caller's reference.
        const Action consume =
            Bind(this, [this, purchase] { OnConsumeProduct(purchase, GetProductConsumer(*purchase.Product)); });
        PopupManager::Instance()->RequestPopup(GenericPopupRequest(
            Key("build_purchase_succeeded_title"), body, Key("ok"), nullptr, {}, consume, {}, consume, false, false));
    } else {
        Log::Error("Missing PurchaseSuccessPopup for category '{}' of '{}'", Enum::NameOf(purchase.Product->Category),
                   purchase.Product->ToString());
        // Otherwise the retry would come back to this purchase each time.
        _refused.insert(purchase.TransactionID);
    }
    const Handle<KVBAudioManager> audio = KVBAudioManager::Instance();
    audio->SetMusicVolume(DuckedMusicVolume, audio->PlayClip(KVBEnums::Clip::IAPCompleted).length);
}

void PurchaseHandler::OnConsumeProduct(const Purchase& purchase, IProductConsumer& consumer) {
    // The popup holds the action twice, and a retry may show the same purchase again; once it has
    // been granted, further calls stop here.
    if (!_store->IsUnconsumed(purchase))
        return;
    // The grant comes before the close, so a failure leaves the transaction open with the store.
    // _refused lives only in memory, so a later run can try again.
    if (!consumer.ConsumeProduct(*purchase.Product)) {
        _refused.insert(purchase.TransactionID);
        return Log::Error("Failed to consume '{}'", purchase.Product->Identifier);
    }
    _store->MarkPurchaseAsConsumed(purchase);
    KVBGameStats::Instance()->AddNumberOfIAPsPurchased(1);
    // Saved after the grant and the count, so that both are included.
    StorageController::SaveAll();
    consumer.FireProductConsumedEvent(*purchase.Product);
    Log::Info("IAP handled, purchases marked as consumed.");
    // Emptied before it runs, so it fires once and may itself start a purchase with a new
    // callback.
    std::exchange(_purchaseCollectedCallback, {})();
    TryConsumingPurchases();
}

IProductConsumer& PurchaseHandler::GetProductConsumer(const WEXAStoreProduct& product) {
    if (product.Category == KVBEnums::StoreProductCategory::StarterDeal)
        return *StarterDealsManager::Instance();
    // Unknown categories come here too; the shop's consumer logs them and returns false.
    return KVBStoreManager::Instance()->IAPShopProductConsumer();
}

void PurchaseHandler::OnDestroy() {
    // The pending retry is bound to this object and must not fire after it is gone.
    ActionInvoker::CancelInvoke(*this, Bind(this, &PurchaseHandler::TryConsumingPurchases));
}

void PurchaseHandler::OnPurchaseSuccess(const Purchase& purchase) {
    // The waiting popup has to go first, or IsMessageShowing could hold the success popup back
    // until the retry.
    EndWaiting();
    ShowPurchaseSuccessPopup(purchase);
}

void PurchaseHandler::OnPurchaseFailed(const ProductPtr& product, IAPStorePurchaseFailedError error) {
    EndWaiting();
    // The product is null if the store was not loaded when the platform reported. For
    // StoreLoadingError the underlying cause is sent instead, such as NoProductsAvailable.
    if (product)
        Analytics::IAPPaymentCancelled(product->Identifier, error == IAPStorePurchaseFailedError::StoreLoadingError
                                                                ? Enum::NameOf(_store->LoadingError())
                                                                : Enum::NameOf(error));
    ShowFailure(ReasonFor(error));
}

// Harmless when nothing is waiting, as with a purchase left from an earlier run: both exchanges
// then find nothing, and a critical process is unregistered only if one was registered.
void PurchaseHandler::EndWaiting() {
    if (const auto request = std::exchange(_purchasePopupRequest, std::nullopt))
        PopupManager::Instance()->ClosePopup(*request, {}, true, true);
    if (std::exchange(_isPurchasing, false))
        KVBSessionRestarter::Instance()->UnregisterCriticalProcess(this);
}

void PurchaseHandler::RetryLater() {
    const Action retry = Bind(this, &PurchaseHandler::TryConsumingPurchases);
    // One timer at a time, and it keeps its first deadline: asked at 0 and again at 20 seconds, it
    // fires at 60, not 80.
    if (!ActionInvoker::IsInvoking(*this, retry))
        ActionInvoker::Invoke(*this, retry, ConsumptionRetryTime);
}

LocalizedString PurchaseHandler::ReasonFor(IAPStorePurchaseFailedError error) const {
    using Failure = IAPStorePurchaseFailedError;
    switch (error) {
    case Failure::StoreLoadingError: return StoreLoadingError();
    case Failure::PurchasingUnavailable: return Key("purchase.failed_purchasing_unavailable");
    case Failure::ExistingPurchasePending: return Key("purchase.failed_pending_purchase");
    case Failure::ProductUnavailable: return Key("purchase.failed_product_unavailable");
    case Failure::SignatureInvalid: return Key("purchase.failed_signature_invalid");
    case Failure::UserCancelled: return Key("purchase.failed_user_cancelled");
    case Failure::PaymentDeclined: return Key("purchase.failed_payment_declined");
    // ProductNull, StoreNull, DuplicateTransaction and Unknown have no text for the player.
    default: return EmptyLocalizedString;
    }
}

} // namespace KVB
