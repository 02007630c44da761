/*
 * Runs popup requests through a small screen stack of one HUD and three popups, and checks which
 * popups are open, in what order, and when close callbacks fire. Stack() asks for a popup at once
 * and Queue() lets it wait its turn. Closing takes one second of frames unless a test asks for an
 * immediate end, so Pass() decides which closes have finished. Most expectations are strings from
 * Showing(), where "ca*" means that c lies behind a and a is current.
 */
#include "framework/tweening/ObjectTracks.h"
#include "framework/tweening/Tweener.h"
#include "game/interface/popups/PopupBaseState.h"
#include "game/interface/popups/PopupManager.h"
#include "game/interface/popups/ScreenStack.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "support/EngineTest.h"

using Engine::Object;
using testing::ElementsAre;

namespace {

struct Hud final : State {
    bool IsHUDState() const override { return true; }
    void Leave(State*) override {}
};

struct HudView final : GUIView {
    void Build() {}
};

/// Notes whether another popup lies over its own.
struct CoverNote final : Engine::Component, ICoveredPopupListener {
    void OnPopupCovered(bool isCovered) override { covered = isCovered; }
    bool covered = false;
};

struct AnimatedView final : PopupBaseView {
    void Build() override {
        Owner().Add<CoverNote>();
        auto& tweener = Owner().Add<Tweening::Tweener>();
        // One second of animation is what keeps a plain ClosePopup pending until frames have run,
        // and the tests time their overlaps against it.
        tweener.AddTrack<Tweening::TransformScaleXTweenerTrack>(Owner(), 0, 1, Tweening::TrackTiming{.duration = 1});
        SetTweener(tweener);
    }
};

struct Request final : PopupRequest {
    Request(const std::type_info& type, bool enqueue) : PopupRequest(type, enqueue) {}
    // A request without a check counts as valid.
    bool IsValid() const override { return !isValid || isValid(); }

    Delegate<bool()> isValid;
    Action onOpen;
};

struct Popup : PopupBaseState {
    void OpenPopup(const PopupRequest& request) override {
        ++openings;
        // The callback runs inside the opening itself, which lets a test stack or close popups in
        // the middle of it. Other request types would make the cast throw.
        dynamic_cast<const Request&>(request).onOpen();
    }
    int openings = 0;
};
// Requests find their popup by type, so three separate types are needed even though they behave
// alike.
struct A final : Popup {};
struct B final : Popup {};
struct C final : Popup {};

class PopupManagerTest : public Support::EngineTest {
protected:
    PopupManagerTest() {
        KVBAudioManager::AddTo(Object::Create("Audio"));
        RunFrame();
    }

    static void Stack(const Popup& popup, Action onOpen = {}) {
        // Popup is polymorphic, so typeid gives the type of the object passed, such as A, and not
        // Popup.
        Request request(typeid(popup), false);
        request.onOpen = std::move(onOpen);
        PopupManager::Instance()->RequestPopup(request);
    }
    static void Queue(const Popup& popup, Delegate<bool()> isValid = {}) {
        Request request(typeid(popup), true);
        request.isValid = std::move(isValid);
        PopupManager::Instance()->RequestPopup(request);
    }
    /// A callback that notes what is on screen when it runs.
    Action Note() {
        return [this] { notes.push_back(Showing()); };
    }
    // Steps of a quarter second are exact in binary, so Pass(1) runs four frames without drift. A
    // time between steps is rounded up: 0.6 runs three.
    void Pass(double seconds) {
        for (; seconds > 0; seconds -= 0.25)
            RunFrame(0.25);
    }

    /// The open popups from back to front, with the current one marked.
    std::string Showing() const {
        std::string names;
        int count = 0;
        for (const Object& root : screens.Fsm().Owner().Children()) {
            if (const auto* popup = root.GetInChildren<Popup>(); popup && popup->View().IsOpen()) {
                names += root.Name() + (popup == screens.Fsm().CurrentState() ? "*" : "");
                ++count;
            }
        }
        // Each look at the screen also checks the shared popup count against the popups found
        // open.
        EXPECT_EQ(PopupBaseView::PopupCount(), count);
        return screens.Fsm().CurrentState() == &hud ? "hud*" + names : names;
    }

    /// The popups that know themselves covered, from back to front.
    std::string Covered() const {
        std::string names;
        for (const Object& root : screens.Fsm().Owner().Children())
            if (const auto* note = root.GetInChildren<CoverNote>(Engine::Inactive::Include); note && note->covered)
                names += root.Name();
        return names;
    }

