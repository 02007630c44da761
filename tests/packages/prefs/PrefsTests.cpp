/*
 * Checks how preferences are stored, what unreadable values turn into, and when the editor's
 * controls write. Typed getters and setters share one store of integers and strings, so a test can
 * write a key as one type and read it as another. The preference objects add a default and a
 * drawing method on top.
 */
#include "packages/prefs/PlayerProjectPref.h"
#include "support/EngineTest.h"

namespace {

using namespace ProjectPrefsTool;
using namespace ProjectPrefsTool::PlayerProjectPrefs;
using Prefs = Support::EngineTest;

enum class Quality { Low, High = 4 };

TEST_F(Prefs, EachKindHasItsStoredForm) {
    SetBool("flag", true);
    // Too large for an int, so longs are kept as text.
    SetLong("long", -5'000'000'000);
    SetEnum("enum", Quality::High);
    SetDateTime("date", clocks.UtcNow());
    EXPECT_EQ(GetInt("flag"), 1);
    EXPECT_EQ(GetString("long"), "-5000000000");
    EXPECT_EQ(GetString("enum"), "High");
    EXPECT_EQ(GetDateTime("date").ToString(), clocks.UtcNow().ToString());
}

TEST_F(Prefs, WhatCannotBeReadGivesTheDefault) {
    // Thousands separators and a zero fraction are accepted, while 12.5 is no whole number and
    // gives the default.
    for (const auto& [text, number] : std::map<std::string, int>{{"1,000", 1000}, {"12.0", 12}, {"12.5", -1}}) {
        SetString("key", text);
        EXPECT_EQ(GetLong("key", -1), number);
    }
    // Names match in either case, and a number passes even without an enumerator of that value.
    for (const auto& [text, value] : std::map<std::string, int>{{"high", 4}, {"7", 7}, {"best", 0}}) {
        SetString("key", text);
        EXPECT_EQ(static_cast<int>(GetEnum("key", Quality::Low)), value);
    }
    // The key still holds "high", the last in the map's order. Text that is no number gives
    // DateTime::Min(), not the default, whereas a number out of range, as below, gives the default
    // and a log line.
    EXPECT_EQ(GetDateTime("key", DateTime::Max()), DateTime::Min());
    SetLong("key", DateTime::MaxTicks + 1);
    EXPECT_EQ(GetDateTime("key", DateTime::UnixEpoch()), DateTime::UnixEpoch());
    EXPECT_EQ(log.Count("Failed to parse key DateTime from binary"), 1);
    SetInt("key", -1);
    EXPECT_FALSE(GetBool("key", true));
}

// Plays a user who changes every control: it flips the box, types 2.5 and picks the next option.
struct Form final : IDebugForm {
    void Label(std::string_view, float) override {}
    bool CheckBox(std::string_view, bool isChecked) override { return !isChecked; }
    std::string TextField(std::string) override { return "2.5"; }
    int SelectionGrid(int selected, std::span<const std::string_view>) override { return selected + 1; }
};

TEST_F(Prefs, APreferenceIsWrittenOnlyWhenItChanges) {
    Form form;
    // "2.5" is no int, so the value stays 3 and nothing is written.
    PlayerProjectPrefInt count("count", 3);
    count.DrawEditorGUI(form, "Count");
    EXPECT_FALSE(HasKey("count"));

    PlayerProjectPrefFloat("speed", 1).DrawEditorGUI(form, "Speed");
    PlayerProjectPrefBool("flag", false).DrawEditorGUI(form, "Flag");
    // The grid works with positions: 0 + 1 picks the second name, High, although its value is 4.
    PlayerProjectPrefEnum<Quality>("quality", Quality::Low).DrawEditorGUI(form, "Quality");
    EXPECT_EQ(PlayerProjectPrefFloat("speed", 1).Value(), 2.5f);
    EXPECT_TRUE(GetBool("flag"));
    EXPECT_EQ(GetString("quality"), "High");
}

} // namespace
