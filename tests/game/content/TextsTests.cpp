// Holds every language to the English texts, and the English texts to the keys that the game asks for.

#include "SourceKeys.h"
#include "base/text/Text.h"
#include "engine/resources/Resources.h"
#include "framework/localization/Cultures.h"
#include "framework/localization/Translations.h"
#include "game/city/islands/IslandExtensions.h"
#include "game/content/SurfaceType.h"
#include "game/progression/tutorial/TutorialSteps.h"
#include "support/EngineTest.h"

#include <pugixml.hpp>

#include <regex>
#include <set>

namespace {

using namespace KVB::Translation;
using Localization::AvailableCultures;
using Localization::Culture;

/// The numbers of the arguments that a text fills in; "{{" and "}}" are braces.
std::set<int> Placeholders(std::string_view text) {
    // Collects the number after each single opening brace into a set, so order and repeats do not
    // matter: "{1} of {0}, {1}" gives 0 and 1. Reading stops at the first character that is no
    // digit, so "{0:n0}" counts as 0 too.
    std::set<int> numbers;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '{')
            continue;
        if (at + 1 < text.size() && text[at + 1] == '{') {
            // Steps over the second brace as well; otherwise "{{0}}" would be read as argument 0.
            ++at;
            continue;
        }
        int number = 0;
        std::size_t digit = at + 1;
        for (; digit < text.size() && std::isdigit(static_cast<unsigned char>(text[digit])); ++digit)
            number = number * 10 + (text[digit] - '0');
        // A brace with no digit behind it, as in "{name}" or at the very end of the text, counts
        // as -1, so that it still shows when two texts are compared.
        numbers.insert(digit > at + 1 ? number : -1);
    }
    return numbers;
}

// Counts matches that do not overlap, searching on from the end of each. The part must not be
// empty, or the search would find the same place for ever.
std::size_t CountOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

