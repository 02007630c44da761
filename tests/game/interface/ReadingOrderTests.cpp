#include "engine/scene/Runtime.h"
#include "engine/ui/layout/Layout.h"
#include "framework/localization/Cultures.h"
#include "game/interface/kit/Containers.h"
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
    const Platform::Path& ContentFolder() const override { return DataFolder(); }
};

TEST(ReadingOrder, RowsAlignmentsAndPaddingsMirrorInArabic) {
    const Support::TemporaryFolder folder;
    Platform::Install<Platform::Device, Support::FakeDevice>(1);
    auto& files = Platform::Install<Platform::Files, OwnContent>(folder.Path());
    files.CreateFolder(folder.Path() / "Localization");
    files.Write(folder.Path() / "Localization/Cultures.xml",
                "<Cultures><Culture><Name>en-US</Name></Culture><Culture><Name>ar</Name></Culture></Cultures>");

    const auto leftEdges = [](const Node& row) {
        Engine::Object& object = Engine::Object::Create("Row");
        row.Holding(Gap(50), Gap(20))
            .Spacing(10)
            .Padding({.left = 30})
            .Align(Anchor::UpperLeft)
            .Size(400, 50)
            .Pin(Anchor::LowerLeft)
            .Furnish(object);
        Engine::UI::Layout::Flush();
        return std::pair(Engine::UI::RectOf(object.Child(0)).WorldRect().x,
                         Engine::UI::RectOf(object.Child(1)).WorldRect().x);
    };
    EXPECT_THAT(leftEdges(Row()), testing::Pair(30, 90));
    Localization::SetCurrentCulture(Localization::AvailableCultures().at(1));
    EXPECT_THAT(leftEdges(Row()), testing::Pair(320, 290));
    EXPECT_THAT(leftEdges(FixedRow()), testing::Pair(30, 90));
    Engine::Runtime::Get().Quit();
}

} // namespace
