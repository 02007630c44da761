/*
 * Checks how the shop's products come from price point texts, first the one shipped with the game
 * and later the ones the server sends. Pack writes the text of a product, the tests ship it or let
 * the server reply with it, and OnOffer lists the names a catalog then sells. Accepted price
 * points are stored, so a catalog made later in the same test starts from what an earlier one took
 * over.
 */
#include "base/text/Text.h"
#include "game/online/KVBWebService.h"
#include "game/shop/store/IAPCatalog.h"
#include "game/shop/store/PricePoints.h"
#include "support/ServerTest.h"

namespace {

using namespace KVB;
using KVBEnums::StoreProductCategory;
using TALMOEngine::Currencies;
using testing::ElementsAre;

// Pack("gold") gives the fields name = gold, dollar = 1.99, available = TRUE and gold_value = 10,
// each on its own line behind the prefix "gold.". There is no version line; tests that ship a text
// put one in front.
std::string Pack(std::string_view name, std::string_view dollars = "1.99", std::string_view goods = "gold_value = 10") {
    return fmt::format("{0}.name = {0}\n{0}.dollar = {1}\n{0}.available = TRUE\n{0}.{2}\n", name, dollars, goods);
}

// Without a web service the catalog has only shipped and stored price points to go by.
IAPCatalog MakeCatalog(Handle<KVBWebService> webService = {}) {
    return {webService, [](const Save::Dictionary& record) { return std::make_shared<WEXAStoreProduct>(record); }};
}

std::vector<std::string> OnOffer(const IAPCatalog& catalog) {
    std::vector<std::string> names;
    for (const ProductPtr& product : catalog.GetAvailableProducts([](const WEXAStoreProduct&) { return true; }))
        names.push_back(product->Identifier);
    return names;
}

class CatalogTest : public Support::ServerTest {
protected:
    void Ship(std::string text) { files.Substitute("defaultpricepoints-android.txt", std::move(text)); }
};

// The text mixes line endings and holds a line without a value and a field without a product, both
// of which are skipped. The product's prefix itself contains a dot, so the field name is what
// follows the last one.
TEST_F(CatalogTest, ReadsPricePointsFieldByField) {
    const PricePoints points =
        PricePoints::Parse("version = 3\r\nnoise\nloose = 1\n"
                           "a.b.name = first\na.b.dollar = 2\na.b.euro = 1.5\na.b.category = crane\n"
                           "a.b.crane_count = 2\na.b.gold_value = 12.5\na.b.cash_value = 7\n");
    ASSERT_TRUE(points.IsValid());
    EXPECT_EQ(points.version, 3);
    const WEXAStoreProduct product{WEXAStoreProduct(*points.records.at(0))};
    EXPECT_EQ(product.ToString(), "[StoreProduct: first; Available: False]");
    // The euro price is the one shown, although the dollar price is kept beside it.
    EXPECT_EQ(product.FormattedPrice + product.CurrencyCode, "€ 1.50EUR");
    EXPECT_EQ(product.DollarPrice, 2);
    EXPECT_EQ(product.Category, StoreProductCategory::Cranes);
    EXPECT_EQ(product.CraneCount, 2);
    EXPECT_EQ(product.Currencies, Currencies(Currencies::Cash, 7));

    // No products at all, a price that is no number in the first or the second product, and a
    // field of a that turns up after b. One bad record spoils the whole text, good ones included.
    for (const std::string& bad : {std::string(), Pack("a", "free") + Pack("b"), Pack("a") + Pack("b", "free"),
                                   Pack("a") + Pack("b") + "a.euro = 1"})
        EXPECT_FALSE(PricePoints::Parse(bad).IsValid()) << bad;
}

TEST_F(CatalogTest, ShippedPricePointsApplyOnlyWhenTheirVersionRises) {
    Ship("version = 1\n" + Pack("dear", "5") + Pack("gold") + Pack("cash", "1.99", "cash_value = 5"));
    // Not the order of the file: both packs at 1.99 come before the one at 5, and the cash pack
    // comes before the gold one.
    EXPECT_THAT(OnOffer(MakeCatalog()), ElementsAre("cash", "gold", "dear"));
    Ship("version = 1\n" + Pack("other"));
    EXPECT_THAT(OnOffer(MakeCatalog()), ElementsAre("cash", "gold", "dear"));

    Ship("version = 2\n" + Pack("other"));
    IAPCatalog catalog = MakeCatalog();
    EXPECT_THAT(OnOffer(catalog), ElementsAre("other"));
    // No longer on offer, but still known by its name.
    EXPECT_TRUE(catalog.FindProduct("dear"));

    const Platform::Store::Listing listings[] = {{"other", "", "", "GBP", "£3", 3}, {"stranger"}};
    catalog.UpdateProducts(listings);
    // A new catalog shows the store's price, so the update was stored and not just kept in the
    // first catalog.
    EXPECT_EQ(MakeCatalog().FindProduct("other")->FormattedPrice, "£3");
    EXPECT_FALSE(catalog.FindProduct("stranger"));
}

TEST_F(CatalogTest, TheServerIsAskedOnceADayAndABadReplyChangesNothing) {
    Ship("version = 1\n" + Pack("shipped"));
    auto& web = Engine::Object::Create("Web").Add<KVBWebService>();
    web.SetEnabled(false);
    IAPCatalog catalog = MakeCatalog(web);
    // Sets the server's reply, runs one update to its end and gives what is on offer afterwards.
    // Whether the server was really asked shows only in whether the reply took effect.
    const auto update = [&](Reply reply) {
        server.On("/wexa/api.php", std::move(reply));
        const Routine routine = web.StartRoutine(catalog.UpdatePricePoints());
        EXPECT_TRUE(WaitUntil([&] { return routine.IsFinished(); }));
        return OnOffer(catalog);
    };

    log.Allow("Invalid pricepoints received");
    EXPECT_THAT(update(Reply::Status(500)), ElementsAre("shipped"));
    // The second record has no name, so the good one beside it is refused as well.
    EXPECT_THAT(update(Reply::Ok(Pack("good") + "bad.dollar = 1")), ElementsAre("shipped"));
    // Taken at once, so the two failed attempts did not use up the day's request.
    EXPECT_THAT(update(Reply::Ok(Pack("monday"))), ElementsAre("monday"));
    clocks.Advance(23 * 3600);
    // Only 23 hours after the accepted reply, so the new one is not fetched; two hours later, at
    // 25, it is.
    EXPECT_THAT(update(Reply::Ok(Pack("tuesday"))), ElementsAre("monday"));
    clocks.Advance(2 * 3600);
    EXPECT_THAT(update(Reply::Ok(Pack("tuesday"))), ElementsAre("tuesday"));
}

TEST_F(CatalogTest, ABadReplyIsLoggedInShortWithTheRequestItAnswered) {
    auto& web = Engine::Object::Create("Web").Add<KVBWebService>();
    web.SetEnabled(false);
    IAPCatalog catalog = MakeCatalog(web);
    // Four mebibytes of text broken into 65536 lines of 63 letters and a line break, far too much
    // to be logged whole.
    const std::string lines =
        Text::Replace(std::string(4 << 20, 'x'), std::string(64, 'x'), std::string(63, 'x') + "\n");
    log.Allow("Invalid pricepoints received");
    // The same text arrives once as a success that cannot be parsed and once with status 500, as
    // the two take different messages.
    for (Reply reply : {Reply::Ok(lines), Reply::Status(500, lines)}) {
        server.On("/wexa/api.php", std::move(reply));
        const Routine routine = web.StartRoutine(catalog.UpdatePricePoints());
        EXPECT_TRUE(WaitUntil([&] { return routine.IsFinished(); }));
    }

    const std::string quoted = Text::Quote(lines);
    const std::string invalid = "Invalid pricepoints received. - Not using them. Error:\n\n\nResponse:\n" + quoted;
    const std::string failed = "Error downloading pricepoints. Error:\nHTTP 500\n\nResponse:\n" + quoted;
    // Other lines may stand in the log too, so only the presence of these two is required.
    EXPECT_THAT(log.Take(), testing::IsSupersetOf({"[Game server] getallpricepoints: " + invalid,
                                                   "[Game server] getallpricepoints: " + failed}));
}

} // namespace
