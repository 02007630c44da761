/*
 * Pins down how a bag of named decimal amounts calculates, rounds, compares, parses and is saved.
 * Most cases build bags from text and compare their text again, because that shows the order of
 * the entries and the scale of each amount, which a comparison by value would partly hide. Failed
 * parsing is checked through the log or through the error thrown, depending on the entry point.
 */
#include "game/economy/currencies/Currencies.h"

#include "base/save/SaveCodec.h"
#include "support/Errors.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using Support::ErrorOf;
using TALMOEngine::Currencies;
using testing::ElementsAre;
using enum TALMOEngine::RoundingMethod;

// Throws if the text as a whole is refused, but entries that cannot be read are merely missing
// from the bag.
Currencies Bag(std::string_view text) {
    return Currencies::TryParse(text).value();
}

TEST(Currencies, OperationsGiveTheseAmountsScalesAndOrders) {
    // Halves tell the rounding methods apart. The default goes to the even neighbour, so 2.5, 3.5
    // and -0.5 become 2, 4 and 0; Floor gives 2, 3 and -1, Ceiling 3, 4 and 0.
    const Currencies halves = Bag("{b:2.5,a:3.5,c:-0.5}");
    const std::pair<Currencies, const char*> cases[] = {
        {Currencies{{"XP", 1}, {"crate", 2}, {"Cash", 3}, {"XP", 4}}, "{Cash:3,crate:2,XP:4}"},
        {Currencies::FromPairs({"Gold", 1_m, "Cash", 2_m}), "{Cash:2,Gold:1}"},
        {Bag("{Gold:5}") + Bag("{Cash:3}"), "{Cash:3.0,Gold:5}"},
        {Bag("{Cash:3}") - Bag("{Cash:3,XP:1}"), "{Cash:0,XP:-1.0}"},
        {-Bag("{XP:1,Cash:-2}"), "{XP:-1,Cash:2}"},
        {1.5_m * Bag("{Cash:10}"), "{Cash:15.0}"},
        {Bag("{Cash:10}") / 4, "{Cash:2.5}"},
        {Currencies::NonNegative(halves), "{b:2.5,a:3.5,c:0}"},
        {halves.Round(), "{b:2,a:4,c:0}"},
        {halves.Round(Floor), "{b:2,a:3,c:-1}"},
        {halves.Round(Ceiling), "{b:3,a:4,c:0}"},
        {Bag("{Cash:1.25}").Round(1), "{Cash:1.2}"},
        {Bag("{Cash:100}").MissingCurrencies(Bag("{Gold:2,Cash:150}")), "{Gold:2.0,Cash:50}"},
        {Bag("{Cash:100}").MissingCurrencies(Bag("{Cash:100}")), "{}"},
        {Bag("{Cash:5,XP:0}").Cap(Bag("{Cash:10,Gold:3,XP:1}"), false), "{Cash:5,Gold:3,XP:1}"},
        {Bag("{Cash:5,XP:0}").Cap(Bag("{Cash:4,Gold:3,XP:1}"), true), "{Cash:4,Gold:0,XP:0}"},
    };
    // Compared as text since "==" takes 5.0 and 5 as equal, and a change of scale such as 3 to 3.0
    // would go unnoticed.
    for (const auto& [bag, text] : cases)
        EXPECT_EQ(bag.ToString(), text);
}

TEST(Currencies, AZeroEntryIsThereUntilBagsAreCompared) {
    const Currencies spent = Bag("{Cash:0}");
    EXPECT_TRUE(spent.IsEmpty() && spent.Contains("Cash"));
    EXPECT_FALSE(spent.ContainsPositive("Cash") || spent.ContainsApproximate("Cash"));
    EXPECT_TRUE(spent == Currencies::Zero());
    EXPECT_EQ(spent.KeyCount(), 0);
    EXPECT_EQ(spent.GetValue("Cash").ToString(), "0.0");

    // Neither the scale nor an entry of zero makes a difference here, but the order of the entries
    // does, as the next line shows.
    EXPECT_TRUE(Bag("{Cash:5.0,XP:0}") == Bag("{Cash:5}"));
    EXPECT_FALSE(Bag("{Gold:1,Cash:2}") == Bag("{Cash:2,Gold:1}"));
}

TEST(Currencies, TryParseLogsAndSkipsWhatItCannotRead) {
    Support::LogCapture log;
    EXPECT_EQ(Bag("{  }").KeyCount(), 0);
    EXPECT_EQ(Bag("{Cash:1, Gold:x,XP}").ToString(), "{Cash:1}");
    EXPECT_FALSE(Currencies::TryParse("}Cash:1{"));
    // The list must match exactly and in order, so the blank bag above may not log anything.
    EXPECT_THAT(log.Take(), ElementsAre("Invalid CurrencyValue format:  Gold:x (Cannot parse decimal: x)",
                                        "Invalid CurrencyValue format: XP", "Invalid Currencies format: }Cash:1{"));
}

TEST(Currencies, ParseAndPairsSayWhatIsWrong) {
    EXPECT_EQ(Currencies::Parse("Cash, 100")->ToString(), "{Cash:100}");
    EXPECT_FALSE(Currencies::Parse(""));
    for (const auto& [text, message] :
         {std::pair("Cash:100", "separator"), {"Cash,1,2", "amount of parameters"}, {"Cash,x", "second value"}})
        EXPECT_THAT(ErrorOf<FormatError>([text = text] { Currencies::Parse(text); }), testing::HasSubstr(message));
    // The position is counted from 1, with names and amounts both counted; the plain integer 2 is
    // the fourth argument.
    EXPECT_EQ(ErrorOf([] { Currencies::FromPairs({"Cash", 1_m, "Gold", 2}); }), "Expected argument 4 to be a decimal.");
}

TEST(Currencies, IsSavedUnderItsNameAndComparesByValueInATree) {
    const Save::Value stored = Bag("{Gold:5,Cash:30000.0}");
    const std::string bytes = Save::SerializeObject(stored);
    EXPECT_THAT(bytes, testing::HasSubstr("TALMOEngine.Currencies,"));
    const Save::Value read = Save::DeserializeObject(bytes);
    EXPECT_EQ(read.Try<Currencies>()->ToString(), "{Gold:5,Cash:30000.0}");
    EXPECT_TRUE(read == stored);
    EXPECT_FALSE(read == Save::Value(Bag("{Gold:5}")));
    // A plain integer is not converted to a decimal on the way in.
    EXPECT_THROW(Currencies().FromStorage(Save::NewDictionary({{"Cash", 5}})), InvalidCastError);
}

} // namespace
