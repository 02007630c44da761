/*
 * Pins the binary save format and how the codec behaves on damaged input. Trees of Values are
 * encoded with SerializeObject, decoded with DeserializeObject and mostly compared as bytes, since
 * bytes also tell apart values that compare equal. Storables travel as records that carry a
 * registered name, so the registry entries at the top must exist before a record is read.
 * EveryKind supplies the sample tree for the round trip, the mutations and the clone.
 */
#include "base/save/SaveCodec.h"

#include "base/save/StorableContainers.h"
#include "base/save/StorableRegistry.h"
#include "base/text/Text.h"
#include "support/Errors.h"
#include "support/LogCapture.h"
#include "support/Mutation.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using namespace Save;
using Support::ErrorOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Names final : StorableList<std::string> {};
struct Groups final : StorableDictionary<std::shared_ptr<Names>> {};
// Has no registry entry, so the codec has no name to write for it and refuses it.
struct Stranger final : StorableList<std::int32_t> {};

// The name given here is what a saved record holds, so it is independent of the C++ type's name;
// changing it needs an alias for older records.
const StorableRegistry::Entry<Names> namesEntry("Town.Names");
const StorableRegistry::Entry<Groups> groupsEntry("Town.Hall+Groups");

// Expects exactly one space between the pairs: a doubled space would give an empty part, on which
// std::stoi throws.
std::string Bytes(std::string_view hex) {
    std::string bytes;
    for (const std::string_view pair : Text::Split(hex, ' '))
        bytes += static_cast<char>(std::stoi(std::string(pair), nullptr, 16));
    return bytes;
}

/// A storable's record, under any name.
std::string Record(std::string_view name, const Value& state) {
    // Name and state are encoded apart, each with its own text table. The states passed here
    // repeat no text, so no index depends on where a table starts.
    return '@' + SerializeObject(name) + SerializeObject(state);
}

// Builds a fresh tree on each call, so a test can change one and compare with another. It includes
// values that equality cannot check, such as negative zeros and a NaN with a payload, and repeats
// several texts so that references to earlier texts are written too.
DictionaryPtr EveryKind() {
    const auto names = std::make_shared<Names>();
    names->assign({"x", "y"});
    Groups groups;
    groups.Add("first", names);
    groups.Add("none", nullptr);
    return NewDictionary({
        {"small", NewList({std::int8_t{-8}, std::uint8_t{8}, std::int16_t{-16}, std::uint16_t{16}, u'城'})},
        {"large", std::make_shared<Array>(Array{-32, 32u, std::int64_t{-64}, std::uint64_t{64}})},
        {"real", NewList({-0.0f, std::bit_cast<double>(0x7FF8000000000123), -0.00_m, Decimal::Max()})},
        {"other", NewList({nullptr, true, false, "", "", "né", "small", NewDictionary({{"né", NewList()}})})},
        {"groups", groups},
    });
}

TEST(SaveCodec, WritesExactlyTheseBytes) {
    // In the first row 7B 02 opens a dictionary of two entries, 24 01 61 writes the text "a" in
    // full and makes it number 0, and 69 holds a 32-bit 1, high byte first. When "a" comes again
    // it is 23 00, a reference to number 0. A decimal is four 32-bit words: low, middle, high,
    // then sign and scale, so 30000.0 is 0x493E0, or 300000, with scale 1.
    const std::pair<Value, const char*> cases[] = {
        {NewDictionary({{"a", 1}, {"b", "a"}}), "7B 02 24 01 61 69 00 00 00 01 24 01 62 23 00"},
        {NewDictionary(), "7B 00"},
        {NewList({nullptr, false, true}), "5B 03 6E 30 31"},
        {std::make_shared<Array>(Array{std::int8_t{-2}, std::uint8_t{2}}), "5D 02 62 FE 42 02"},
        {std::int16_t{-2}, "73 FF FE"},
        {std::uint16_t{258}, "53 01 02"},
        {-1, "69 FF FF FF FF"},
        {258u, "49 00 00 01 02"},
        {std::int64_t{-2}, "6C FF FF FF FF FF FF FF FE"},
        {std::uint64_t{0x0102030405060708}, "4C 01 02 03 04 05 06 07 08"},
        {u'A', "63 00 41"},
        {1.0f, "66 3F 80 00 00"},
        {1.0, "64 3F F0 00 00 00 00 00 00"},
        {30000.0_m, "61 00 04 93 E0 00 00 00 00 00 00 00 00 00 01 00 00"},
        {-18446744082299486211_m, "61 00 00 00 03 00 00 00 02 00 00 00 01 80 00 00 00"},
        {"é", "24 02 C3 A9"},
    };
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(SerializeObject(value), Bytes(hex)) << hex;
        EXPECT_EQ(SerializeObject(DeserializeObject(Bytes(hex))), Bytes(hex)) << hex;
    }
    // Lengths take seven bits a byte, lowest first, with the top bit set while more follow: 127
    // fits in one byte, 128 is 80 01 and 16384 is 80 80 01.
    for (const auto& [length, hex] : {std::pair(127, "24 7F"), {128, "24 80 01"}, {16384, "24 80 80 01"}})
        EXPECT_EQ(SerializeObject(std::string(length, 'x')), Bytes(hex) + std::string(length, 'x'));
}

