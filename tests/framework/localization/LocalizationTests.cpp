/*
 * Checks how translation files and the culture list are read, and how localized strings become
 * text. The fixture writes a small set of cultures and texts to a temporary folder that stands in
 * for the content folder, and tests switch between them with Speak. A localized string is built
 * first and gets its words in Translate, by the culture current at that moment, so one value can
 * be checked in several languages. Complaints count as results too: the captured log is compared
 * with the expected messages.
 */
#include "engine/scene/Object.h"
#include "framework/localization/Cultures.h"
#include "framework/localization/LocalizedText.h"
#include "framework/localization/Translations.h"
#include "platform/desktop/PosixFiles.h"
#include "support/EngineTest.h"

namespace {

using namespace Localization;
using Engine::UI::Anchor;
using testing::ElementsAre;
using testing::HasSubstr;

/// Takes the content from the data folder, where a test can write its own.
struct OwnContent final : Platform::PosixFiles {
    using PosixFiles::PosixFiles;
    const Platform::Path& ContentFolder() const override { return DataFolder(); }
};

class LocalizationTest : public testing::Test {
protected:
    // The members below are initialised before this body runs, so Write can already use the folder
    // and the files.
    LocalizationTest() {
        std::string list;
        for (const auto& [identifier, name] : {std::pair{"English", "en-US"},
                                               {"German", "de-DE"},
                                               {"Arabic", "ar"},
                                               {"Hebrew", "he"},
                                               {"Turkish", "tr_TR"}})
            list +=
                fmt::format("<Culture><Identifier>{0}</Identifier><Name>{1}</Name><TextAsset>{0}</TextAsset></Culture>",
                            identifier, name);
        Write("Localization/Cultures.xml", "<Cultures>" + list + "</Cultures>");
        // English is a folder with two files and German a single file, so both layouts of a text
        // asset are read. Arabic, Hebrew and Turkish get no texts here.
        Write("English/units.txt",
              "day_symbol={0}d\nhour_symbol={0}h\nminute_symbol={0}m\nsecond_symbol={0}s\npercentage={0}%");
        Write("English/town.txt", "hello=Hello\nbye=Bye\ncoin$1=coin\ncoin$n=coins\nsheep=sheep");
        // Lacks "bye" and the plurals of "coin" on purpose, so that a test can watch German fall
        // back to English.
        Write("German.txt", "hello=Hallo\nsheep$0=kein Schaf\nsheep$n=Schafe");
    }
    // Runs before the fixture's members are destroyed, so the runtime quits while the files, the
    // device and the log still exist.
    void TearDown() override { Engine::Runtime::Get().Quit(); }

    void Write(const std::string& name, std::string_view text) {
        files.CreateFolder((folder.Path() / name).parent_path());
        files.Write(folder.Path() / name, text);
    }
    static void Speak(std::string_view identifier) {
        // The result of the search is used unchecked, so the identifier must be in the list. It
        // hands over the list's own element, because SetCurrentCulture refuses a copy.
        SetCurrentCulture(*std::ranges::find(AvailableCultures(), identifier, &Culture::Identifier));
    }

    Support::TemporaryFolder folder;
    Platform::Files& files = Platform::Install<Platform::Files, OwnContent>(folder.Path());
    Support::FakeDevice& device = Platform::Install<Platform::Device, Support::FakeDevice>(1);
    Support::LogCapture log;
};

TEST_F(LocalizationTest, ReadsLinesAndReportsWhatIsWrong) {
    KVB::Translation::Translations texts;
    texts.Read(" a = b = c \r\n\nbroken\r=empty\nx=1\nx=a\\nb\\\\n\\q\\", "file");
    EXPECT_EQ(texts.All(),
              (OrderedMap<std::string, std::string>{{"a", "b = c"}, {"", "empty"}, {"x", "a\nb\\n\\q\\"}}));
    EXPECT_THAT(log.Take(), ElementsAre("TALMO Localization: No equals character found in translation (file at line 3)",
                                        "TALMO Localization: Duplicate translation found for 'x' (file at line 6)",
                                        "TALMO Localization: Found unknown escape sequence \\q (file at line 6)"));
}

TEST_F(LocalizationTest, ValuesFollowTheLanguageAndFallBackToEnglish) {
    // Built while no culture is current, which works because the keys are looked up in Translate.
    // The doubled brace stands for a single one.
    const LocalizedString greeting = Format("{1}, {0}{{", Key("bye"), Key("hello"));
    int changes = 0;
    CurrentCultureChangedEvent() += [&](const Culture&) { ++changes; };
    Speak("English");
    EXPECT_EQ(greeting.Translate(), "Hello, Bye{");
    Speak("German");
    // Choosing the current culture again raises no event, so three calls make two changes.
    Speak("German");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(greeting.Translate(), "Hallo, Bye{");
    // An exact count goes before the general form: 0 finds sheep$0, while 5 falls to sheep$n.
    // German has no "coin", so 1 takes coin$1 from English. A key that English lacks as well is
    // shown itself. The first message in the log below comes from "bye" in the greeting above.
    EXPECT_EQ(Concat(PluralKey("sheep", 0), PluralKey("sheep", 5), PluralKey("coin", 1), Key("lost")).Translate(),
              "kein SchafSchafecoinlost");
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("No translation found for 'bye'"),
                                        HasSubstr("No plural translation found for 'coin'"),
                                        HasSubstr("Not even English has a translation for lost")));

    EXPECT_THROW(Format("{1}", greeting).Translate(), FormatError);
    // Equal contents are not enough; the culture must be the element of the list itself.
    EXPECT_THROW(SetCurrentCulture(Culture(AvailableCultures().front())), ArgumentError);
    EXPECT_TRUE(IsNullOrEmpty(EmptyLocalizedString) && !IsNullOrEmpty(Literal("")));
    EXPECT_EQ(greeting.ToString(), "[FormatString=[Literal={1}, {0}{{],Args=[[KeyString=bye];[KeyString=hello]]]");
}

