/*
 * Covers the path from properties text to typed values: parsing lines into a table, laying
 * overrides on a file's table, and reading a base key's entries as numbers, dates, lists, enums or
 * other objects. Most tests share one sample table and a reader for its "fair" entries. Bad input
 * is expected to fall back to a default and leave a line in the log, and the last test feeds
 * damaged text through the same readers.
 */
#include "framework/storage/properties/BaseProperties.h"
#include "support/EngineTest.h"
#include "support/Mutation.h"

namespace {

using namespace KVB;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// Sun is the zero member, so it is also what a failed or missing enum read gives.
enum class Weather { Sun, Rain };

struct Stall {
    std::string goods;
    // The readers find this function by its name and signature; it accepts any text, so the tests
    // see exactly which piece was passed in.
    static std::optional<Stall> Parse(std::string_view text) { return Stall{std::string(text)}; }
    bool operator==(const Stall&) const = default;
};

/// Has an object for every base key of the table.
struct Registry {
    // An unknown key gives null instead of an object, which the tests for single, flat and nested
    // reads depend on. The registry only refers to the table, so the table must outlive it.
    template <class T>
    std::shared_ptr<T> GetProperties(const std::string& baseKey) {
        return table.HasBaseKey(baseKey) ? std::make_shared<T>(table, baseKey) : nullptr;
    }
    const PropertiesDictionary& table;
};

// The odd spacing, letter case, thousands separator, empty list item and text before a bracket are
// deliberate: the tests expect each to be read without complaint. Changing an entry here affects
// several tests.
constexpr std::string_view Fair = R"(
fair.type = festival
fair.open = TRUE
fair.cap = 1,500
fair.fee = 2.50
fair.start = 2027-01-05 07:08:09
fair.days = ignored [ 1, 2,, 3 ]
fair.rows = [1,2;;3]
fair.stall = pies,2
fair.stalls = [pies,2; hats,1]
fair.weather = RAIN
fair.forecast = [rain, hail, 0]
fair.next = parade
fair.events = [parade, gone; parade]
parade.type = activity
)";

class PropertiesTest : public Support::EngineTest {
protected:
    static PropertiesDictionary Table(std::string_view text) {
        return PropertiesDictionary(PropertiesParser::ParsePropertyFileFormat(text));
    }
    /// The name that finds a resource with this text.
    std::string Resource(std::string_view text) {
        // The file is written with its extension but named without it, since the loader adds
        // ".properties" itself. A second call replaces the first file.
        files.Write(files.DataFolder() / "balance.properties", text);
        return files.DataFolder() / "balance";
    }

    // Declared before the reader that is built from it, because members are initialised in this
    // order.
    const PropertiesDictionary table = Table(Fair);
    const BaseProperties fair{table, "fair"};
};

TEST_F(PropertiesTest, FilesHaveCommentsAndRepliesWarnOfRepeats) {
    // A line is a comment only when # is its very first character, so the indented one becomes the
    // key "# e.f". A line without = is skipped, the first = splits key from value, a repeated key
    // keeps its last value, and a lone = gives an empty pair.
    constexpr std::string_view Lines = "a.b = 1\r\n# c.d = 2\n  # e.f = 3\nno entry\na.b=4\nk = x = y\n=";
    EXPECT_THAT(PropertiesParser::ParsePropertyFileFormat(Lines),
                ElementsAre(Pair("a.b", "4"), Pair("# e.f", "3"), Pair("k", "x = y"), Pair("", "")));
    EXPECT_THAT(log.Take(), IsEmpty());
    // The reply parser treats # as part of the key, and unlike the file parser it warns when "a.b"
    // comes again.
    EXPECT_EQ(TALMOEngine::Parser::ParsePropertyFileFormat(Lines).At("# c.d"), "2");
    EXPECT_THAT(log.Take(), ElementsAre(R"(Result dictionary already contains key "a.b" (3 bytes))"));
}

TEST_F(PropertiesTest, AnOverrideNeedsTheFilesKeyUntagged) {
    // An override counts only for a key the file has untagged. So a.type becomes y, b.type stays x
    // despite both the later y and the override z, c.cap stays 5, and d.type is not added at all.
    const CombinedPropertiesDictionary combined(
        Resource("a.type = x\n[NotOverridable]b.type = x\nb.type = y\n[NotOverridable]c.cap = 5\nplain = 1"),
        Table("a.type = y\nb.type = z\nc.cap = 9\nd.type = y"));
    EXPECT_EQ(combined.GetValue("c", "cap"), "5");
    EXPECT_THAT(combined.GetBaseKeysByKeyValue("type", "y"), ElementsAre("a"));
    EXPECT_THAT(combined.GetBaseKeysByKeyValue("type", "x"), ElementsAre("b"));
    EXPECT_THROW(combined.GetValue("d.type"), KeyNotFoundError);
    EXPECT_TRUE(combined.HasBaseKey("c"));
    // The tag is stripped before base keys are collected, and a key without a dot has no base key.
    EXPECT_FALSE(combined.HasBaseKey("[NotOverridable]c") || combined.HasBaseKey("plain"));
}

