/*
 * Measures where laid-out items land under an English and then an Arabic culture, to show that
 * rows and sideways grids mirror. Each test writes its own culture list to a temporary folder,
 * installs services that read from it, lays out once per culture and compares world positions. The
 * services must be in place before the first layout, and the runtime is quit while the folder
 * still exists.
 */
#include "engine/scene/Runtime.h"
#include "engine/ui/layout/Layout.h"
#include "framework/localization/Cultures.h"
#include "game/interface/kit/Containers.h"
#include "game/interface/layout/RecyclerGridLayoutGroup.h"
#include "platform/Services.h"
#include "platform/desktop/PosixFiles.h"
#include "support/FakeDevice.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

using namespace Kit;

/// Content of the test's own, since the game need not ship a language that is written from the right.
class OwnContent final : public Platform::PosixFiles {
public:
    using PosixFiles::PosixFiles;
    // Content is read from the data folder, so the culture list written by the test is the one
    // found.
    const Platform::Path& ContentFolder() const override { return DataFolder(); }
};

/// English first, then Arabic.
void InstallTwoLanguages(const Support::TemporaryFolder& folder) {
    Platform::Install<Platform::Device, Support::FakeDevice>(1);
    auto& files = Platform::Install<Platform::Files, OwnContent>(folder.Path());
    files.CreateFolder(folder.Path() / "Localization");
    // The order in this list is what makes AvailableCultures().at(1) Arabic in the tests.
    files.Write(folder.Path() / "Localization/Cultures.xml",
                "<Cultures><Culture><Name>en-US</Name></Culture><Culture><Name>ar</Name></Culture></Cultures>");
}

TEST(ReadingOrder, RowsAlignmentsAndPaddingsMirrorInArabic) {
    const Support::TemporaryFolder folder;
    InstallTwoLanguages(folder);

    const auto leftEdges = [](const Node& row) {
        Engine::Object& object = Engine::Object::Create("Row");
        row.Holding(Gap(50), Gap(20))
            .Spacing(10)
            .Padding({.left = 30})
            .Align(Anchor::UpperLeft)
            .Size(400, 50)
            .Pin(Anchor::LowerLeft)
            .Furnish(object);
        // Positions are read only after the pending layout has been carried out.
        Engine::UI::Layout::Flush();
        return std::pair(Engine::UI::RectOf(object.Child(0)).WorldRect().x,
                         Engine::UI::RectOf(object.Child(1)).WorldRect().x);
    };
    // The padding puts the first gap at 30, and the second follows at 30 + 50 + 10 = 90.
    EXPECT_THAT(leftEdges(Row()), testing::Pair(30, 90));
    Localization::SetCurrentCulture(Localization::AvailableCultures().at(1));
    // The padding now counts from the right edge: 400 - 30 - 50 = 320 for the first gap, then 320
    // - 10 - 20 = 290 for the second.
    EXPECT_THAT(leftEdges(Row()), testing::Pair(320, 290));
    // A fixed row keeps its left-to-right places although the culture is still Arabic.
    EXPECT_THAT(leftEdges(FixedRow()), testing::Pair(30, 90));
    Engine::Runtime::Get().Quit();
}

TEST(ReadingOrder, ASidewaysRecyclerGridBeginsAtTheRightInArabic) {
    const Support::TemporaryFolder folder;
    InstallTwoLanguages(folder);
    const Engine::Template cell{"Cell", [](Engine::Object& object) { Engine::UI::RectOf(object); }};

    // From the first item to the second, and how far the list has scrolled from its start after a push.
    const auto layout = [&cell] {
        Engine::Object& root = Engine::UI::AddRect(Engine::Object::Create("Viewport"), "Content");
        // The pool sits beside the content and not in it, so the content's children 0 and 1 are
        // the first two items.
        auto& pool = root.Parent()->AddChild("Pool").Add<KVB::ObjectPool>(cell, 4);
        const KVB::GridShape shape{{100, 100}, {10, 10}, KVB::GridConstraint::FixedRowCount, 1};
        auto& grid = root.Add<KVB::RecyclerGridLayoutGroup>(shape, Engine::UI::Axis::Y, 4, pool);
        grid.Init(4, [](Engine::Object&, int) { return true; });
        Engine::UI::Layout::Flush();
        const float step =
            Engine::UI::RectOf(root.Child(1)).WorldRect().x - Engine::UI::RectOf(root.Child(0)).WorldRect().x;
        // Noted before scrolling, so the result is a pure shift and does not depend on where the
        // content starts.
        const float edge = Engine::UI::RectOf(root).WorldRect().x;
        grid.SetPosition(50);
        return std::pair(step, Engine::UI::RectOf(root).WorldRect().x - edge);
    };
    // One cell and one gap make 100 + 10 = 110, and scrolling by 50 moves the content 50 to the
    // left.
    EXPECT_THAT(layout(), testing::Pair(110, -50));
    Localization::SetCurrentCulture(Localization::AvailableCultures().at(1));
    // Both signs flip: the second item lies to the left of the first, and scrolling moves the
    // content right.
    EXPECT_THAT(layout(), testing::Pair(-110, 50));
    Engine::Runtime::Get().Quit();
}

} // namespace
