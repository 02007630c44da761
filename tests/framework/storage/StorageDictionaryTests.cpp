/*
 * Checks the typed view over a storage record: values go in as one kind and come out only as that
 * kind, while a missing key gives a default or an empty result. The fixture keeps both the view
 * and the raw record beneath it, so a test can write through one and look into the other. Nested
 * records are shared between views, collections are copied, and models pass through their own save
 * and load functions.
 */
#include "framework/storage/StorageDictionary.h"

#include "base/save/StorableContainers.h"
#include "support/EngineTest.h"
#include "support/Errors.h"

namespace {

using KVB::StorageDictionary;
using Support::ErrorOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The gap between 0 and 3 lets a test store a number that belongs to no member.
enum class Cargo { Crate, Token = 3 };

// A minimal model whose one number survives a round trip through Serialize and Load; a record
// without that number loads as 0.
struct Boat final : KVB::ICanSerialize {
    explicit Boat(int seats) : seats(seats) {}
    static std::unique_ptr<Boat> Load(const StorageDictionary& record) {
        return std::make_unique<Boat>(record.Get("seats", 0));
    }
    StorageDictionary Serialize() override {
        StorageDictionary record;
        record.Set("seats", seats);
        return record;
    }

    int seats;
};

class StorageDictionaryTest : public Support::EngineTest {
protected:
    const Save::DictionaryPtr node = Save::NewDictionary();
    // Wraps the record above instead of copying it, so the record has to be declared first.
    StorageDictionary view{node};
};

TEST_F(StorageDictionaryTest, ReadsAValueOnlyAsItsOwnKind) {
    view.Set("count", 5);
    view.Set("name", "Ada");
    view.Set("nothing", nullptr);
    EXPECT_EQ(view.Get("count", 0), 5);
    EXPECT_EQ(view.Get("name", ""), "Ada");
    EXPECT_EQ(view.Get("missing", 2.5), 2.5);
    EXPECT_EQ(view.Get("missing", std::optional<int>()), std::nullopt);
    EXPECT_EQ(view.Get("count", std::optional<int>()), 5);
    // The stored value is an Int32, and it is neither converted nor reported as an error: the
    // result is just empty.
    EXPECT_EQ(view.TryGet<float>("count"), std::nullopt);
    // Reading missing keys must not create them, so only the three that were set are there.
    EXPECT_EQ(node->size(), 3u);

    // An existing value of another kind is an error even when it would fit, and the default is not
    // used. The same holds for a stored null.
    EXPECT_EQ(ErrorOf([&] { view.Get<std::int64_t>("count", 0); }), "Found Int32 at _storage[count]. Expecting Int64");
    EXPECT_EQ(ErrorOf([&] { view.Get("nothing", ""); }), "Found null at _storage[nothing]. Expecting String");
    EXPECT_THROW(view.GetStorageDict("count"), InvalidOperationError);
}

TEST_F(StorageDictionaryTest, NestedRecordsAreSharedButCollectionsAreCopied) {
    // A missing child comes back as a new record that belongs to nobody until it is set.
    StorageDictionary child = view.GetStorageDict("child");
    child.Set("flags", std::vector{true, false});
    EXPECT_FALSE(view.Contains("child"));

    view.Set("child", child);
    // Written through a second view, yet the first child sees it below, because both refer to one
    // record.
    view.GetStorageDict("child").Set("ages", std::map<std::string, int>{{"Ada", 36}});
    // Clears only the returned copy, so the next read still finds both flags.
    child.GetList<bool>("flags").clear();
    EXPECT_THAT(child.GetList<bool>("flags"), ElementsAre(true, false));
    EXPECT_THAT(child.GetDictionary<int>("ages"), ElementsAre(Pair("Ada", 36)));
    EXPECT_THAT(child.GetList<int>("missing"), IsEmpty());
    EXPECT_EQ(ErrorOf([&] { child.GetDictionary<bool>("ages"); }),
              "Found Dictionary at _storage[ages]. Expecting Boolean");

    StorageDictionary other;
    other.Set("own", 1);
    // Adds to what the target already has and does not copy deeply: both parents now hold the same
    // child record.
    view.CopyTo(other);
    EXPECT_EQ(other.GetStorageDict("child").InternalDictionary(), child.InternalDictionary());
    EXPECT_TRUE(other.Contains("own"));
}

TEST_F(StorageDictionaryTest, DatesArePackedAndALocalOneFollowsTheDevicesZone) {
    const DateTime noon(2027, 1, 4, 12, 0, 0, DateTimeKind::Local);
    view.Set("utc", clocks.utcNow);
    view.Set("list", std::vector{noon});
    // The local time is stored as a moment, so with the device two hours further ahead, 12:00 is
    // read back as 14:00. The UTC date does not move.
    clocks.zoneOffset = TimeSpan::FromHours(2);
    EXPECT_TRUE(node->At("utc").Is<std::int64_t>());
    EXPECT_EQ(view.GetDateTime("utc", {}), clocks.utcNow);
    EXPECT_THAT(view.GetDateTimeList("list"), ElementsAre(noon.AddHours(2)));
}

TEST_F(StorageDictionaryTest, StorablesGoInAsThemselves) {
    struct Names final : Save::StorableList<std::string> {};
    const auto names = std::make_shared<Names>();
    view.Set("shared", names);
    // Passing the object instead of its pointer stores a copy, which the later push_back does not
    // reach.
    view.Set("copied", *names);
    names->push_back("Ada");
    EXPECT_EQ(view.Get<std::shared_ptr<Names>>("shared", nullptr), names);
    // The default already contains "Ada", so an empty result proves that the stored copy was
    // found.
    EXPECT_THAT(view.Get("copied", *names), IsEmpty());
}

TEST_F(StorageDictionaryTest, EnumKeysAreStoredAsNumbersAndMustNameMembers) {
    view.Set("hold", std::map<Cargo, std::int64_t>{{Cargo::Token, 10}});
    // Token has the value 3, so its key in the record is the text "3".
    EXPECT_EQ(view.GetStorageDict("hold").Get<std::int64_t>("3", 0), 10);
    const auto read = [&] { return view.GetDictionary<Cargo, std::int64_t>("hold"); };
    EXPECT_THAT(read(), ElementsAre(Pair(Cargo::Token, 10)));
    // No member has the value 7. It can be stored through the plain record, but reading the map
    // back as enum keys fails.
    view.GetStorageDict("hold").Set("7", std::int64_t{1});
    EXPECT_THAT(ErrorOf(read), testing::MatchesRegex("7 is not an underlying value of the .*Cargo enum"));
}

TEST_F(StorageDictionaryTest, ModelsMayBeNullOnlyWhereThatIsAskedFor) {
    const auto seats = [](int count) { return testing::Pointee(testing::Field(&Boat::seats, count)); };
    const std::vector<std::shared_ptr<Boat>> berths{std::make_shared<Boat>(2), nullptr};
    // The null in second place makes the whole call fail, and nothing may be stored by then, not
    // even the first boat.
    EXPECT_THROW(view.Set("berths", berths), NullReferenceError);
    EXPECT_FALSE(view.Contains("berths"));
    view.SetWithNulls("berths", berths);
    EXPECT_THAT(view.GetModelsWithNulls("berths", Boat::Load), ElementsAre(seats(2), testing::IsNull()));
    // Reading without allowing nulls fails at the null and names its index.
    EXPECT_EQ(ErrorOf([&] { view.GetModels("berths", Boat::Load); }),
              "Found null at _storage[berths][1]. Expecting Dictionary");

    view.SetWithNulls("named", std::map<std::string, std::shared_ptr<Boat>>{{"a", berths[0]}, {"b", nullptr}});
    EXPECT_THAT(view.GetDictionaryModelsWithNulls("named", Boat::Load),
                ElementsAre(Pair("a", seats(2)), Pair("b", testing::IsNull())));
    EXPECT_THROW(view.GetDictionaryModels("named", Boat::Load), InvalidOperationError);

    // The function turns each number into a record as it is stored, so items that are not models
    // can be read back as boats.
    view.Set("made", std::vector{4, 6}, [](int count) { return Boat(count).Serialize(); });
    EXPECT_THAT(view.GetModels("made", Boat::Load), ElementsAre(seats(4), seats(6)));

    view.SetOrRemove("ferry", berths[0]);
    EXPECT_EQ(view.GetStorageDict("ferry").Get("seats", 0), 2);
    // This berth is null, so the key is removed instead of holding a null.
    view.SetOrRemove("ferry", berths[1]);
    EXPECT_FALSE(view.Contains("ferry"));
}

} // namespace