TEST_F(PropertiesTest, AMissingResourceIsLoggedAndReadsAsEmpty) {
    const PropertiesFile missing("nowhere");
    // Passing true silences the complaint about the missing property, so just the missing file and
    // the missing base key are logged.
    EXPECT_EQ(BaseProperties(missing, "fair").GetProperty("cap", 3, true), 3);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("nowhere.properties"), "Properties does not have a base key 'fair'"));
}

TEST_F(PropertiesTest, ReadsEveryKindOfValue) {
    EXPECT_EQ(fair.Type(), "festival");
    EXPECT_TRUE(fair.GetProperty<bool>("open"));
    EXPECT_EQ(fair.GetProperty<int>("cap"), 1500);
    EXPECT_EQ(fair.GetProperty<std::string>("cap"), "1,500");
    EXPECT_EQ(fair.GetProperty<Decimal>("fee").ToString(), "2.50");
    EXPECT_EQ(fair.GetProperty<DateTime>("start"), DateTime(2027, 1, 5, 7, 8, 9));
    // The text before the bracket and the empty item between the two commas are both dropped.
    EXPECT_THAT(fair.GetProperty<std::vector<std::int64_t>>("days"), ElementsAre(1, 2, 3));
    // Semicolons part the rows and commas the items; the empty row between 2 and 3 vanishes.
    EXPECT_THAT(fair.GetProperty<std::vector<std::vector<float>>>("rows"),
                ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
    EXPECT_EQ(fair.GetProperty<std::optional<Stall>>("stall"), Stall{"pies,2"});
    EXPECT_THAT(fair.GetProperty<std::vector<Stall>>("stalls"), ElementsAre(Stall{"pies,2"}, Stall{"hats,1"}));
    EXPECT_EQ(fair.GetEnum<Weather>("weather"), Weather::Rain);
    EXPECT_EQ(fair.GetEnum<Weather>("missing", true), Weather::Sun);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(PropertiesTest, ABadValueIsLoggedEveryTimeAndGivesTheDefault) {
    // 3000000000 is a valid number but exceeds the int maximum of 2147483647. The list has its
    // brackets reversed, and the date lacks the leading zeros that the reader requires.
    const PropertiesDictionary bad =
        Table("a.word = abc\na.huge = 3000000000\na.list = ]1[\na.date = 2027-1-5 7:08:09");
    const BaseProperties a(bad, "a");
    // "word" is read twice to show that a failure is reported again on the second read. Each
    // failed read logs two lines.
    for (const char* key : {"word", "word", "huge"}) {
        EXPECT_EQ(a.GetProperty(key, 7), 7);
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Failed to parse property 'a."), HasSubstr("does not exist.")));
    }
    EXPECT_THAT(a.GetProperty<std::vector<int>>("list", {9}, true), ElementsAre(9));
    EXPECT_EQ(a.GetProperty<DateTime>("date", {}, true), DateTime());
    EXPECT_EQ(a.GetEnum<Weather>("word"), Weather::Sun);
    // Case is ignored, "hail" is left out of the result and logged with its index, and the number
    // 0 is accepted as Sun.
    EXPECT_THAT(fair.GetEnumList<Weather>("forecast"), ElementsAre(Weather::Rain, Weather::Sun));
    EXPECT_THAT(log.Take(),
                ElementsAre(HasSubstr("Unable to parse array"), HasSubstr("DateTime"),
                            "Failed to parse 'abc' in a.word.", "Failed to parse 'hail' (index 1) in fair.forecast."));
}

TEST_F(PropertiesTest, BaseKeysResolveToObjects) {
    Registry registry{table};
    const auto parade = testing::Pointee(testing::Property(&BaseProperties::Type, "activity"));
    EXPECT_THAT(fair.GetProperties<BaseProperties>("next", registry), parade);
    EXPECT_EQ(fair.GetProperties<BaseProperties>("missing", registry), nullptr);
    // The flat list leaves out what does not resolve, whereas the nested one keeps null in the
    // place of "gone" so that positions in a row hold.
    EXPECT_THAT(fair.GetPropertiesList<BaseProperties>("events", registry), ElementsAre(parade));
    EXPECT_THAT(fair.GetPropertiesJaggedList<BaseProperties>("events", registry),
                ElementsAre(ElementsAre(parade, nullptr), ElementsAre(parade)));
}

TEST_F(PropertiesTest, MutatedTextNeverThrows) {
    // The fixed seed makes every run damage the text in the same way, so a failure can be
    // repeated.
    Engine::RandomSource random(1);
    for (int i = 0; i < 3000; ++i) {
        // The results are ignored: an exception from the parser or a reader is what would fail the
        // test.
        const PropertiesDictionary mutated = Table(Support::Mutate(std::string(Fair), random));
        const BaseProperties read(mutated, "fair");
        read.GetProperty<bool>("open");
        read.GetProperty<int>("cap");
        read.GetProperty<Decimal>("fee");
        read.GetProperty<DateTime>("start");
        read.GetProperty<std::vector<double>>("days");
        read.GetProperty<std::vector<std::vector<std::int64_t>>>("rows");
        read.GetEnumList<Weather>("forecast");
    }
    // Without this the test could pass on mutations that never reached a value.
    EXPECT_THAT(log.Take(), testing::Contains(HasSubstr("Failed to parse property")));
}

} // namespace
