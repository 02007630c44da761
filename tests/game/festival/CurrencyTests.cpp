/*
 * Pins down the value types for festival money: one named amount, and an ordered set of them. The
 * tests go from parsing text through set operations and single-amount arithmetic to building sets
 * from mixed arguments and saving them. Most results are compared as text, because ToString shows
 * the order of the keys and the zero entries as well as the amounts. No engine or fixture is
 * involved, so each test stands alone.
 */
#include "game/festival/currencies/FestivalCurrencies.h"

#include <gtest/gtest.h>

namespace KVBFestivalSystem {
namespace {

TEST(FestivalCurrencyTest, ParsesOneCurrencyOrSaysWhyNot) {
    EXPECT_EQ(FestivalCurrency::Parse("token,5"), FestivalCurrency("token", 5));
    EXPECT_EQ(FestivalCurrency::Parse(""), std::nullopt);
    // The messages are compared word for word, so a change to their wording has to be made here
    // too.
    const std::pair<const char*, const char*> failures[] = {
        {"token", "currenciesFormat does not contains the correct separator."},
        {"token,5,1", "currenciesFormat contains the incorrect amount of parameters."},
        {"token,five", "currenciesFormat's second value could not be parsed to long."},
    };
    for (const auto& [text, message] : failures) {
        try {
            FestivalCurrency::Parse(text);
            // Reached only when Parse returns instead of throwing.
            ADD_FAILURE() << text;
        } catch (const FormatError& error) {
            EXPECT_STREQ(error.what(), message) << text;
        }
        // Starts with a value, so the check below proves that a failed TryParse clears its output
        // and doesn't just leave it alone.
        std::optional<FestivalCurrency> parsed = FestivalCurrency("crate", 1);
        EXPECT_FALSE(FestivalCurrency::TryParse(text, parsed));
        EXPECT_EQ(parsed, std::nullopt);
    }
}

TEST(FestivalCurrencyTest, ParsesSetsInTheirOrder) {
    EXPECT_EQ(FestivalCurrencies::Parse("token,5, crate,3").ToString(), "{token:5,crate:3}");
    EXPECT_EQ(FestivalCurrencies::Parse("").ToString(), "{}");
    EXPECT_THROW(FestivalCurrencies::Parse("token,5,crate"), FormatError);
    EXPECT_THROW(FestivalCurrencies::Parse("token,x"), FormatError);

    // IsEmpty goes by the amounts and not by the keys: both keys are present, yet the set counts
    // as empty.
    const FestivalCurrencies zeros = FestivalCurrencies::Parse("token,0,crate,0");
    EXPECT_TRUE(zeros.IsEmpty());
    EXPECT_TRUE(zeros.Contains("crate"));
    EXPECT_EQ(zeros.ToString(), "{token:0,crate:0}");
}

TEST(FestivalCurrencyTest, SetOperationsKeepTheirOperandsAndOrder) {
    const FestivalCurrencies held = FestivalCurrencies::Parse("token,50,crate,7");
    // The result has the keys of the cap: token is min(50, 30) = 30, battery isn't held and
    // becomes 0, and crate, which the cap doesn't name, drops out.
    EXPECT_EQ(held.Cap(FestivalCurrencies::Parse("token,30,battery,10")).ToString(), "{token:30,battery:0}");
    EXPECT_EQ(
        FestivalCurrencies::Parse("token,5").MissingCurrencies(FestivalCurrencies::Parse("token,8,crate,2")).ToString(),
        "{token:3,crate:2}");
    // A price that is fully covered leaves no key at all, not one with a zero.
    EXPECT_EQ(FestivalCurrencies::Parse("token,5").MissingCurrencies(FestivalCurrencies::Parse("token,5")).KeyCount(),
              0);
    // The replaced key moves to the end.
    EXPECT_EQ(FestivalCurrencies::Parse("token,1,crate,2").ReplaceValue("token", 9).ToString(), "{crate:2,token:9}");
    EXPECT_EQ((held + FestivalCurrencies::Parse("battery,1,token,1")).ToString(), "{token:51,crate:7,battery:1}");
    // Subtraction may go below zero: 7 - 8 = -1.
    EXPECT_EQ((held - FestivalCurrency("crate", 8)).ToString(), "{token:50,crate:-1}");
    // 7 * 0.5 = 3.5 is cut to 3, not rounded up.
    EXPECT_EQ((held * Decimal(0.5)).ToString(), "{token:25,crate:3}");
    EXPECT_EQ(held.ToString(), "{token:50,crate:7}");
    // The crates that only the held set has don't count as a change.
    EXPECT_TRUE(held.HasChanged(FestivalCurrencies::Parse("token,50"), nullptr) == false);
    EXPECT_TRUE(held.HasChanged(FestivalCurrencies::Parse("crate,6")));
}

TEST(FestivalCurrencyTest, ArithmeticOfOneCurrency) {
    const FestivalCurrency seven("token", 7);
    // Dividing by an integer zero gives zero, while a Decimal zero throws.
    EXPECT_EQ(seven / std::int64_t{0}, FestivalCurrency("token", 0));
    EXPECT_THROW(seven / Decimal(0), DivideByZeroError);
    // A number on the left still acts as the second operand: 7 - 2 = 5 here, and 8 / 2 = 4 below.
    EXPECT_EQ(std::int64_t{2} - seven, FestivalCurrency("token", 5));
    EXPECT_EQ(std::int64_t{2} / FestivalCurrency("token", 8), FestivalCurrency("token", 4));
    EXPECT_THROW(FestivalCurrency("token", 5) + FestivalCurrency("crate", 1), ArgumentError);
    // Two empty names are equal but are refused all the same.
    EXPECT_THROW(FestivalCurrency("", 5) + FestivalCurrency("", 1), ArgumentError);
    EXPECT_EQ(FestivalCurrency("crate", 3).CurrencyType(), FestivalCurrencyType::Crate);
    // An amount may carry an unknown name; only asking for its type throws.
    EXPECT_THROW(FestivalCurrency("gem", 3).CurrencyType(), ArgumentError);
    EXPECT_EQ(FestivalCurrency(FestivalCurrencyType::Battery, 1).Name(), "battery");
}

TEST(FestivalCurrencyTest, AlternatingArgumentsNameTheirKinds) {
    using A = FestivalCurrencies::Argument;
    // The kinds and amounts alternate. The pair with the amount 0 leaves no entry, unlike in
    // Parse, which keeps zeros.
    EXPECT_EQ(FestivalCurrencies::FromArguments(
                  {A(FestivalCurrencyType::Token), A(std::int64_t{3}), A(std::string("Crate")), A(std::int64_t{0})})
                  .ToString(),
              "{token:3}");
    EXPECT_THROW(FestivalCurrencies::FromArguments({A(std::string("token")), A(std::int64_t{1})}), ArgumentError);
    // The plain int is refused; amounts have to be std::int64_t.
    EXPECT_THROW(FestivalCurrencies::FromArguments({A(FestivalCurrencyType::Token), A(2)}), ArgumentError);
    EXPECT_THROW(FestivalCurrencies::FromArguments({A(FestivalCurrencyType::Token)}), ArgumentError);
}

TEST(FestivalCurrencyTest, GoesThroughTheSaveTree) {
    FestivalCurrencies set = FestivalCurrencies::Parse("token,5,crate,-2");
    const FestivalCurrencies restored(set.Serialize());
    EXPECT_EQ(restored.ToString(), "{token:5,crate:-2}");
    FestivalCurrency one("battery", 4);
    EXPECT_EQ(FestivalCurrency(one.Serialize()), one);
    // A record without entries still loads, as zero of "unknown".
    EXPECT_EQ(FestivalCurrency(KVB::StorageDictionary()), FestivalCurrency("unknown", 0));
}

} // namespace
} // namespace KVBFestivalSystem
