/*
 * Tests how an object's saved record travels between the storage tree and the components that
 * listen on the object. A listening component notes each callback, and hooks let a test act in the
 * middle of a read or a write. Reading has to come before writing, since a component that writes
 * first would put its fresh defaults over saved data. The tests therefore check the exact order of
 * callbacks as well as the contents of the tree.
 */
#include "framework/storage/Serializing.h"

#include "engine/scene/Object.h"
#include "framework/storage/Storage.h"
#include "support/EngineTest.h"

namespace {

using TALMO::Storage::StorageLifecycle;
using TALMOEngine::Serializing;
using testing::ElementsAre;
using testing::IsEmpty;

// Records its callbacks and keeps one number, so a test can tell both when it was called and
// whether its data arrived.
class Mill final : public Engine::Component, public TALMOEngine::ISerializingListener {
public:
    std::vector<std::string> TakeCalls() { return std::exchange(_calls, {}); }

    int sacks = 0;
    Action duringRead;
    Action duringWrite;

private:
    void OnDeserialize(const Save::Value& record) override {
        _calls.emplace_back("read");
        // The hook runs before the number is read, so whatever it does to the tree happens while
        // the record is still needed. An empty hook does nothing, and most tests leave it empty.
        duringRead();
        sacks = record.As<Save::DictionaryPtr>()->At("sacks").ToInt32();
    }
    void OnDeserialized() override { _calls.emplace_back("after read"); }
    void OnSerialize(const Save::DictionaryPtr& record) override {
        _calls.emplace_back("write");
        // Runs before the number is stored, so a request made here arrives in the middle of the
        // write.
        duringWrite();
        record->Set("sacks", sacks);
    }
    void OnSerialized() override { _calls.emplace_back("after write"); }

