/*
 * Holds the current sale and tells listeners when it is replaced. A completed pull from the server
 * is written to the game's storage and then made current; after a restart `OnCreate` takes it from
 * there. `OnUpdate` puts the empty sale in place of one that has run out.
 */
#include "game/shop/KVBSaleManager.h"

#include "base/text/Text.h"
#include "framework/storage/Storage.h"
#include "framework/storage/StorageDictionary.h"
#include "game/online/KVBWebService.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

namespace {

constexpr std::string_view SaleTypeKey = "WebserviceSaletype";
constexpr std::string_view ExpirationKey = "WebserviceSaleExpiration";

KVB::StorageDictionary Record() {
    using namespace TALMO::Storage;
    return KVB::StorageDictionary(Storage::Get(StorageLifecycle::Game)->GetDictionary("SaleManager"));
}

DateTime UtcNow() {
    return Platform::Get<Platform::Clocks>().UtcNow();
}

} // namespace

// The texts "cash,gold" and "expansions" together give three kinds.
KVBSaleManager::Sale::Sale(DateTime expiration, const std::vector<std::string>& saleTypes) : _expiration(expiration) {
    for (const std::string& text : saleTypes)
        for (const std::string_view type : Text::Split(text, ','))
            _saleTypes.emplace_back(type);
}

bool KVBSaleManager::Sale::Items() const {
    return std::ranges::any_of(_saleTypes, [](const std::string& type) { return type.starts_with(ItemSalePrefix); });
}

std::string KVBSaleManager::Sale::ToString() const {
    return fmt::format("[Sale: {} (Expires in: {})]", _saleTypes.empty() ? "empty" : Text::Join(_saleTypes, ","),
                       _expiration == DateTime::Max() ? "never" : (_expiration - UtcNow()).ToString());
}

void KVBSaleManager::OnCreate() {
    SingletonComponent::OnCreate();
    const std::int64_t ticks = Record().TryGet<std::int64_t>(ExpirationKey).value_or(0);
    const std::optional<std::string> types = Record().TryGet<std::string>(SaleTypeKey);
    // The range is checked before a `DateTime` is made from the stored ticks. A missing, expired
    // or impossible record leaves the empty sale, and no event is raised here.
    if (types && ticks > UtcNow().Ticks() && ticks <= DateTime::MaxTicks)
        _currentSale = Sale(DateTime(ticks, DateTimeKind::Utc), {*types});
}

void KVBSaleManager::OnStart() {
    KVBWebService::Instance()->PullRequestCompleted += Bind(this, &KVBSaleManager::OnPullRequestCompleted);
}

void KVBSaleManager::OnUpdate() {
    // The empty sale expires at `DateTime::Max()`, so this does not fire again on each following
    // update.
    if (UtcNow() >= _currentSale.Expiration())
        Change(Sale());
}

void KVBSaleManager::OnPullRequestCompleted() {
    const KVBWebService& server = *KVBWebService::Instance();
    Record().Set(SaleTypeKey, server.Sale());
    Record().Set(ExpirationKey, server.SaleExpiry().Ticks());
    Change(Sale(server.SaleExpiry(), {server.Sale()}));
}

void KVBSaleManager::Change(const Sale& sale) {
    // The exchange is done before any handler runs, so a handler that asks for `CurrentSale`
    // already gets the new sale.
    SaleChanged(std::exchange(_currentSale, sale), sale);
}