TEST(SaveCodec, ATreeComesBackWithEveryKindAndBit) {
    const DictionaryPtr read = StringToDict(DictToString(EveryKind()));
    // Compared as bytes because a NaN differs from itself and -0.0 equals 0.0.
    EXPECT_EQ(SerializeObject(read), SerializeObject(EveryKind()));
    EXPECT_THAT(*read->At("groups").IfStorable<Groups>()->At("first"), ElementsAre("x", "y"));

    EXPECT_EQ(DictToString(NewDictionary()), "ewA=");
    EXPECT_EQ(StringToDict(DictToString(nullptr)), nullptr);
    // This is Base64 for the single byte 31, which decodes to true and not to a dictionary.
    EXPECT_THROW(StringToDict("MQ=="), InvalidCastError);
}

TEST(SaveCodec, SaysWhatIsWrongWithBadBytes) {
    // The array in the third row claims 2147483647 elements but holds one, and must end in the
    // stream error rather than in a huge allocation. The decimal has scale 0x1D, or 29, one past
    // the limit. The 100,000 nested lists must be refused before they exhaust the stack.
    const std::pair<std::string, const char*> cases[] = {
        {"", "Unexpected end of stream."},
        {Bytes("69 00 00"), "Unexpected end of stream."},
        {Bytes("5D FF FF FF FF 07 6E"), "Unexpected end of stream."},
        {Bytes("24 80 80 80 80 80 00"), "Invalid length."},
        {Bytes("5B 02 24 00 23 01"), "String table index out of bounds."},
        {"x", "Unknown type (x) encountered."},
        {Bytes("7B 01 6E 6E"), "Expected a string."},
        {Bytes("7B 02 24 00 6E 23 00 6E"), "same key"},
        {Bytes("61 00 00 00 00 00 00 00 00 00 00 00 00 00 1D 00 00"), "Invalid decimal."},
        {Text::Replace(std::string(100'000, '['), "[", "[\x01"), "nested too deeply"},
        {Record("Town.Names", NewDictionary({{"0", 1}})), "Unable to cast Int32 to String."},
        {Record("Town.Names", 1), "Unable to cast Int32 to Dictionary."},
    };
    for (const auto& [bytes, message] : cases)
        EXPECT_THAT(ErrorOf([&bytes = bytes] { DeserializeObject(bytes); }), HasSubstr(message));
}

TEST(SaveCodec, ASmallFileCannotUnfoldIntoGigabytes) {
    // The length 81 80 01 is 16385: one text of 65536 bytes and 16384 references to it. Under 100
    // KB of input would unfold to more than a gigabyte of text.
    std::string bytes = Bytes("5B 81 80 01") + SerializeObject(std::string(1 << 16, 'x'));
    for (int i = 0; i < 1 << 14; ++i)
        bytes += Bytes("23 00");
    EXPECT_THAT(ErrorOf([&] { DeserializeObject(bytes); }), HasSubstr("repeats more text"));
}

TEST(SaveCodec, MutatedBytesGiveATreeThatCanBeSavedOrAnError) {
    const std::string valid = SerializeObject(EveryKind());
    Engine::RandomSource random(1);
    int refused = 0;
    for (int i = 0; i < 20'000; ++i) {
        Value value;
        // After a refusal the value is still null, which passes the round trip below just as well.
        refused += ErrorOf([&] { value = DeserializeObject(Support::Mutate(valid, random)); }) != "no error";
        const std::string saved = SerializeObject(value);
        ASSERT_EQ(SerializeObject(DeserializeObject(saved)), saved);
    }
    // If none or all of the mutations were refused, one of the two outcomes would have gone
    // untested.
    EXPECT_THAT(refused, testing::AllOf(testing::Gt(0), testing::Lt(20'000)));
}

TEST(SaveCodec, AFailureToEncodeIsWrappedOnce) {
    const DictionaryPtr tree = NewDictionary({{"list", NewList({Stranger()})}});
    // The failure lies inside a list inside a dictionary, yet a single arrow is expected: the
    // outer levels must pass the exception on without wrapping it again.
    EXPECT_THAT(ErrorOf<CaughtException>([&] { SerializeObject(tree); }),
                testing::MatchesRegex("SerializeObject exception of object of type Storable ---> Can't serialize "
                                      "object .*Stranger because it does not implement IStorable."));
    EXPECT_TRUE(VerifyType(Names()));
    EXPECT_FALSE(VerifyType(Stranger()));
    EXPECT_THROW(VerifyType(Stranger(), true), ArgumentError);

    // The tree now contains itself, so encoding has to end in an error instead of recursing for
    // ever.
    tree->Set("list", tree);
    EXPECT_THROW(SerializeObject(tree), CaughtException);
    // Breaks the cycle; the tree would otherwise keep itself alive and leak.
    tree->Clear();
}

TEST(SaveCodec, RecordsAreFoundByNameOrAliasAndOtherwiseKeptAsDictionaries) {
    Support::LogCapture log;
    const DictionaryPtr state = NewDictionary({{"0", "x"}});
    StorableRegistry::AddAlias("Village.Names", "Town.Names");
    // What follows the first comma plays no part in the lookup, and an alias leads to the current
    // name.
    for (const char* name : {"Town.Names", "Town.Names, Any, Version=2", "Village.Names, Old"})
        EXPECT_THAT(DeserializeObject(Record(name, state)).Try<Names>().value(), ElementsAre("x")) << name;
    EXPECT_THAT(DeserializeObject(Record("Town.Names", nullptr)).Try<Names>().value(), ElementsAre());

    // An unknown name costs the type but not the data: the state comes back as a plain dictionary,
    // and the loss is logged.
    EXPECT_EQ(*DeserializeObject(Record("Gone, Old", state)).As<DictionaryPtr>(), *state);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Unable to find type Gone, Old while")));
    EXPECT_THAT(ErrorOf([] { StorableRegistry::AddAlias("Village.Names", "Town.Hall+Groups"); }),
                HasSubstr("both Town.Names and Town.Hall+Groups."));
}

TEST(SaveCodec, NumbersEachTextOnceHoweverManyThereAre) {
    // Thousands of texts of every length up to a few words, which differ in a single byte, each written twice.
    std::vector<std::string> texts = {""};
    std::set<std::string> seen;
    for (std::size_t length = 1; length <= 20; ++length)
        for (const std::size_t differs : {length - 1, length / 2})
            for (int byte = 0; byte < 256; ++byte) {
                std::string text(length, 'k');
                text[differs] = static_cast<char>(byte);
                // The loops meet the same text more than once, for instance when the changed byte
                // is again k. A duplicate would be written as a reference and upset the numbering
                // expected below.
                if (seen.insert(text).second)
                    texts.push_back(std::move(text));
            }
    const auto length = [](std::size_t number) {
        std::string bytes;
        for (; number >= 0x80; number >>= 7)
            bytes += static_cast<char>(number | 0x80);
        return bytes + static_cast<char>(number);
    };
    const ListPtr list = NewList();
    std::string expected = "[" + length(texts.size() * 2);
    for (const std::string& text : texts) {
        list->push_back(text);
        expected += "$" + length(text.size()) + text;
    }
    // The second round must be references alone, numbered by first appearance, with the empty text
    // as 0.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        list->push_back(texts[i]);
        expected += "#" + length(i);
    }
    EXPECT_EQ(SerializeObject(list), expected);

    // A buffer that held a longer encoding holds only the new one.
    std::string bytes = expected + expected;
    SerializeObject(list, bytes);
    EXPECT_EQ(bytes, expected);
    SerializeObject(NewDictionary(), bytes);
    EXPECT_EQ(bytes, Bytes("7B 00"));
}

TEST(SaveCodec, ACloneSharesNothing) {
    const DictionaryPtr tree = EveryKind();
    const Value clone = CloneObject(tree);
    // Changes a dictionary in a list, an array and a storable of the original, each below the top
    // level, where a shallow copy would still share them.
    tree->At("other").As<ListPtr>()->back().As<DictionaryPtr>()->Clear();
    tree->At("large").As<ArrayPtr>()->front() = 0;
    tree->At("groups").IfStorable<Groups>()->At("first")->clear();
    EXPECT_EQ(SerializeObject(clone), SerializeObject(EveryKind()));
}

TEST(SaveValue, ConvertsOnlyWhenAskedTo) {
    EXPECT_NE(Value(5), Value(std::int64_t{5}));
    EXPECT_EQ(Value(5).Try<std::int64_t>(), std::nullopt);
    EXPECT_EQ(Value(2.5).ToInt32(), 2);
    // The float converts exactly; going through Decimal, which keeps seven digits of a float,
    // would give 16777220.
    EXPECT_EQ(Value(16777216.0f).ToInt32(), 16777216);
    EXPECT_EQ(Value(" 12 ").ToInt64(), 12);
    EXPECT_TRUE(Value("TRUE").ToBoolean());
    EXPECT_THROW(Value(std::int64_t{1} << 40).ToInt32(), OverflowError);
    EXPECT_THROW(Value(NewList()).ToDouble(), InvalidCastError);
}

} // namespace