/// "quest.islands" for "quest.islands$12"; nothing for a key that is no exact count's form.
std::optional<std::string_view> PluralBase(std::string_view key) {
    const std::size_t dollar = key.rfind('$');
    if (dollar == key.npos || dollar + 1 == key.size())
        return std::nullopt;
    // One minus sign is stepped over, so "$-1" is an exact count like "$1", while "$n" is not. A
    // key ending in "$-" leaves an empty count, which all_of alone would accept.
    const std::string_view count = key.substr(dollar + 1 + (key[dollar + 1] == '-'));
    if (count.empty() ||
        !std::ranges::all_of(count, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return key.substr(0, dollar);
}

// The fallback language has to be in the list, since the result of the search is dereferenced at
// once. The reference points into that list, which lets a test tell English by its address.
const Culture& English() {
    return *std::ranges::find(AvailableCultures(), Localization::FallbackLanguageIdentifier, &Culture::Identifier);
}

class Texts : public Support::EngineTest {
protected:
    // A fixture is built anew for each test, so every test here starts in English.
    Texts() { Localization::SetCurrentCulture(English()); }

    const Translations english = Translations::Load(English().TextAssetName);

    // A counted text is asked for by its bare key, so "quest.islands" is also met by
    // "quest.islands$n".
    bool EnglishHas(std::string_view key) const { return english.Find(key) || english.Find(std::string(key) + "$n"); }
};

TEST_F(Texts, EveryLanguageSaysWhatEnglishSaysWithTheSamePlaceholders) {
    // These lower bounds stop the test from passing on a nearly empty list, where the loops below
    // would have little to compare.
    ASSERT_GE(AvailableCultures().size(), 5u);
    ASSERT_GT(english.All().size(), 400u);
    for (const Culture& culture : AvailableCultures()) {
        if (&culture == &English())
            continue;
        SCOPED_TRACE(culture.Identifier);
        const Translations language = Translations::Load(culture.TextAssetName);
        for (const auto& [key, text] : english.All()) {
            const std::string* translation = language.Find(key);
            if (!translation) {
                ADD_FAILURE() << "no text for " << key;
                continue;
            }
            // The form for an exact count may leave the count out, as "one crane" does.
            if (PluralBase(key))
                EXPECT_TRUE(std::ranges::includes(Placeholders(text), Placeholders(*translation)))
                    << key << " = " << *translation;
            else
                EXPECT_EQ(Placeholders(*translation), Placeholders(text)) << key << " = " << *translation;
            // The tag is cut off after the equals sign so that it matches whatever colour follows;
            // a translation must colour as many passages as English does.
            EXPECT_EQ(CountOf(*translation, "<color="), CountOf(text, "<color=")) << key << " = " << *translation;
        }
        // A language may count in more forms than English, but only where English counts.
        for (const auto& [key, text] : language.All()) {
            if (english.Find(key))
                continue;
            const auto base = PluralBase(key);
            // An extra form such as "quest.islands$3" is accepted if English has
            // "quest.islands$n", and is then measured against that general form. A key without an
            // exact count has no base and fails.
            const std::string* other = base ? english.Find(std::string(*base) + "$n") : nullptr;
            if (!other) {
                ADD_FAILURE() << key << " is not an English key";
                continue;
            }
            // Only a subset is required, because an extra form may leave the count out but must
            // not use an argument that English does not fill in.
            EXPECT_TRUE(std::ranges::includes(Placeholders(*other), Placeholders(text))) << key << " = " << text;
        }
    }
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

TEST_F(Texts, EnglishHasEveryKeyThatTheCodeAsksFor) {
    // Only the game shows texts; below it, a `Key` is as often a map's.
    const auto keys = Support::KeysAskedFor({SOURCE_DIR "/src/game", SOURCE_DIR "/src/app"});
    // Some that it must find, whether written out, kept in a table, handed on, or put together.
    for (const std::string_view key : {"ok", "shop.title", "island_unlock_instructions3", "rating_do_like_playing",
                                       "city_advisor_jobs_needed", "tutorial_start", "register_enter_name",
                                       "/option_music.+/", "/surfacetype_.+/", "/come_back_notification.+/"})
        EXPECT_TRUE(keys.contains(std::string(key))) << key;

    for (const auto& [key, file] : keys) {
        if (!key.starts_with('/')) {
            EXPECT_TRUE(EnglishHas(key)) << key << " in " << file;
            continue;
        }
        // Takes off the slash at either end: "/surfacetype_.+/" becomes "surfacetype_.+".
        const std::regex pattern(key.substr(1, key.size() - 2));
        // The pattern has to match a whole key, and one matching key is enough. The variants of
        // the surface types are checked one by one in the next test.
        EXPECT_TRUE(std::ranges::any_of(english.All(),
                                        [&](const auto& entry) { return std::regex_match(entry.first, pattern); }))
            << key << " in " << file;
    }
}

TEST_F(Texts, EnglishHasEveryKeyThatTheContentNames) {
    std::vector<std::string> keys;
    // Starts at 1, so the first name in the table needs no text.
    for (std::size_t surface = 1; surface < KVBEnums::SurfaceTypeNames.size(); ++surface)
        keys.push_back("surfacetype_" + Text::ToLowerAscii(KVBEnums::SurfaceTypeNames[surface]));
    for (const auto state : {KVBEnums::KVBTutorialState::BuildHouse, KVBEnums::KVBTutorialState::Road,
                             KVBEnums::KVBTutorialState::BuildCommercial, KVBEnums::KVBTutorialState::BuildCommunity})
        for (const std::string_view key : {TutorialStep::Of(state)->promptKey, TutorialStep::Of(state)->shopPromptKey})
            if (!key.empty())
                keys.emplace_back(key);

    pugi::xml_document quests;
    ASSERT_TRUE(quests.load_string(Engine::Resources::LoadText("quests.xml").value().c_str()));
    // Picks every property whose name begins with "title", at any depth, and takes its text
    // content as the key.
    for (const pugi::xpath_node& title : quests.select_nodes("//property[starts-with(@name, 'title')]"))
        keys.emplace_back(title.node().child_value());
    // Guards against a query that finds next to nothing, which would leave the loop below with
    // hardly a key to check.
    EXPECT_GT(keys.size(), 40u);
    for (const std::string& key : keys)
        EXPECT_TRUE(EnglishHas(key)) << key;

    for (const Island island : IslandExtensions::GetIslands())
        IslandExtensions::GetDisplayName(island).Translate();
}

} // namespace