TEST_F(LocalizationTest, ABrokenCultureIsSkippedAndABrokenListLeavesEnglish) {
    // The other element, the unknown name, the missing name and the blank name are passed over one
    // by one, and the valid entry behind them still loads.
    Write("Localization/Cultures.xml", "<Cultures><Other></Other><Culture><Name>qqq</Name></Culture><Culture></Culture>"
                                       "<Culture><Name></Name></Culture><Culture><Name>de</Name></Culture></Cultures>");
    EXPECT_THAT(LoadCultures(), ElementsAre(testing::Field(&Culture::Names, ElementsAre("de"))));
    // With the wrong root element there is no list to read, so English stands in for it. The
    // mistake is logged, but not at the level of an exception.
    Write("Localization/Cultures.xml", "<Languages></Languages>");
    EXPECT_THAT(LoadCultures(), ElementsAre(testing::Field(&Culture::Identifier, "English")));
    EXPECT_EQ(log.Count("Unexpected document element: Languages"), 1);
    EXPECT_EQ(std::ranges::count(log.Lines(), Log::Level::Exception, &Support::LogCapture::Line::level), 0);
}

TEST_F(LocalizationTest, ChoosesTheBestCultureForTheDevice) {
    // A later preference that fits goes before an earlier one that shares just the language.
    // "de-AT" does not fit "de-DE", so "en" wins; beside "pt", which fits nothing, the shared "de"
    // is enough for German. When nothing is left to go by, the choice is English.
    const std::pair<std::vector<std::string>, const char*> cases[]{
        {{"de", "en"}, "German"}, {{"de-AT", "en"}, "English"}, {{"pt", "de_AT"}, "German"}, {{"", "pt"}, "English"}};
    for (const auto& [preferred, chosen] : cases)
        EXPECT_EQ(ChooseCulture(AvailableCultures(), preferred).Identifier, chosen);

    // Without a current culture the number takes its separators from the device language, and
    // asking for it does not make a culture current.
    device.language = "de";
    EXPECT_EQ(Integer(1234567).Translate(), "1.234.567") << "numbers work before any culture is current";
    EXPECT_EQ(CurrentCulture(), nullptr);
}

TEST_F(LocalizationTest, NumbersTimesAndCasesFollowTheCulture) {
    const DateTime evening(2027, 1, 4, 19, 5);
    // Halves go to the even neighbour, so 27.5 gives 28 but 26.5 gives 26. The flag of Float keeps
    // trailing zeros, and -1 digits means two. Percentage takes a float as a fraction and an
    // integer as the percent itself. A colour part of 0.5 is 127.5 of 255 and is cut to 7F.
    // Turkish has its own capital for i, and under Arabic the colour tags come out mirrored.
    const std::tuple<const char*, LocalizedString, const char*> cases[]{
        {"English", Integer(30000.0_m), "30,000"},
        {"English", Integer(27.5_m), "28"},
        {"English", Integer(26.5_m), "26"},
        {"English", Integer(-1234.5_m), "-1,234"},
        {"English", Integer(0.5001_m), "1"},
        {"English", Float(2.5f, 2, true), "2.50"},
        {"English", Float(1234.5, 2, false), "1234.5"},
        {"English", Float(2.0_m, 2, false), "2"},
        {"English", Float(2.0, -1, true), "2.00"},
        {"English", Percentage(0.125f, 1), "12.5%"},
        {"English", Percentage(50), "50%"},
        {"English", ShortDateTime(evening), "7:05\u00A0PM"},
        {"English", FirstCharToUpper(Literal("élan vital")), "Élan vital"},
        {"English", FirstCharToUpper(Concat()), ""},
        {"English", Colored(Literal("x"), {1, 0.5f, 0, 1}), "<color=#FF7F00>x</color>"},
        {"German", Float(-1234.5, 1, true), "-1.234,5"},
        {"German", ShortDateTime(evening), "19:05"},
        {"Turkish", ToUpper(Literal("iyi")), "İYİ"},
        {"Arabic", Integer(std::int64_t{1234}), "1,234"},
        {"Arabic", Colored(Literal(" x "), {1, 0.5f, 0, 1}), ">/color< x >color=#FF7F00<"},
    };
    for (const auto& [language, value, text] : cases) {
        Speak(language);
        EXPECT_EQ(value.Translate(), text) << value.ToString();
    }
}

