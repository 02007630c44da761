#pragma once

#include "base/Event.h"
#include "game/festival/core/FestivalActivity.h"
#include "game/festival/properties/ActivityProperties.h"

namespace KVBFestivalSystem {

/// Lets the buildings of one commercial kind be converted to make festival currency. Only one of them at a time shows
/// the icon that offers it.
class FestivalCommercialConversion final : public TypedFestivalActivity<FestivalCommercialConversionProperties> {
public:
    static constexpr std::string_view IntroMessageShownKey = "IntroMessageShown";
    static constexpr std::string_view ConversionCountKey = "ConversionCount";
    /// Whether the video was watched to the end, and whether it was clicked.
    using VideoCallback = Delegate<void(bool, bool)>;

    explicit FestivalCommercialConversion(std::shared_ptr<FestivalCommercialConversionProperties> properties);
    FestivalCommercialConversion(KVB::StorageDictionary storage,
                                 std::shared_ptr<FestivalCommercialConversionProperties> properties);

    FestivalActivityType Type() const override { return FestivalActivityType::CommercialConversion; }
    KVB::StorageDictionary Serialize() override;

    bool IntroMessageShown() const { return _introMessageShown; }
    void MarkIntroMessageAsShown() { _introMessageShown = true; }
    int ConversionCount() const { return _conversionCount; }
    void IncreaseConversionCount() { ++_conversionCount; }
    /// Never with no limit set.
    bool MaxConversionsReached() const;

    /// Claims the one icon; false when another building holds it.
    bool PushConversionIcon();
    bool MaxConversionIconsReached() const { return _conversionIconCount > 0; }
    /// Unless silent, the other buildings try to claim it.
    void PopConversionIcon(bool silent);

    /// The currency that converted buildings pay into the wallet.
    std::string GetFestivalIconName() const { return Props().WalletCurrency().Name(); }
    bool ProductionBoostVideoAvailable() const;
    /// False, with a warning, when no video can be shown.
    bool ShowVideoToBoostProduction(VideoCallback callback);

    Event<> ConversionIconCountChangedEvent;

private:
    bool _introMessageShown = false;
    int _conversionCount = 0;
    int _conversionIconCount = 0;
};

} // namespace KVBFestivalSystem
