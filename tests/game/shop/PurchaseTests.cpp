/*
 * Buys packs from the practice store and checks when their contents are granted. A tap on a pack
 * leads to the store's own confirmation, then the game shows a popup with the result, and the
 * balance changes after that popup's OK. The later tests go past the shop window: they hand
 * transactions to the store manager directly, or initialize the practice store with products and a
 * listener of their own.
 */
#include "game/economy/stats/KVBGameStats.h"
#include "game/shell/KVBSettings.h"
#include "game/shop/ShopTest.h"
#include "game/shop/store/KVBStoreManager.h"
#include "game/world/buildings/KVBBuilderManager.h"

namespace {

using testing::HasSubstr;
using PurchaseTest = ShopTest;

TEST_F(PurchaseTest, APackIsGrantedByTheOkButtonAndByNothingElse) {
    Own(0, 0);
    Open(ShopPopupRequest(Tab::Gold));
    TapOn("gold_pack_2");
    EXPECT_TRUE(Sees("\"This is a practice store. No money is charged, and the pack is yours for free.\""));
    TapOn("Buy");
    // Neither going back, a tap beside the popup nor a long wait may close it or grant the gold:
    // the balance stays at 0 until OK.
    Back();
    Tap({5, 5});
    Wait(130);
    EXPECT_THAT(TextOf("GenericPopup"), HasSubstr("140 Gold"));
    EXPECT_EQ(Gold(), 0);

    TapOn("\"OK\"");
    Wait(130);
    EXPECT_EQ(Gold(), 140);
    EXPECT_EQ(TextOf("Balance"), "0 140");
    EXPECT_EQ(KVBGameStats::Instance()->NumberOfIAPsPurchased(), 1);

    TapOn("CranesTab");
    TapOn("crane_pack_2");
    TapOn("Buy");
    // Five cranes and the pack's three make the 8; the count of bought cranes below holds the
    // three alone.
    EXPECT_THAT(TextOf("GenericPopup"), HasSubstr("3 new cranes have arrived. You now have 8!"));
    TapOn("\"OK\"");
    EXPECT_EQ(KVBBuilderManager::Instance()->IapCraneCount(), 3);
}

TEST_F(PurchaseTest, APurchaseThatFailsSaysWhyAndLeavesTheShopInWorkingOrder) {
    Own(0, 0);
    Open(ShopPopupRequest(Tab::Gold));
    TapOn("gold_pack_1");
    TapOn("Cancel");
    EXPECT_THAT(TextOf("GenericPopup"), HasSubstr("You cancelled"));
    TapOn("\"OK\"");

    log.Allow("Failed to purchase gold_pack_1: PaymentDeclined");
    Store().purchaseFailure = Platform::Store::PurchaseFailure::PaymentDeclined;
    TapOn("gold_pack_1");
    EXPECT_THAT(TextOf("GenericPopup"), HasSubstr("declined"));
    TapOn("\"OK\"");

    Store().purchaseFailure.reset();
    // A deferred purchase has neither succeeded nor failed yet, so no popup may appear.
    Store().defersPurchases = true;
    TapOn("gold_pack_1");
    EXPECT_EQ(TextOf("GenericPopup"), "");

    log.Allow("Billing disabled!");
    Store().initializationFailure = Platform::Store::InitializationFailure::PurchasingUnavailable;
    // Loads the products again so that the store meets the failure just set. The pack can still be
    // tapped afterwards and says why it is not for sale.
    KVBStoreManager::Instance()->StartRoutine(KVBStoreManager::Instance()->Store()->LoadProducts(true));
    Settle();
    TapOn("gold_pack_1");
    EXPECT_THAT(TextOf("GenericPopup"), HasSubstr("not available on this device"));
    EXPECT_EQ(Gold(), 0);
}

TEST_F(PurchaseTest, PurchasesThatArriveTogetherOrTwiceAreEachGrantedOnce) {
    Own(0, 0);
    // An open popup stands in the way while the purchases arrive, so their own popups have to
    // wait.
    Open(GenericPopupRequest::GetInfoPopup({}, {}, {}, true, false));
    // Three deliveries but two transactions: the second "a" grants nothing, and two packs of 50
    // make 100.
    for (const char* transaction : {"a", "b", "a"})
        KVBStoreManager::Instance()->Store()->ProcessPurchase({transaction, "gold_pack_1"});
    // The first OK closes the popup opened above, the next two grant one pack each.
    TapOn("\"OK\"");
    Wait(60);
    TapOn("\"OK\"");
    TapOn("\"OK\"");
    Wait(130);
    EXPECT_FALSE(PopupManager::Instance()->IsShowingPopup());
    EXPECT_EQ(Gold(), 100);
}

/// Hears what the store says of its products.
class Listings final : public Platform::Store::Listener {
public:
    std::vector<std::string> prices;