TEST_F(LocalizationTest, DurationsShowTheirLeadingUnits) {
    Speak("English");
    // The columns are the short form, the form that keeps a zero unit, the one that drops it, and
    // the full one. With 2 days and 30 minutes the second shows "2d 0h", while the others stop at
    // "2d" and do not jump to the minutes. The full form adds seconds below hours: 920 seconds
    // past 3 hours are 15m 20s. Forms that drop zeros show nothing for an empty span.
    const std::pair<int, const char*> cases[]{
        {2 * 86400 + 5 * 3600 + 7, "2d|2d 5h|2d 5h|2d 5h"},
        {2 * 86400 + 1800, "2d|2d 0h|2d|2d"},
        {3 * 3600 + 920, "3h|3h 15m|3h 15m|3h 15m 20s"},
        {240, "4m|4m 0s|4m|4m"},
        {45, "45s| 45s| 45s| 45s"},
        {0, "0s| 0s||"},
        {-65, "-5s| -5s||"},
    };
    for (const auto& [seconds, texts] : cases) {
        // Qualified here and below, because Localization has a TimeSpan of its own.
        const auto span = ::TimeSpan::FromSeconds(seconds);
        EXPECT_EQ(Format("{0}|{1}|{2}|{3}", ShortTimeSpan(span), Localization::TimeSpan(span, false),
                         Localization::TimeSpan(span, true), FullTimeSpan(span, true))
                      .Translate(),
                  texts);
    }
}

TEST_F(LocalizationTest, ALabelMirrorsAndGetsTagsThatItCanRead) {
    Engine::Object& object = Engine::Object::Create("Label");
    auto& label = object.Add<Engine::UI::Label>("", Engine::UI::LabelStyle{.alignment = Anchor::UpperLeft});
    auto& text = object.Add<LocalizedText>("hello");
    // Nested in a second colour below, so the inner tag must close before the outer one.
    const LocalizedString inner = Concat(Literal("b "), Colored(Literal("c"), Color::White));
    text.SetToUpper(true);
    text.SetLocalizedString(Concat(Literal("لديك "), Colored(inner, Color::Black), Literal("!")));
    Engine::Runtime::Get().Update();

    for (const auto& [language, anchor] :
         {std::pair{"Arabic", Anchor::UpperRight}, {"Hebrew", Anchor::UpperRight}, {"English", Anchor::UpperLeft}}) {
        Speak(language);
        text.Apply();
        // One expected text serves every language in the loop: tags that Colored mirrors under
        // Arabic must reach the label in the form it can read, and upper case must change the
        // words and not the tags.
        EXPECT_EQ(label.Text(), "لديك <color=#000000>B <color=#FFFFFF>C</color></color>!") << language;
        // Both right-to-left languages move the anchor to the right. English comes last to show
        // that it returns to the left, so the anchor has to follow from the original style and not
        // from the one mirrored before.
        EXPECT_EQ(label.Alignment(), anchor);
        EXPECT_EQ(label.Style().direction == Engine::TextDirection::RightToLeft, IsCurrentCultureArabic());
    }
    text.SetLocalizedString(nullptr);
    EXPECT_EQ(label.Text(), "");
}

TEST_F(LocalizationTest, ALabelThatShowsItsTagsAsTheyStandKeepsThemAsTheyCame) {
    Engine::Object& object = Engine::Object::Create("Label");
    auto& label = object.Add<Engine::UI::Label>("", Engine::UI::LabelStyle{.readsTags = false});
    auto& text = object.Add<LocalizedText>("hello");
    // Holds mirrored and ordinary tags side by side, so turning either kind round would show in
    // the result.
    const std::string shown = "لديك >/color< b >color=#FF0000< <color=#00ff00>c</color>";
    text.SetLocalizedString(Literal(shown));
    for (const char* language : {"Arabic", "English"}) {
        Speak(language);
        // The round before ended in upper case, so this has to be reset first.
        text.SetToUpper(false);
        text.Apply();
        EXPECT_EQ(label.Text(), shown) << language;
        text.SetToUpper(true);
        text.Apply();
        // For this label tags are plain text, so upper case reaches into them too.
        EXPECT_EQ(label.Text(), "لديك >/COLOR< B >COLOR=#FF0000< <COLOR=#00FF00>C</COLOR>") << language;
    }
}

TEST(ShippedTexts, EveryCultureLoadsWithoutComplaint) {
    Support::HeadlessEngine engine;
    // Making each culture current in turn is what brings out complaints about its content; they
    // gather in the log and are checked once at the end.
    for (const Culture& culture : AvailableCultures())
        SetCurrentCulture(culture);
    // Looked up in the last culture of the list, where it must be found without a complaint.
    Key("percentage").Translate();
    EXPECT_THAT(engine.log.Take(), testing::IsEmpty());
}

} // namespace
