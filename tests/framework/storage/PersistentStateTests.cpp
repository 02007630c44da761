/*
 * Checks that a state object keeps its values and marked fields across reloads, announces changes
 * and holds a copy of its values from the start of the day. A small state class records the events
 * it raises, and the fixture moves the clock or unloads and reloads the object around them. Saving
 * must come before the storage cache is cleared, or the reload would have nothing new to read.
 */
#include "engine/scene/Object.h"
#include "framework/storage/DailyAbstractState.h"
#include "framework/storage/StatefulSingleton.h"
#include "framework/storage/Storage.h"
#include "framework/time/Daily.h"
#include "support/EngineTest.h"

namespace {

using Save::Value;
using TALMO::Storage::Storage;
using TALMO::Storage::StorageLifecycle;
using testing::ElementsAre;
using testing::IsEmpty;

class Tally final : public TALMOEngine::DailyAbstractState<Tally> {
public:
    // The field is tied to the record under "visits", so tests assign it directly and expect it
    // back after a reload. The handlers write down both events in order, which lets a test compare
    // the whole sequence.
    Tally() {
        MarkPersistent("visits", visits);
        ValueChangedEvent += [this](std::string_view key, const Value& from, const Value& to) {
            _heard.push_back(fmt::format("{} {}>{}", key, from.ToString(), to.ToString()));
        };
        AnyValueChangedEvent += [this] { _heard.emplace_back("any"); };
    }
    // Hands over what was heard and leaves the list empty, so each check sees only events since
    // the last one.
    std::vector<std::string> TakeHeard() { return std::exchange(_heard, {}); }

    int visits = 0;

private:
    std::string GetStorageKey() const override { return "Tally"; }
    StorageLifecycle GetLifecycle() const override { return StorageLifecycle::Game; }
    void OnNewGameState() override { SetValue("houses", 1); }

    std::vector<std::string> _heard;
};

class PersistentStateTest : public Support::EngineTest {
protected:
    // Moving the clock is not enough here: the day check is called explicitly so that the new day
    // is noticed at once.
    void NextDay() {
        clocks.utcNow = clocks.utcNow.AddDays(1);
        TALMOEngine::Daily::Instance().CheckCurrentDay();
    }
    // Saves while the object still lives, then steps the engine after destroying it. Clearing the
    // cache makes the next Load read from storage. The tally pointer must not be used again until
    // it is assigned anew.
    void Unload() {
        Storage::SaveAll();
        tally->Owner().Destroy();
        Step();
        Storage::ClearStorageCache();
    }
    static Tally* Load() { return &Engine::Object::Create("Tally").Add<Tally>(); }

    Tally* tally = Load();
};

TEST_F(PersistentStateTest, OnlyARealChangeIsAnnounced) {
    // That is the first snapshot: the initial value itself raised nothing.
    EXPECT_THAT(tally->TakeHeard(), ElementsAre("houses 1>1", "any"));
    // Setting an equal value, or null for a key that is not there, changes nothing and stays
    // silent.
    tally->SetValue("houses", 1);
    tally->SetValue("absent", nullptr);
    EXPECT_THAT(tally->TakeHeard(), IsEmpty());

    tally->SetValue("houses", 2);
    // The same number in another integer type counts as a change, hence "2>2". Afterwards an int
    // read finds the wrong type and returns its default of -1, while a 64-bit read finds 2.
    tally->SetValue("houses", std::int64_t{2});
    EXPECT_THAT(tally->TakeHeard(), ElementsAre("houses 1>2", "any", "houses 2>2", "any"));
    EXPECT_EQ(tally->GetValue("houses", -1), -1);
    EXPECT_EQ(tally->GetValue<std::int64_t>("houses", -1), 2);
}

TEST_F(PersistentStateTest, ValuesAndFieldsSurviveAReloadWithTheMorningsCopies) {
    tally->SetValue("houses", 4);
    tally->visits = 7;
    Unload();
    tally = Load();
    EXPECT_EQ(tally->visits, 7);
    EXPECT_EQ(tally->GetValue("houses", 0), 4);
    // The morning's copy is still 1 although the current value is 4: reloading on the same day
    // must not take a new copy.
    EXPECT_EQ(tally->GetStartOfDayValue("houses", 0), 1);

    Unload();
    // The day turns while no tally is loaded, so the copy of 4 has to be made during the next
    // Load.
    NextDay();
    EXPECT_EQ(Load()->GetStartOfDayValue("houses", 0), 4);
}

TEST_F(PersistentStateTest, ANewDayCopiesEveryValueBeforeAnyoneHearsOfIt) {
    const Save::ListPtr streets = Save::NewList({"High"});
    tally->SetValue("streets", streets);
    tally->SetValue("shops", 3);
    tally->Persistent().Remove("houses");
    std::vector<int> shopsAtDawn;
    // Two values remain, so the event comes twice. Both calls must already see 3, whichever value
    // is announced first.
    tally->AnyValueChangedEvent += [&] { shopsAtDawn.push_back(tally->GetStartOfDayValue("shops", 0)); };

    NextDay();
    // The live list grows to two after the copy was taken. A copy that shared the list would
    // report two as well.
    streets->push_back("Low");
    EXPECT_THAT(shopsAtDawn, ElementsAre(3, 3));
    EXPECT_EQ(tally->GetStartOfDayValue<Save::ListPtr>("streets")->size(), 1u);
    EXPECT_TRUE(tally->GetStartOfDayValue("houses").IsNull());
}

TEST_F(PersistentStateTest, APlainSingletonKeepsTheSameRecord) {
    // This class loads its state in its own constructor. It marks no field, so "fields" stays
    // empty and the value set for a new game lands in "dictionary".
    struct Ledger final : TALMOEngine::StatefulSingleton<Ledger> {
        Ledger() { LoadState(); }
        std::string GetStorageKey() const override { return "Ledger"; }
        StorageLifecycle GetLifecycle() const override { return StorageLifecycle::Player; }
        void OnNewGameState() override { SetValue("owner", "Ada"); }
    };
    EXPECT_EQ(Ledger::Instance().GetValue("owner", ""), "Ada");
    const Save::DictionaryPtr record = Storage::Get(StorageLifecycle::Player)->GetDictionary("Ledger");
    EXPECT_THAT(*record->At("fields").As<Save::DictionaryPtr>(), IsEmpty());
    EXPECT_EQ(record->At("dictionary").As<Save::DictionaryPtr>()->At("owner"), "Ada");
}

} // namespace
