/*
 * Pins down what the JSON reader accepts, what the writer makes of it and how JsonHelper finds and
 * converts values by path. Reading is lenient and writing has a single form, so the tests compare
 * written text instead of values. A failed read gives null and clears the success flag, while a
 * failed write gives an empty optional.
 */
#include "packages/json/JsonHelper.h"
#include "packages/json/JsonTool.h"
#include "support/Mutation.h"

#include <gmock/gmock.h>

namespace {

using namespace Json;

TEST(JsonTool, ReadsLenientlyAndWritesOneForm) {
    // Commas may be missing or repeated, and text after the value is ignored. A repeated key takes
    // the last value but keeps its first place: "a" turns from 1 to false and still precedes "b".
    // A minus behind a number negates it, an unknown escape vanishes, and half a surrogate pair
    // becomes U+FFFD.
    const std::pair<const char*, const char*> cases[]{
        {"[1 2 3]", "[1, 2, 3]"},
        {R"( {,,"a" : 1,,"b":[true,null],,"a":false,} trailing)", R"({"a":false, "b":[true, null]})"},
        {"[5- 00012 -1.5e3 1e15 0.00001 -0]", "[-5, 12, -1500, 1E+15, 1E-05, 0]"},
        {R"("a\qb\/\t\u 41 ")", R"("ab/\tA")"},
        {R"("é\ud83d\ude00😀")", R"("\u00e9\ud83d\ude00\ud83d\ude00")"},
        {R"("\ud83dx")", R"("\ufffdx")"},
        {R"({'a":{}})", R"({"a":{}})"},
    };
    for (const auto& [text, written] : cases) {
        bool success = false;
        EXPECT_EQ(JsonTool::Encode(JsonTool::Decode(text, success)), written);
        EXPECT_TRUE(success) << text;
    }
}

TEST(JsonTool, RefusesWhatIsNotValid) {
    // Nesting this deep has to be refused before recursion uses up the stack.
    const std::string endless(100'000, '[');
    for (const char* text : {"", "tru", "{\"a\":1", "{\"a\" 1}", "[1", "[:]", "1.2.3", "1-2", "1e", "-", "+1", ".5",
                             "1e999", "\"open", "\"\\u12\"", "\"\\uzzzz\"", "\"\\", endless.c_str()}) {
        bool success = true;
        EXPECT_TRUE(JsonTool::Decode(text, success).IsNull());
        EXPECT_FALSE(success) << std::string_view(text).substr(0, 20);
    }
}

TEST(JsonTool, WritesEveryNumberAsADoubleAndNothingThatIsNotJson) {
    // Integers pass through a double as well and keep 15 significant digits. The float 0.1f shows
    // its widened value, and the decimal 2.50 loses its last zero.
    EXPECT_EQ(JsonTool::Encode(Save::NewList({std::int64_t{1234567890123456789}, 0.1f, 2.50_m})),
              "[1.23456789012346E+18, 0.100000001490116, 2.5]");
    EXPECT_FALSE(JsonTool::Encode(Save::NewList({1, HUGE_VAL})));
    EXPECT_THROW(JsonTool::Encode(u'x'), InvalidCastError);

    const Save::ListPtr cycle = Save::NewList();
    cycle->push_back(cycle);
    EXPECT_FALSE(JsonTool::Encode(cycle));
    // The list holds a reference to itself, and emptying it lets the list be freed.
    cycle->clear();
}

constexpr const char* Rules = R"({"rules":{"campaigns":[{"id":"ferry\u00e9\n", "weight":-3.9}, null],
    "mixed":[3.9, "42", true, "x", 1e12], "on":" TRUE ", "tenth":0.1, "minus":-1, "nested":[[7]]}})";

TEST(JsonHelper, FindsAndConvertsByPath) {
    const JsonHelper json = JsonHelper::FromText(Rules);
    EXPECT_EQ(json.GetString("rules.campaigns[0].id"), "ferryé\n");
    // Empty path parts are skipped, and -3.9 is cut towards zero.
    EXPECT_EQ(json.GetObject(".rules..campaigns")->GetInt("[0].weight"), -3);
    // 3.9 is cut to 3 and "42" is parsed. The boolean, the "x" and 1e12, which is too large for an
    // int, become 0.
    EXPECT_EQ(json.GetIntArray("rules.mixed"), (std::vector{3, 42, 0, 0, 0}));
    EXPECT_EQ(json.GetDouble("rules.mixed[1]"), 42);
    EXPECT_EQ(json.GetString("rules.tenth"), "0.1");
    EXPECT_EQ(json.GetUInt("rules.minus"), 0xFFFFFFFFu);
    EXPECT_TRUE(json.GetBool("rules.on"));
    EXPECT_EQ(json.GetArrayCount("rules.nested[0][5]"), 1);

    // A missing name, a null on the way or a value that does not convert gives the default,
    // whereas an index past the end throws.
    for (const char* path : {"nothing", "rules.on.deeper", "rules.campaigns[1].id", "rules.mixed[x]", "rules.mixed[2]"})
        EXPECT_EQ(json.GetInt(path, 9), 9) << path;
    EXPECT_FALSE(json.GetObject("nothing"));
    EXPECT_THROW(json.GetArrayCount("rules.on"), InvalidCastError);
    EXPECT_THROW(json.GetInt("rules.mixed[5]"), ArgumentError);
}

TEST(JsonTool, MutatedTextFailsCleanlyOrSurvivesARoundTrip) {
    Engine::RandomSource random(1);
    int successes = 0;
    for (int i = 0; i < 20'000; ++i) {
        const std::string text = Support::Mutate(Rules, random);
        bool success = false;
        const std::optional<std::string> written = JsonTool::Encode(JsonTool::Decode(text, success));
        ASSERT_TRUE(written) << text;
        // Compares two written forms, since the mutated input itself may be spelled differently.
        // Text that failed to decode takes part as null.
        ASSERT_EQ(JsonTool::Encode(JsonTool::Decode(*written)), written) << text;
        successes += success;
    }
    EXPECT_GT(successes, 1000);
}

} // namespace
