/*
 * Runs a content manager over four tabs that share one page, and checks the exact order in which
 * the page is opened and closed. The page is told its tab's number at setup and writes it into a
 * list with every call, so the list shows which tab was meant.
 */
#include "game/interface/kit/Kit.h"
#include "game/interface/popups/ContentManager.h"
#include "game/interface/widgets/TabView.h"
#include "support/EngineTest.h"

using Engine::Object;
using testing::ElementsAre;

namespace {

struct TabParam final : ContentParam {
    explicit TabParam(int index) : index(index) {}
    int index;
};

struct Page final : BaseContent {
    explicit Page(std::vector<std::string>& calls) : calls(calls) {}
    void OnSetup(const ContentParams& params) override { index = params.GetParam<TabParam>()->index; }
    void OnContentOpened() override { calls.push_back(fmt::format("open {}", index)); }
    void OnContentClosed() override { calls.push_back(fmt::format("close {}", index)); }

    std::vector<std::string>& calls;
    int index = -1;
};

using ContentManagerTest = Support::EngineTest;

TEST_F(ContentManagerTest, ShowsOnePageAtATimeAndSkipsHiddenTabsButTheLast) {
    Object& popup = Object::Create("Popup");
    const Kit::Node tab = Kit::Tab({}, "icons/cash");
    auto& tabs = Kit::Tabs({tab, tab, tab, tab}).AddTo(popup).Require<KVB::TabView>();
    std::vector<std::string> calls;
    Page& page = popup.AddChild("Page").Add<Page>(calls);
    ContentManager pages(
        tabs, popup.Add<PopupBaseView>(), [&](int) { return &page; },
        [](int index) { return ContentParams{std::make_shared<TabParam>(index)}; });

    EXPECT_EQ(pages.OpenContent(0), &page);
    // Asking for the open tab again must do nothing: the list holds a single "open 0".
    pages.OpenContent(0);
    pages.SetTabActive(1, false);
    pages.SetTabActive(3, false);
    // Tab 1 is hidden, so the request moves on to 2. Tab 3 is hidden too, but no tab follows it,
    // so it opens all the same.
    pages.OpenContent(1);
    EXPECT_EQ(tabs.ActiveTabIndex(), 2);
    pages.OpenContent(3);
    pages.Clean();
    // After the cleaning the manager no longer listens to the tabs, so this switch must add no
    // "open 0" to the list.
    tabs.SetActiveTabIndex(0);
    EXPECT_THAT(calls, ElementsAre("open 0", "close 0", "open 2", "close 2", "open 3", "close 3"));
    EXPECT_FALSE(page.Owner().IsActive());
}

} // namespace
