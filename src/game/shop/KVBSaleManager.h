#pragma once

#include "base/Event.h"
#include "base/time/DateTime.h"
#include "framework/services/SingletonComponent.h"

/// Knows which goods the game server has put on sale, and until when. A sale lasts through restarts. It changes no
/// price by itself: the shop offers other packs while it runs.
class KVBSaleManager final : public TALMO::Core::SingletonComponent<KVBSaleManager> {
public:
    class Sale {
    public:
        static constexpr std::string_view CashSaleType = "cash";
        static constexpr std::string_view GoldSaleType = "gold";
        static constexpr std::string_view ExpansionsSaleType = "expansions";
        static constexpr std::string_view ItemSalePrefix = "unit.";

        /// The empty sale, which never ends.
        Sale() = default;
        /// Each text is one kind of goods, or several with commas between them.
        explicit Sale(const std::vector<std::string>& saleTypes) : Sale(DateTime::Max(), saleTypes) {}
        Sale(DateTime expiration, const std::vector<std::string>& saleTypes);

        /// In UTC.
        DateTime Expiration() const { return _expiration; }
        bool Cash() const { return Covers(CashSaleType); }
        bool Gold() const { return Covers(GoldSaleType); }
        bool Expansions() const { return Covers(ExpansionsSaleType); }
        bool Items() const;
        /// Items alone do not count.
        bool HasSale() const { return Cash() || Gold() || Expansions(); }

        std::string ToString() const;

    private:
        bool Covers(std::string_view type) const { return std::ranges::count(_saleTypes, type) > 0; }

        std::vector<std::string> _saleTypes;
        DateTime _expiration = DateTime::Max();
    };

    using SaleChangedHandler = Event<const Sale&, const Sale&>::Handler;

    /// With the old and the new sale: after every pull from the server, and when a sale ends.
    Event<const Sale&, const Sale&> SaleChanged;

    const Sale& CurrentSale() const { return _currentSale; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnPullRequestCompleted();
    void Change(const Sale& sale);

    Sale _currentSale;
};
