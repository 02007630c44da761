// The game state's life, money, sums and islands. Its levels are in KVBGameStateLevels.cpp.

#include "game/economy/KVBGameState.h"

#include "base/Enum.h"
#include "base/text/Text.h"
#include "framework/storage/Storage.h"
#include "game/economy/InterestingRatingTriggerEvent.h"
#include "game/economy/KVBIslandState.h"
#include "game/economy/currencies/KVBUtilities.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/popups/PopupManager.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/shop/ShopPopupRequests.h"

using TALMOEngine::Currencies;

namespace {

constexpr std::string_view UnprocessedPurchaseKey = "UnprocessedPurchase";

// Returns false for an island it refuses, and logs the name of the calling operation so that the
// warning can be traced.
bool CheckIsland(Island island, std::string_view operation) {
    if (!IsOneOfTheTen(island))
        Log::Warning("Invalid island ({}) passed to {}()", Enum::NameOf(island), operation);
    return IsOneOfTheTen(island);
}

bool CheckIslands(Island island1, Island island2, std::string_view operation) {
    const bool areValid = IsOneOfTheTen(island1) && IsOneOfTheTen(island2);
    if (!areValid)
        Log::Warning("Invalid islands ({}, {}) passed to {}()", Enum::NameOf(island1), Enum::NameOf(island2),
                     operation);
    return areValid;
}

// The island's number is part of the saved key, as in UnlockedIsland3, so renumbering the
// enumerators would make old saves unlock the wrong islands.
std::string UnlockKeyOf(Island island) {
    return fmt::format("{}{}", KVBGameState::UnlockedIslandKey, static_cast<int>(island));
}

} // namespace

void KVBGameState::OnNewGameState() {
    GameState::OnNewGameState();
    for (const Island island : _settings.initialIslandUnlocks)
        SetIslandUnlocked(island);
    // Thresholds and level come before the balance, because SetBalance leads to SetEarnedBalance,
    // which checks the experience against the level.
    RecalculateRequiredXP(1);
    SetLevel(1);
    SetBalance(_settings.InitialBalance);
    SetGiftedBalance({});
    SetValue(CurrenciesEarnedKey, Currencies());
    SetValue(CurrenciesSpentKey, Currencies());
    for (const CitySum& sum : CitySums::All)
        SetValue(sum.globalKey, 0);
    AddGlobal(CitySums::Happiness, _settings.BaseHappiness);
    SetUnprocessedChestGold(0);
}

void KVBGameState::OnValueChanged(std::string_view key, const Save::Value& oldValue, const Save::Value& newValue) {
    GameState::OnValueChanged(key, oldValue, newValue);
    // SetBalance writes both parts, so a single change of balance can raise this event twice.
    if (key == EarnedBalanceKey || key == GiftedBalanceKey)
        BalanceValueChangedEvent();
}

void KVBGameState::OnCreate() {
    GameState::OnCreate();
    if (!IsValidNewInstance())
        return;
    // The thresholds must be loaded before anything is credited, since every write to the earned
    // balance passes through ProcessXPGain.
    LoadRequiredXP();
    CreditWhatWasLeftOver();
    RaiseXPToLevel();
}

void KVBGameState::OnStart() {
    CheckGlobalValues();
    GiveLevelUpReward();
}

void KVBGameState::CreditWhatWasLeftOver() {
    using namespace TALMO::Storage;
    // Chest gold goes through SetBalance and so joins the earned part without a
    // BalanceChangedEvent. Clearing the amount keeps the next start from crediting it again.
    if (UnprocessedChestGold() > 0) {
        SetBalance(Balance() + Currencies(Currencies::Gold, UnprocessedChestGold()));
        SetUnprocessedChestGold(0);
    }
    // An unfinished purchase lies in the storage with the Forever lifecycle, apart from this
    // state's own, which has the Game lifecycle.
    Save::Dictionary& forever = Storage::Get(StorageLifecycle::Forever)->Root();
    if (const Save::Value* stored = forever.Find(UnprocessedPurchaseKey)) {
        if (const std::optional<Currencies> purchase = stored->Try<Currencies>()) {
            GiveCurrencies(*purchase);
            CountBoughtGoldPackageIfApplicable(*purchase);
        }
        // Removed even when the value could not be read as currencies, so a broken entry is not
        // tried again at each start.
        forever.Remove(UnprocessedPurchaseKey);
    }
}

// Takes the gifted part off first, so that a loss falls on the earned part. With 30 earned and 50
// gifted, a new balance of 60 leaves 10 and 50; a new balance of 40 leaves 0 earned, and the
// second line then caps the gifted part at 40. That line needs the earned part already stored.
void KVBGameState::SetBalance(const Currencies& balance) {
    SetEarnedBalance(Currencies::NonNegative(balance - GiftedBalance()));
    SetGiftedBalance(GiftedBalance().Cap(balance - EarnedBalance(), true));
}

void KVBGameState::SetEarnedBalance(const Currencies& earned) {
    Decimal xp = earned.GetValue(Currencies::XP);
    // Receives the total experience, not the difference. It runs before the check for the last
    // level because it may itself raise the level.
    ProcessXPGain(xp);
    // At the last level the experience is pinned to that level's threshold, whatever was passed
    // in.
    if (ReachedMaxLevel())
        xp = GetXpForLevel(Level());
    SetValue(EarnedBalanceKey, KVBUtilities::WithoutXPCurrency(earned) + Currencies(Currencies::XP, xp));
}

