/*
 * Keeps the list of store products and merges into it what comes from storage, from the game's own
 * default price points, from the server and from the platform's store. Products are matched by
 * identifier and updated in place, so pointers handed out earlier see the new values. A new set of
 * price points first marks all products unavailable, and the queries return only those that are
 * available. Changes reach storage through SaveToStorage, which writes the whole list.
 */
#include "game/shop/store/IAPCatalog.h"

#include "base/text/Text.h"
#include "engine/resources/Resources.h"
#include "engine/web/WebRequest.h"
#include "framework/storage/Storage.h"
#include "framework/storage/StorageDictionary.h"
#include "game/online/GameServerLog.h"
#include "game/online/KVBWebService.h"
#include "game/shell/KVBGameConstants.h"
#include "game/shop/store/PricePoints.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

namespace KVB {
namespace {

using TALMO::Storage::Storage;
constexpr auto Lifecycle = TALMO::Storage::StorageLifecycle::Purchases;

// These keys name entries in the player's saved data, so changing one loses what was saved under
// it.
constexpr std::string_view StoreProductsKey = "StoreProductsKey";
constexpr std::string_view DefaultPricePointsVersionKey = "DefaultPricePointsVersionKey";
constexpr std::string_view GameVersionKey = "GameVersionKey";
constexpr std::string_view CacheDateTimeKey = "CacheDateTimeKey";

StorageDictionary Cache() {
    // Each call wraps the same stored dictionary, so a value set through one wrapper is seen by
    // the next. It is written out only by SaveLifecycle.
    return StorageDictionary(Storage::Get(Lifecycle)->GetDictionary("IAPCatalogStorage"));
}

DateTime UtcNow() {
    return Platform::Get<Platform::Clocks>().UtcNow();
}

} // namespace

IAPCatalog::IAPCatalog(Handle<KVBWebService> webService, ProductFactory factory)
    : _webService(webService), _factory(std::move(factory)) {
    // The order matters: saved products are loaded first so that newer defaults can overwrite
    // them. The other way round, old saved values would win.
    LoadFromStorage();
    LoadDefaultPricePoints();
}

ProductPtr IAPCatalog::FindProduct(const Predicate& matches) const {
    // Goes through the sorted list, so among several matches the one that sorts first is returned,
    // not the one added first.
    const std::vector<ProductPtr> products = GetAvailableProducts(matches);
    return products.empty() ? nullptr : products.front();
}

std::vector<ProductPtr> IAPCatalog::GetAvailableProducts(const Predicate& matches) const {
    std::vector<ProductPtr> products = AvailableProducts();
    std::erase_if(products, [&](const ProductPtr& product) { return !matches(*product); });
    // Products that compare as equal keep the order in which they were added.
    std::ranges::stable_sort(products, [](const auto& a, const auto& b) { return std::is_lt(a->CompareTo(*b)); });
    return products;
}

std::vector<ProductPtr> IAPCatalog::AvailableProducts() const {
    std::vector<ProductPtr> products;
    std::ranges::copy_if(_products, std::back_inserter(products), &StoreProduct::Available);
    return products;
}

ProductPtr IAPCatalog::AddOrUpdateProduct(const Save::Dictionary& record) {
    // The identifier is the only link between a record and a known product. A record with a new
    // one goes to the factory and is added at the end.
    const auto known = Find(record.At(ProductKeys::Identifier).As<std::string>());
    if (!known)
        return _products.emplace_back(_factory(record));
    known->Update(record);
    return known;
}

void IAPCatalog::UpdateProducts(std::span<const Save::DictionaryPtr> records) {
    // A product that the records leave out stays in the list as unavailable, so it is no longer
    // offered but pointers to it remain good.
    for (const auto& product : _products)
        product->Available = false;
    for (const Save::DictionaryPtr& record : records)
        AddOrUpdateProduct(*record);
}

void IAPCatalog::UpdateProducts(std::span<const Platform::Store::Listing> listings) {
    for (const Platform::Store::Listing& listing : listings) {
        // A listing for an unknown product is skipped, and the known ones only get new texts and
        // prices. Whether a product is available is not touched here.
        if (const auto product = Find(listing.identifier)) {
            product->Title = listing.title;
            product->Description = listing.description;
            product->CurrencyCode = listing.currencyCode;
            product->FormattedPrice = listing.priceText;
            product->Price = listing.price;
        }
    }
    SaveToStorage();
}

Routine IAPCatalog::UpdatePricePoints() {
    // Without a service or a server, or with a cache that is still fresh, the routine ends before
    // sending anything.
    if (!_webService || !KVBWebService::HasServer() || !AreCachedPricePointsOutDated())
        co_return;
    Platform::HttpRequest question = _webService->PricePoints();
    question.timeoutSeconds = KVBWebService::DefaultWebTimeoutSeconds;
    const auto request = Engine::WebRequest::Send(std::move(question));
    // The routine waits here for the answer and uses members afterwards, so the catalogue has to
    // outlive it.
    co_yield request;

    const Platform::HttpResponse& response = request->Response();
    const GameServerLog log{KVBWebService::PricePointsAction};
    // A failed request or an unreadable answer is only logged. The products and the cache's date
    // stay as they were, so the next call asks again.
    if (!response.IsSuccess())
        log.Warning("Error downloading pricepoints. Error:\n{}\n\nResponse:\n{}", response.error,
                    Text::Quote(response.body));
    else if (const PricePoints points = PricePoints::Parse(response.body); points.IsValid())
        UpdateRemoteProducts(points.records);
    else
        log.Error("Invalid pricepoints received. - Not using them. Error:\n{}\n\nResponse:\n{}", response.error,
                  Text::Quote(response.body));
}

bool IAPCatalog::AreCachedPricePointsOutDated() const {
    const std::optional<DateTime> cached = Cache().TryGet<DateTime>(CacheDateTimeKey);
    // A missing version differs from the current one and so counts as outdated, as does a missing
    // date. An age of exactly the limit is still fresh.
    return Cache().TryGet<std::string>(GameVersionKey) != KVBGameConstants::Version || !cached ||
           UtcNow() - *cached > PricePointsExpirationTime;
}

void IAPCatalog::UpdateRemoteProducts(std::span<const Save::DictionaryPtr> records) {
    UpdateProducts(records);
    // The version and date are set only once valid records have been taken over, and before the
    // save, so that they are stored together with the products.
    Cache().Set(GameVersionKey, KVBGameConstants::Version);
    Cache().Set(CacheDateTimeKey, UtcNow());
    SaveToStorage();
}

std::shared_ptr<WEXAStoreProduct> IAPCatalog::Find(std::string_view identifier) const {
    const auto found = std::ranges::find(_products, identifier, &StoreProduct::Identifier);
    return found != _products.end() ? *found : nullptr;
}

void IAPCatalog::LoadFromStorage() {
    for (const StorageDictionary& record : Cache().GetList<StorageDictionary>(StoreProductsKey))
        AddOrUpdateProduct(*record.InternalDictionary());
}

void IAPCatalog::LoadDefaultPricePoints() {
    // If the asset is missing or invalid, the products loaded from storage stay in use.
    const std::optional<std::string> text = Engine::Resources::LoadText(DefaultPricePointsAssetName);
    if (!text)
        return Log::Error("Unable to open TextAsset {}.", DefaultPricePointsAssetName);
    const PricePoints points = PricePoints::Parse(*text);
    if (!points.IsValid())
        return Log::Warning("Invalid default pricepoints. - Not using them.");

    // -1 stands for defaults that were never applied. With version 3 applied, a bundled 3 is
    // skipped and a 4 is taken, so defaults do not overwrite later server prices at each start.
    const int applied = Cache().TryGet<int>(DefaultPricePointsVersionKey).value_or(-1);
    if (applied != -1 && applied >= points.version)
        return;
    UpdateProducts(points.records);
    // Recorded after the update, so that this version is not applied again on the next start.
    Cache().Set(DefaultPricePointsVersionKey, points.version);
    SaveToStorage();
}

void IAPCatalog::SaveToStorage() const {
    const Save::ListPtr records = Save::NewList();
    // Unavailable products are saved too, and the new list replaces the stored one as a whole.
    for (const auto& product : _products)
        records->push_back(product->Serialize());
    Cache().InternalDictionary()->Set(StoreProductsKey, records);
    Storage::SaveLifecycle(Lifecycle);
}

} // namespace KVB
