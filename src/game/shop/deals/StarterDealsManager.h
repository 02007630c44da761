#pragma once

#include "base/Event.h"
#include "base/time/DateTime.h"
#include "framework/services/SingletonComponent.h"
#include "framework/storage/Serializing.h"
#include "game/shop/store/ProductConsumer.h"

#include <optional>

/// Offers two packs once, for eight hours from the end of the tutorial: cash with cranes, and gold with levels. The
/// hours run by the wall clock, also while the game is closed, and the window never opens again. Each pack sells once;
/// with both sold the offer goes early. It also grants them.
class StarterDealsManager final : public TALMO::Core::SingletonComponent<StarterDealsManager>,
                                  public TALMOEngine::ISerializingListener,
                                  public KVB::IProductConsumer {
public:
    using StarterDealsAvailableChangedEventHandler = Delegate<void(bool)>;

    static constexpr float DurationSeconds = 28800;

    static constexpr std::string_view StartTimeStampTicksKey = "startTimeStampTicks";
    static constexpr std::string_view HasBoughtCashProductKey = "hasBoughtCashProduct";
    static constexpr std::string_view HasBoughtGoldProductKey = "hasBoughtGoldProduct";
    static constexpr std::string_view HasFinishedKey = "hasFinished";

    /// The window is open, and not both packs are sold.
    bool IsActiveAndAvailable() const { return _isActive && !(_hasBoughtCashProduct && _hasBoughtGoldProduct); }
    bool IsActive() const { return _isActive; }
    bool HasFinished() const { return _hasFinished; }
    bool HasBoughtCashProduct() const { return _hasBoughtCashProduct; }
    bool HasBoughtGoldProduct() const { return _hasBoughtGoldProduct; }
    /// In UTC; now, while the window has not opened.
    DateTime EndDateTime() const;
    /// Below 0 after the end, until the window has closed; 0 while it has not opened.
    float TimeRemainingSeconds() const;

    /// Null while the store does not sell it.
    KVB::ProductPtr CashProduct() const { return GetStarterDeal(KVBEnums::StarterDealType::CashPackDeal); }
    KVB::ProductPtr GoldProduct() const { return GetStarterDeal(KVBEnums::StarterDealType::GoldPackDeal); }
    KVB::ProductPtr GetStarterDeal(KVBEnums::StarterDealType type) const;
    void BuyCashProduct() const { Buy(CashProduct()); }
    void BuyGoldProduct() const { Buy(GoldProduct()); }

    bool ConsumeProduct(const KVB::WEXAStoreProduct& product) override;
    void FireProductConsumedEvent(const KVB::WEXAStoreProduct&) override {}

    /// With `IsActiveAndAvailable`, at every change of the offer.
    Event<bool> StarterDealsAvailableChangedEvent;

private:
    void OnDestroy() override;
    void OnDeserialize(const Save::Value& record) override;
    void OnDeserialized() override;
    void OnSerialize(const Save::DictionaryPtr& record) override;

    static void Buy(const KVB::ProductPtr& product);
    void DecideWhetherToOpen();
    void OnTutorialFinished();
    void EnableDeals();
    void DisableDeals();
    Routine Countdown(DateTime end);
    void Changed();

    bool _isActive = false;
    bool _hasFinished = false;
    std::optional<DateTime> _startTimeStamp;
    Routine _countdownRoutine;
    bool _hasBoughtCashProduct = false;
    bool _hasBoughtGoldProduct = false;
};
