/*
 * Checks what a save object accepts, how strictly it reads values back, and what survives its byte
 * form. Values are set under text keys and read with a fallback or through a loader function for
 * models; the Visit record stands for such a model with a single number. The tests separate three
 * cases that are easily confused: a missing key, a stored null and a value of another type.
 */
#include "packages/save_game/SaveObject.h"

#include "base/save/SaveCodec.h"
#include "base/save/StorableContainers.h"
#include "base/save/StorableRegistry.h"
#include "support/EngineTest.h"
#include "support/Errors.h"

namespace {

using SaveGame::SaveObject;
using Support::ErrorOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Pair;

enum class Answer { Unknown, Yes };

struct Visit final : SaveGame::ICanSerialize {
    explicit Visit(int day) : day(day) {}
    // A record without a day loads as 0, which the model tests also use to recognise their
    // fallback.
    static Visit Load(const SaveObject& record) { return Visit(record.Get("day", 0)); }
    SaveObject Serialize() override {
        SaveObject record;
        record.Set("day", day);
        return record;
    }

    int day;
};

class SaveObjectTest : public Support::EngineTest {
protected:
    SaveObject object;
};

TEST_F(SaveObjectTest, SettingNothingRemovesTheKey) {
    Visit visit(1);
    object.Set("text", "a");
    object.Set("number", std::optional(2.5));
    object.Set("model", &visit);
    EXPECT_EQ(object.ToString(), "{text:a,number:2.5,model:{day:1}}");
    // An empty optional or null pointer erases what was stored, so a later read gives the
    // fallback, not a null.
    object.Set("text", std::optional<std::string>());
    object.Set("number", std::optional<double>());
    object.Set("model", std::unique_ptr<Visit>());
    EXPECT_EQ(object.Count(), 0);
    EXPECT_EQ(object.Get("text", "x"), "x");
}

TEST_F(SaveObjectTest, OnlyTextsOptionalsAndDatesForgiveAStoredNull) {
    // Set on the object would remove the key, so the null is written straight into the underlying
    // data.
    object.Data()->Set("null", nullptr);
    object.Set("int", 7);
    // The key exists, so the fallback is not used: a null text reads as empty and a null optional
    // as no value.
    EXPECT_EQ(object.Get("null", "x"), "");
    EXPECT_EQ(object.Get("null", std::optional(1)), std::nullopt);
    // The stored 7 is no date, and here the fallback is returned instead of an error.
    EXPECT_EQ(object.Get("int", clocks.utcNow), clocks.utcNow);
    EXPECT_THROW(object.Get("null", 1), InvalidOperationError);
    // Integer widths are not converted: an int does not read as a 64-bit integer.
    EXPECT_THROW(object.Get<std::int64_t>("int", 0), InvalidOperationError);
    EXPECT_TRUE(object.ContainsKey<int>("int"));
    EXPECT_FALSE(object.ContainsKey<std::int64_t>("int"));
    // The number is not checked against the enumerators, so 7 comes back although Answer has no
    // such member.
    EXPECT_EQ(object.GetEnum("int", Answer::Yes), Answer{7});
    EXPECT_EQ(object.GetEnum("missing", Answer::Yes), Answer::Yes);
}

TEST_F(SaveObjectTest, ListsAndArraysStayApartThroughTheBytes) {
    object.Set("list", std::vector{1, 2});
    object.SetArray("array", std::array{3});
    object.SetEnum("answer", Answer::Yes);
    object.GetOrCreateObject("child").Set("when", clocks.utcNow);
    SaveObject read = SaveObject::FromBase64String(object.ToBase64String());

    EXPECT_THAT(read.TryGetList<int>("list").value(), ElementsAre(1, 2));
    EXPECT_THAT(read.GetArray<int>("array"), ElementsAre(3));
    // A list and an array are different stored types even with equal elements. The plain getter
    // throws on the wrong one, while the Try form gives no value, as it does for a wrong element
    // type or a missing key.
    EXPECT_THROW(read.GetArray<int>("list"), InvalidOperationError);
    EXPECT_EQ(read.TryGetArray<int>("list"), std::nullopt);
    EXPECT_EQ(read.TryGetList<bool>("list"), std::nullopt);
    EXPECT_EQ(read.TryGetDictionary<int>("missing"), std::nullopt);
    EXPECT_EQ(read.GetOrCreateObject("child").Get("when", DateTime()), clocks.utcNow);
    // The text form lists a list's elements but shows an array only by the word Array, and an enum
    // as its number.
    EXPECT_THAT(read.ToString(), testing::StartsWith("{list:[1,2],array:Array,answer:1,"));
}

TEST_F(SaveObjectTest, ModelsComeBackInOrder) {
    const auto day = [](int number) { return Field(&Visit::day, number); };
    std::deque queue{Visit(1), Visit(2)};
    std::map<std::string, Visit> named{{"first", Visit(3)}};
    object.Set("queue", queue);
    object.SetArray("array", queue);
    object.Set("named", named);
    object.Set("one", Visit(4));
    EXPECT_THAT(object.GetQueueModel("queue", Visit::Load), ElementsAre(day(1), day(2)));
    EXPECT_THAT(object.GetArrayModel("array", Visit::Load), ElementsAre(day(1), day(2)));
    EXPECT_THAT(object.GetDictionaryModel("named", Visit::Load), ElementsAre(Pair("first", day(3))));
    EXPECT_EQ(object.GetModel("one", Visit::Load, [] { return Visit(0); }).day, 4);
    // "queue" holds a list rather than a single record, so the factory supplies the model.
    EXPECT_EQ(object.GetModel("queue", Visit::Load, [] { return Visit(0); }).day, 0);
}

TEST_F(SaveObjectTest, ItsBytesHoldADictionaryAndNoStorables) {
    struct Flags final : Save::StorableList<bool> {};
    Save::StorableRegistry::Register<Flags>("Flags");
    // Goes around Set to place a registered storable in the data.
    object.Data()->Set("flags", Flags());
    EXPECT_THAT(ErrorOf([&] { object.ToBytes(); }), HasSubstr("because it is not a storable type."));
    // The general serializer can write this storable, but the save object's reader does not know
    // its type marker and stops there. Writing and reading therefore refuse it alike.
    EXPECT_EQ(ErrorOf([&] { SaveObject::FromBytes(Save::SerializeObject(object.Data())); }),
              "Unknown type (@) encountered.");
    EXPECT_EQ(ErrorOf([] { SaveObject::FromBytes("n"); }), "Stream doesn't start with root dictionary.");
}

} // namespace