    void OnInitialized(const std::vector<Platform::Store::Listing>& products) override {
        for (const Platform::Store::Listing& product : products)
            prices.push_back(product.priceText);
    }
    void OnInitializeFailed(Platform::Store::InitializationFailure, const std::string&) override {}
    void ProcessPurchase(const Platform::Store::Transaction&) override {}
    void OnPurchaseFailed(const std::string&, Platform::Store::PurchaseFailure) override {}
    void OnPurchaseDeferred(const std::string&) override {}
};

TEST_F(PurchaseTest, TheStoreSaysItsPricesInTheNumbersOfTheGamesLanguage) {
    const std::vector<Platform::Store::Listing> products{{.identifier = "gold_pack_1",
                                                          .currencyCode = "USD",
                                                          .priceText = "$ 1.99",
                                                          .price = Decimal::FromParts(199, 2, false)},
                                                         {.identifier = "gold_pack_2",
                                                          .currencyCode = "EUR",
                                                          .priceText = "€ 4.99",
                                                          .price = Decimal::FromParts(499, 2, false)},
                                                         {.identifier = "gold_pack_3",
                                                          .currencyCode = "CHF",
                                                          .priceText = "",
                                                          .price = Decimal::FromParts(12345, 1, false)}};
    // A price text keeps its sign and changes its decimal mark with the language. The third pack
    // has no text, so one is made of its currency code and amount: 12345 with one decimal place is
    // 1234.5, written as CHF 1234,50 in German.
    for (const auto& [language, expected] :
         {std::pair<const char*, std::vector<std::string>>{"German", {"$ 1,99", "€ 4,99", "CHF 1234,50"}},
          {"English", {"$ 1.99", "€ 4.99", "CHF 1234.50"}}}) {
        KVBSettings::Instance().SwitchLanguage(std::string(language));
        // A new listener for each language, as the prices of the round before would otherwise stay
        // in the list.
        Listings listings;
        Store().Initialize(products, &listings);
        Wait(0.1f);
        EXPECT_EQ(listings.prices, expected) << language;
    }
}

TEST_F(PurchaseTest, TheStoreShowsAPacksTextWithoutItsControlsAndWithItsTagsAsTheyStand) {
    // As the game server's price points may word it.
    const std::vector<Platform::Store::Listing> products{
        {.identifier = "gold_pack_1",
         .description = "\u202E50\a Gold\x1b\u2066<color=#FF0000>!</color>",
         .currencyCode = "USD",
         .price = Decimal::FromParts(199, 2, false)}};
    Listings listings;
    Store().Initialize(products, &listings);
    Wait(0.1f);
    Store().InitiatePurchase("gold_pack_1");
    Settle();
    // The direction controls, the bell and the escape character are gone, while the colour tag
    // reads as plain text instead of colouring the exclamation mark.
    EXPECT_TRUE(Sees("\"50 Gold<color=#FF0000>!</color>\""));
    TapOn("Cancel");
}

} // namespace
