/*
 * Checks Decimal's arithmetic, rounding, comparison and conversions, along with the errors raised
 * where no result exists. The operands of the arithmetic table are parsed from text, run through
 * Calculate and compared as text again. Text shows the scale, the number of decimal places, which
 * equality ignores, so the tests use ToString where the scale or the sign matters and plain
 * equality elsewhere.
 */
#include "base/Decimal.h"

#include "base/Errors.h"
#include "base/text/ParsingUtils.h"

#include <gtest/gtest.h>

namespace {

using ParsingUtils::ParseDecimal;

// Whatever is not one of the four listed characters means the remainder, so a mistyped operator in
// a table does not fail by itself.
Decimal Calculate(Decimal a, char operation, Decimal b) {
    switch (operation) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    case '/': return a / b;
    default: return a % b;
    }
}

TEST(Decimal, ArithmeticKeepsTheScaleAndRoundsWhatDoesNotFitToEven) {
    // A sum takes the larger scale and a product adds the scales: 1.5 * -2.00 has 1 + 2 places,
    // hence -3.000. The 29-digit rows sit at the largest value, where no fraction fits: ...334 +
    // 0.5 is a tie and stays on the even ...334, ...333 + 0.5 rises to it, and a hair more than
    // half takes ...332 up to ...333.
    const std::tuple<const char*, char, const char*, const char*> cases[] = {
        {"0.0", '+', "3", "3.0"},
        {"1.50", '-', "4", "-2.50"},
        {"-2.5", '+', "2.5", "0.0"},
        {"1.5", '*', "-2.00", "-3.000"},
        {"6.00", '/', "2", "3.00"},
        {"100", '/', "0.1", "1000"},
        {"1", '/', "8", "0.125"},
        {"2", '/', "3", "0.6666666666666666666666666667"},
        {"200", '/', "3", "66.666666666666666666666666667"},
        {"-7.5", '%', "2", "-1.5"},
        {"79228162514264337593543950335", '%', "0.0000000000000000000000000011", "0.0000000000000000000000000008"},
        {"79228162514264337593543950334", '+', "0.5", "79228162514264337593543950334"},
        {"79228162514264337593543950333", '+', "0.5", "79228162514264337593543950334"},
        {"79228162514264337593543950332", '+', "0.5000000000000000000000000001", "79228162514264337593543950333"},
        {"7922816251426433759354395033.5", '+', "0.05", "7922816251426433759354395034"},
        {"0.0000000000000000000000000005", '*', "0.5", "0.0000000000000000000000000002"},
        {"7.9228162514264337593543950335", '*', "7.9228162514264337593543950335", "62.771017353866807638357894230"},
    };
    for (const auto& [a, operation, b, result] : cases)
        EXPECT_EQ(Calculate(ParseDecimal(a), operation, ParseDecimal(b)).ToString(), result) << a << operation << b;
}

TEST(Decimal, ThrowsWhereThereIsNoResult) {
    EXPECT_THROW(Decimal::Max() + 0.5_m, OverflowError);
    EXPECT_THROW(Decimal::Min() * 2, OverflowError);
    EXPECT_THROW(Decimal::Max() / 0.1_m, OverflowError);
    EXPECT_THROW(1_m / 0.0_m, DivideByZeroError);
    EXPECT_THROW(Decimal{1e29}, OverflowError);
    EXPECT_THROW(Decimal{std::nan("")}, OverflowError);
    EXPECT_THROW((2147483648_m).ToInt32(), OverflowError);
    // The fraction is dropped before the range is checked, so a value slightly beyond INT32_MIN
    // still converts.
    EXPECT_EQ((-2147483648.9_m).ToInt32(), INT32_MIN);
    EXPECT_EQ(Decimal(INT64_MIN).ToInt64(), INT64_MIN);
}

TEST(Decimal, RoundsHalvesToEven) {
    EXPECT_EQ((2.5_m).Round(), 2);
    EXPECT_EQ((3.5_m).Round(), 4);
    EXPECT_EQ((2.5001_m).Round(), 3);
    // At one place -1.25 lies midway between -1.2 and -1.3, and the even digit wins.
    EXPECT_EQ((-1.25_m).Round(1).ToString(), "-1.2");
    EXPECT_EQ((-0.5_m).Floor(), -1);
    // Compared as text because a zero that kept its minus sign would still equal 0.
    EXPECT_EQ((-0.5_m).Ceiling().ToString(), "0");
}

TEST(Decimal, ComparesByValueAlone) {
    EXPECT_EQ(5.00_m, 5);
    EXPECT_EQ(-0.0_m, 0);
    EXPECT_LT(-2.5_m, -2.45_m);
    // Both sides have the same 29 digits and differ in scale alone, so a comparison of the digits
    // by themselves would call them equal.
    EXPECT_GT(Decimal::Max(), 7.9228162514264337593543950335_m);
}

TEST(Decimal, TakesOnlyTheSignificantDigitsOfAFloatingNumber) {
    EXPECT_EQ(Decimal(0.175f).ToString(), "0.175");
    // A float counts for seven significant digits, so 16777216 becomes 16777220. A double counts
    // for more, but still few enough to drop the tail of 0.1 + 0.2.
    EXPECT_EQ(Decimal(16777216.0f).ToString(), "16777220");
    EXPECT_EQ(Decimal(0.1 + 0.2).ToString(), "0.3");
    EXPECT_EQ(Decimal(-1e-40), 0);
}

} // namespace