    std::vector<std::string> _calls;
};

class SerializingTest : public Support::EngineTest {
protected:
    // Refers to the tree held by the storage, so what is written shows up here without fetching it
    // again.
    Save::Dictionary& root = TALMO::Storage::Storage::Get(StorageLifecycle::Game)->Root();
    const Save::DictionaryPtr record = Save::NewDictionary({{"sacks", 3}, {"other", true}});
    Engine::Object& object = Engine::Object::Create("Old mill");
    Mill& mill = object.Add<Mill>();
};

TEST_F(SerializingTest, ANewObjectHearsOnlyThatReadingIsOverAndMakesItsRecordWhenItWrites) {
    auto& serializing = object.Add<Serializing>("mill");
    // The step lets the component start. With no record there is nothing to read, yet the listener
    // still hears that reading is over, and the tree stays empty until the first write.
    Step();
    EXPECT_THAT(mill.TakeCalls(), ElementsAre("after read"));
    EXPECT_THAT(root, IsEmpty());
    mill.sacks = 5;
    serializing.Serialize();
    EXPECT_EQ(root.At("mill").As<Save::DictionaryPtr>()->At("sacks"), 5);
}

TEST_F(SerializingTest, AWriteBeforeTheStartReadsFirstAndKeepsOtherKeys) {
    root.Set("mill", record);
    // Called before the component has started. Had it written at once, the mill's 0 would have
    // replaced the stored 3. The step afterwards must not read a second time.
    object.Add<Serializing>("mill").Serialize();
    Step();
    EXPECT_THAT(mill.TakeCalls(), ElementsAre("read", "after read", "write", "after write"));
    EXPECT_EQ(Serializing::DictToString(*record), R"({ "sacks" => "3", "other" => "True" })");
}

TEST_F(SerializingTest, ARequestDuringTheOppositeOneIsCarriedOutOnceAfterIt) {
    auto& serializing = object.Add<Serializing>("mill");
    // Two requests during one read lead to a single write, and it waits until "after read" has
    // been heard.
    mill.duringRead = [&] {
        serializing.Serialize();
        serializing.Serialize();
    };
    serializing.Import(record);
    EXPECT_THAT(mill.TakeCalls(), ElementsAre("read", "after read", "write", "after write"));

    // If the first hook stayed, the read requested by the write would request a write again, and
    // the two would keep setting each other off.
    mill.duringRead = nullptr;
    mill.duringWrite = [&] { serializing.Deserialize(); };
    serializing.Serialize();
    EXPECT_THAT(mill.TakeCalls(), ElementsAre("write", "after write", "read", "after read"));
}

TEST_F(SerializingTest, ListenersMayGrowTheTreeWhileTheyRead) {
    mill.duringRead = [&] {
        // A hundred new keys may make the tree move its entries. The record being read must
        // survive that and still give 3.
        for (int i = 0; i < 100; ++i)
            root.Set(std::to_string(i), i);
    };
    object.Add<Serializing>("mill").Import(record);
    EXPECT_EQ(mill.sacks, 3);
}

TEST_F(SerializingTest, AnObjectThatFailedToLoadLeavesItsRecordAlone) {
    auto& serializing = object.Add<Serializing>("mill");
    // The read fails before the number is taken over, so the mill still has 0. The later write
    // must be refused, or it would replace the 3.
    mill.duringRead = [] { throw Error("Jammed."); };
    EXPECT_THROW(serializing.Import(record), Error);
    serializing.Serialize();
    EXPECT_EQ(record->At("sacks"), 3);
}

TEST_F(SerializingTest, NothingIsWrittenWhenReadOnlyOrWithoutAKey) {
    // A read-only object returns without even reading, so no callback is heard. Only the one
    // without a key leaves a line in the log.
    object.Add<Serializing>("mill", StorageLifecycle::Game, Serializing::Access::ReadOnly).Serialize();
    object.Add<Serializing>().Serialize();
    EXPECT_THAT(mill.TakeCalls(), IsEmpty());
    EXPECT_THAT(root, IsEmpty());
    EXPECT_THAT(log.Take(), ElementsAre("Serializing with empty StorageKey in Old mill."));
}

TEST_F(SerializingTest, ADamagedRecordIsLoggedAndStartsAfresh) {
    // A number, a text and a list each stand where a dictionary belongs. Every round uses a new
    // object, because reading at the start happens once per object.
    for (const Save::Value& damaged : {Save::Value(7), Save::Value("sacks"), Save::Value(Save::NewList())}) {
        root.Set("mill", damaged);
        Engine::Object& other = Engine::Object::Create("Old mill");
        Mill& otherMill = other.Add<Mill>();
        auto& serializing = other.Add<Serializing>("mill");
        Step();
        EXPECT_THAT(otherMill.TakeCalls(), ElementsAre("after read")) << damaged.ToString();
        EXPECT_THAT(log.Take(), ElementsAre("The record mill of Old mill is not a dictionary, and starts afresh."));
        otherMill.sacks = 2;
        // Writing puts a proper dictionary in the place of the damaged value.
        serializing.Serialize();
        EXPECT_EQ(root.At("mill").As<Save::DictionaryPtr>()->At("sacks"), 2);
    }
}

TEST_F(SerializingTest, AnObjectGivenItsKeyAfterItStartsWarnsOnceAndIsThenSaved) {
    auto& serializing = object.Add<Serializing>();
    Step();
    EXPECT_THAT(mill.TakeCalls(), IsEmpty());
    EXPECT_THAT(log.Take(), ElementsAre("Deserializing with empty StorageKey in Old mill."));
    // The start has passed without a key, so the write that follows goes ahead with no read before
    // it and no second warning.
    serializing.SetStorageKey("mill");
    mill.sacks = 4;
    serializing.Serialize();
    EXPECT_THAT(mill.TakeCalls(), ElementsAre("write", "after write"));
    EXPECT_EQ(root.At("mill").As<Save::DictionaryPtr>()->At("sacks"), 4);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(SerializingTest, TheRecordFollowsItsKey) {
    auto& serializing = object.Add<Serializing>("missing");
    // Nothing is stored under the old key, and still an empty record appears under the new one.
    serializing.Rename("mill");
    EXPECT_THAT(*root.At("mill").As<Save::DictionaryPtr>(), IsEmpty());
    serializing.Import(record);
    serializing.Rename("moved");
    // Renaming to the current key must leave the record in place; moving it by storing and then
    // removing the same key would lose it.
    serializing.Rename("moved");
    EXPECT_EQ(root, (Save::Dictionary{{"moved", record}}));
    serializing.Delete();
    EXPECT_THAT(root, IsEmpty());
}

} // namespace
