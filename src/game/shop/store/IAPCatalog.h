#pragma once

#include "base/Delegate.h"
#include "base/time/TimeSpan.h"
#include "engine/routines/Routine.h"
#include "game/shop/store/WEXAStoreProduct.h"
#include "platform/services/Store.h"

#include <span>

class KVBWebService;

namespace KVB {

/// Every product that the game has ever learnt of: from its cache, from the price points that it ships with, from its
/// server's, and in the end from the store, which has the last word on texts and prices.
class IAPCatalog {
public:
    using ProductFactory = Delegate<std::shared_ptr<WEXAStoreProduct>(const Save::Dictionary&)>;
    using Predicate = Delegate<bool(const WEXAStoreProduct&)>;

    static constexpr std::string_view DefaultPricePointsAssetName = "defaultpricepoints-android";
    static constexpr TimeSpan PricePointsExpirationTime{TimeSpan::TicksPerDay};

    /// Loads the cache, and then the shipped price points if they are newer than those last applied.
    IAPCatalog(Handle<KVBWebService> webService, ProductFactory factory);

    /// Available or not; null when there is none.
    ProductPtr FindProduct(std::string_view identifier) const { return Find(identifier); }
    /// The cheapest of those available.
    ProductPtr FindProduct(const Predicate& matches) const;
    /// Cheapest first.
    std::vector<ProductPtr> GetAvailableProducts(const Predicate& matches) const;
    /// In the order in which they were learnt.
    std::vector<ProductPtr> AvailableProducts() const;

    ProductPtr AddOrUpdateProduct(const Save::Dictionary& record);
    /// Those that the records do not name become unavailable.
    void UpdateProducts(std::span<const Save::DictionaryPtr> records);
    /// Takes over the store's texts and prices, and saves.
    void UpdateProducts(std::span<const Platform::Store::Listing> listings);

    /// Asks the server, if there is one and the cache is out of date. The catalogue must outlive the routine.
    Routine UpdatePricePoints();
    bool AreCachedPricePointsOutDated() const;
    void UpdateRemoteProducts(std::span<const Save::DictionaryPtr> records);

private:
    std::shared_ptr<WEXAStoreProduct> Find(std::string_view identifier) const;
    void LoadFromStorage();
    void LoadDefaultPricePoints();
    void SaveToStorage() const;

    Handle<KVBWebService> _webService;
    ProductFactory _factory;
    std::vector<std::shared_ptr<WEXAStoreProduct>> _products;
};

} // namespace KVB