    // The order of these members matters: the stack is built on the canvas, and the screens are
    // then added to the stack.
    Object& canvas = Object::Create("Canvas");
    ScreenStack screens{canvas};
    Hud& hud = screens.Add<Hud, HudView>("hud");
    A& a = screens.Add<A, AnimatedView>("a");
    B& b = screens.Add<B, AnimatedView>("b");
    C& c = screens.Add<C, AnimatedView>("c");
    std::vector<std::string> notes;
};

TEST_F(PopupManagerTest, TheQueueGivesOutOneValidRequestForEachReturnToTheHud) {
    bool isStillWanted = true;
    Queue(a);
    Queue(b, [&] { return isStillWanted; });
    Queue(a);
    Queue(b);
    Queue(c);
    // Changed after queueing, so b's first request is skipped only if validity is asked when its
    // turn comes.
    isStillWanted = false;
    EXPECT_EQ(Showing(), "a*");

    a.ClosePopup(Note());
    // Three quarters of the close leave the callback waiting. The last quarter ends it, and the
    // next valid request reopens a before the callback looks, hence the first note "a*".
    Pass(0.75);
    EXPECT_TRUE(notes.empty());
    Pass(0.25);
    EXPECT_EQ(a.openings, 2);

    // Takes out the second b, which has no check of its own, so c is next.
    PopupManager::Instance()->RemovePopupRequests<B>();
    a.ClosePopup(Note(), false);
    c.ClosePopup(Note(), true, true);
    EXPECT_THAT(notes, ElementsAre("a*", "c*", "hud*"));
    EXPECT_EQ(b.openings, 0);
}

TEST_F(PopupManagerTest, PopupsStackInFrontAndUnwindInOrder) {
    Stack(c, [&] { Stack(a); });
    Stack(a);
    Queue(b);
    EXPECT_EQ(Showing(), "ca*");
    EXPECT_EQ(a.openings, 1) << "a request for the current popup is dropped";

    a.ClosePopup(Note());
    // A second close during the first adds no callback. Uncovering c does not count as an opening,
    // and b stays queued because the HUD was not reached.
    a.ClosePopup(Note());
    Pass(1);
    EXPECT_THAT(notes, ElementsAre("c*"));
    EXPECT_EQ(c.openings, 1);
}

TEST_F(PopupManagerTest, APopupIsToldWhileAnotherLiesOverIt) {
    Stack(a);
    Stack(b);
    Stack(c);
    EXPECT_EQ(Covered(), "ab");
    c.ClosePopup({}, false);
    EXPECT_EQ(Covered(), "a");

    // One that closes while covered is whole when it next opens.
    a.ClosePopup({}, true, true);
    b.ClosePopup({}, false);
    Stack(a);
    EXPECT_EQ(Showing(), "a*");
    EXPECT_EQ(Covered(), "");
}

TEST_F(PopupManagerTest, ARequestForThePopupBelowClearsTheOneOnTop) {
    Stack(a);
    Stack(b);
    b.ClosePopup(Note());
    Stack(a);
    EXPECT_EQ(Showing(), "a*");
    EXPECT_EQ(a.openings, 2);

    // The close that was cut short still calls back, and leaves the popup's next opening alone.
    Stack(b);
    // Twice the length of the animation, so a leftover close would have shut b by now.
    Pass(2);
    EXPECT_THAT(notes, ElementsAre("ab*"));
}

TEST_F(PopupManagerTest, PopupsOpenedOverAClosingOneNeverReturnToIt) {
    Stack(a);
    a.ClosePopup(Note());
    Stack(b);
    Stack(c);
    // Ends a's close beneath the others, so b later gives way to the HUD and not to a.
    Pass(1);
    c.ClosePopup(Note(), false);
    b.ClosePopup(Note(), false);
    EXPECT_THAT(notes, ElementsAre("bc*", "b*", "hud*"));
}

TEST_F(PopupManagerTest, OverlappingClosesEndAtTheHud) {
    Stack(a);
    a.ClosePopup(Note());
    Pass(0.5);
    Stack(b);
    b.ClosePopup(Note());
    // The close of a has half a second left and that of b a full one, so a's callback still sees b
    // open and current.
    Pass(1);
    EXPECT_THAT(notes, ElementsAre("b*", "hud*"));
}

TEST_F(PopupManagerTest, APopupMayCloseWhileCoveredOrWhileOpening) {
    Stack(a);
    Stack(b);
    a.ClosePopup(Note(), true, true);
    // c closes before its opening has returned, which uncovers b again and gives the second "b*".
    Stack(c, [&] { c.ClosePopup(Note(), false); });
    b.ClosePopup(Note(), false);
    EXPECT_THAT(notes, ElementsAre("b*", "b*", "hud*"));
}

TEST_F(PopupManagerTest, ClosingEverythingEndsAPendingCloseWithOneCallback) {
    Stack(a);
    Stack(b);
    Queue(c);
    b.ClosePopup(Note());
    // The pending callback runs once, with b gone and a still open. The queued c does not open
    // when the HUD is reached.
    PopupManager::Instance()->CloseRecursive(true);
    EXPECT_EQ(Showing(), "hud*");

    Stack(b);
    Pass(2);
    EXPECT_EQ(Showing(), "b*");
    // Full width shows that the cut-off close left nothing behind in b's new opening.
    EXPECT_EQ(b.View().Owner().LocalScale().x, 1);
    EXPECT_THAT(notes, ElementsAre("a*"));
}

TEST_F(PopupManagerTest, ARequestForAnUnknownPopupOpensNothing) {
    // The base type was never added as a screen, so the lookup fails and the HUD stays current.
    PopupManager::Instance()->RequestPopup(Request(typeid(Popup), false));
    EXPECT_THAT(log.Take(), ElementsAre("Requested state Popup does not exist.", "Cannot switch to a null state.",
                                        "State change unsuccessfull! PopupManager may have become corrupted"));
    EXPECT_EQ(Showing(), "hud*");
}

TEST_F(PopupManagerTest, TheCountGoesWithTheScene) {
    Stack(a);
    Stack(b);
    canvas.Destroy();
    RunFrame();
    // The count belongs to the class and not to an object, so it has to be brought back down when
    // open popups are destroyed unclosed.
    EXPECT_EQ(PopupBaseView::PopupCount(), 0);
}

} // namespace