void KVBGameState::SetGiftedBalance(const Currencies& gifted) {
    // Experience is moved to the earned part and stripped from what is stored here. A gift of 50
    // experience and 10 gold thus adds 50 to the earned part and 10 to the gifted one, and nothing
    // is counted twice.
    if (gifted.ContainsPositive(Currencies::XP))
        SetEarnedBalance(EarnedBalance() + Currencies(Currencies::XP, gifted.GetValue(Currencies::XP)));
    SetValue(GiftedBalanceKey, KVBUtilities::WithoutXPCurrency(gifted));
}

void KVBGameState::EarnCurrencies(const Currencies& currencies, EarnSource earnSource) {
    const Currencies oldBalance = Balance();
    // The gifted part stays as it is, so the whole income lands in the earned part.
    SetBalance(oldBalance + currencies);
    SetValue(CurrenciesEarnedKey, CurrenciesEarned() + currencies);
    // The balance is read again instead of added up, because experience may have been held at the
    // last level.
    BalanceChangedEvent(oldBalance, Balance(), earnSource);
}

void KVBGameState::GiveCurrencies(const Currencies& currencies) {
    const Currencies oldBalance = Balance();
    // Unlike income, a gift does not count towards CurrenciesEarned.
    SetGiftedBalance(GiftedBalance() + currencies);
    BalanceChangedEvent(oldBalance, Balance(), nullptr);
}

bool KVBGameState::SpendCurrencies(const Currencies& price, int maxGoldPrice,
                                   const PurchaseCallback& purchaseCallback) {
    const Currencies oldBalance = Balance();
    // One currency that falls short is enough to refuse. Nothing has been changed by then, and the
    // callback is left to the popup.
    if (!oldBalance.MissingCurrencies(price).IsEmpty()) {
        if (PopupManager* popups = PopupManager::InstanceIfAvailable())
            popups->RequestPopup(MoreCashGoldPopupRequest(price, maxGoldPrice, purchaseCallback));
        return false;
    }
    TALMOEngine::InterestingRatingTriggerEvent::Send(KVBInterestingRatingTriggerEventType::SpendCurrencies);
    SetBalance(oldBalance - price);
    SetValue(CurrenciesSpentKey, CurrenciesSpent() + price);
    // What the callback earns is announced by itself, and must not be part of this change too.
    const Currencies newBalance = Balance();
    purchaseCallback(true, price);
    BalanceChangedEvent(oldBalance, newBalance, nullptr);
    KVBAudioManager::Instance()->PlayClip(KVBEnums::Clip::CoinsCashSpent);
    return true;
}

void KVBGameState::CountBoughtGoldPackageIfApplicable(const Currencies& bought) {
    // Counts one package for each purchase with gold in it, however much gold that is.
    if (bought.Contains(Currencies::Gold))
        KVBGameStats::Instance()->AddNumberOfGoldPackagesBought(1);
}

void KVBGameState::CheckGlobalValues() {
    for (const CitySum& sum : CitySums::All) {
        int total = 0;
        for (const Island island : AllIslands)
            if (const Save::DictionaryPtr record = KVBIslandState::GetDictionary(island);
                record->Contains(sum.islandKey))
                total += record->Find(sum.islandKey)->Try<int>().value_or(0);
        if (total == Global(sum))
            continue;
        Log::Warning("{} {} does not match sum of (island) {} {}.", sum.globalKey, Global(sum),
                     Text::ToLowerAscii(sum.islandKey), total);
        SetValue(sum.globalKey, total);
    }
}

bool KVBGameState::IsIslandUnlocked(Island island) const {
    return CheckIsland(island, "IsIslandUnlocked") && GetValue(UnlockKeyOf(island), false);
}

void KVBGameState::SetIslandUnlocked(Island island) {
    // Leaving early for an open island keeps the statistic below from counting it twice.
    if (!CheckIsland(island, "SetIslandUnlocked") || IsIslandUnlocked(island))
        return;
    SetValue(UnlockKeyOf(island), true);
    KVBGameStats::Instance()->AddIslandUnlocked();
}

int KVBGameState::GetIslandsUnlockedCount() const {
    return static_cast<int>(
        std::ranges::count_if(AllIslands, [this](Island island) { return IsIslandUnlocked(island); }));
}

// Puts the smaller number first, so islands 3 and 1 give ":1-3:" just as 1 and 3 do. The colons
// mark where a pair ends: without them, a search for 0-1 would also match inside 0-10.
std::string KVBGameState::GetConnectionString(Island island1, Island island2) {
    const auto [first, second] = std::minmax({static_cast<int>(island1), static_cast<int>(island2)});
    return fmt::format(":{}-{}:", first, second);
}

bool KVBGameState::IsConnectionUnlocked(Island island1, Island island2) const {
    return CheckIslands(island1, island2, "IsConnectionUnlocked") &&
           GetValue(IslandConnectionsKey, "").find(GetConnectionString(island1, island2)) != std::string::npos;
}

void KVBGameState::SetConnectionUnlocked(Island island1, Island island2) {
    // Pairs are simply appended, as in ":1-3::2-4:", and one that is already there is not added
    // again.
    if (CheckIslands(island1, island2, "SetConnectionUnlocked") && !IsConnectionUnlocked(island1, island2))
        SetValue(IslandConnectionsKey, GetValue(IslandConnectionsKey, "") + GetConnectionString(island1, island2));
}
