/*
 * Records the hooks that components receive in one shared list and compares their order with what
 * is expected. Probes can also run an action inside a chosen hook, which lets a test create,
 * destroy or move objects while the engine is in the middle of its own work. Most tests build some
 * objects, take the calls made so far to discard them, make a change, step a frame and take the
 * calls again. Others follow handles, scene memory and placement.
 */
#include "engine/scene/ComponentIndex.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "platform/Memory.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

// Empties the list as it returns it, so the next check sees later calls only.
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

struct IKnockListener {
    virtual void OnKnock(int times) = 0;
};

/// Notes its hooks, and runs an action in the one that it is given for.
class Probe : public Component, public IKnockListener {
public:
    explicit Probe(std::string hook = {}, Action action = {}) : _hook(std::move(hook)), _action(std::move(action)) {}

private:
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
    void OnKnock(int) override { Note("knock"); }

protected:
    // The call is noted before the action runs, so whatever the action triggers comes after it in
    // the list.
    void Note(const std::string& hook) {
        calls.push_back(Owner().Name() + ' ' + hook);
        if (hook == _hook)
            _action();
    }

private:
    std::string _hook;
    Action _action;
};

class Updater final : public Probe {
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
};

/// Listens to the pause, which the probe that it comes from does not.
class Pauser final : public Probe {
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};

class Listener final : public Component {
    void OnPause(bool paused) override {
        calls.push_back(Owner().Name() + (paused ? " hears pause" : " hears resume"));
    }
    void OnFocus(bool focused) override {
        calls.push_back(Owner().Name() + (focused ? " hears focus" : " hears blur"));
    }
};

using Life = Support::EngineTest;

TEST_F(Life, ASceneIsBuiltWholeThenCreatedThenStarted) {
    std::size_t foundByFirst = 0;
    Scenes::Register("Town", [&](Scene& scene) {
        // Runs in the first creation hook and already finds both components, the derived one
        // included: the scene is complete before any hook runs.
        scene.AddObject("a").Add<Probe>("create", [&] { foundByFirst = FindAll<Probe>().size(); });
        scene.AddObject("b").Add<Updater>();
    });
    // A template's own object can be asked for its components but gets no hooks, so nothing of it
    // appears in the calls below.
    const Template unused("template", [](Object& object) { object.Add<Probe>(); });
    ASSERT_TRUE(unused.Get<Probe>());

    const auto load = Scenes::Load("Town");
    EXPECT_FALSE(load->IsDone());
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(foundByFirst, 2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "b create", "a start", "b start", "b update", "b late"));
}

TEST_F(Life, CreationInsideCreationRunsAtOnce) {
    const Template inner("inner", [](Object& object) { object.Add<Probe>(); });
    const Template outer("outer", [&](Object& object) {
        // The action runs after the builder has returned, so it carries its own handle to the
        // object.
        object.Add<Probe>("create", [&, self = Handle(object)] {
            inner.Instantiate(self.Get());
            self->Add<Probe>();
        });
        object.AddChild("child").Add<Probe>();
    });
    EXPECT_TRUE(outer.Instantiate().Source() == outer);
    // The second "outer create" belongs to the probe added within the first one's hook. Both
    // nested creations finish before the child gets its turn.
    EXPECT_THAT(TakeCalls(), ElementsAre("outer create", "inner create", "outer create", "child create"));
}

TEST_F(Life, AnInactiveObjectIsCreatedOnActivationAndADisabledComponentNeverUpdates) {
    Object& object = Build("o", nullptr, [](Object& built) {
        built.SetActive(false);
        // Two barriers at once: being inactive holds back creation, while being disabled holds
        // back the start and the updates but not creation.
        built.Add<Updater>().SetEnabled(false);
    });
    Step();
    EXPECT_THAT(TakeCalls(), IsEmpty());
    object.SetActive(true);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("o create"));

    // Toggling within one frame ends enabled, and must not bring a second start or update.
    for (const bool enabled : {true, false, true})
        object.Require<Updater>().SetEnabled(enabled);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("o start", "o update", "o late"));
}

TEST_F(Life, DestructionWaitsForTheFrameEndAndTakesTheChildren) {
    const Handle parent = Object::Create("parent");
    const Handle child = parent->AddChild("child").Add<Probe>();
    bool couldReachChild = false;
    // Notes whether the parent can still use its child in its own destruction hook, although the
    // child was marked for destruction first.
    parent->Add<Probe>("destroy", [&] { couldReachChild = static_cast<bool>(child); });
    TakeCalls();

    child->Owner().Destroy();
    parent->Destroy();
    // Destroying only marks the objects; handles stay valid until the frame ends.
    EXPECT_TRUE(parent && child);
    Step();
    EXPECT_TRUE(couldReachChild);
    EXPECT_TRUE(parent.IsDestroyed() && child.IsDestroyed());
    // The child is marked twice, by itself and through its parent, yet its hook runs once. Which
    // of the two objects comes first is left open.
    EXPECT_THAT(TakeCalls(), testing::UnorderedElementsAre("parent destroy", "child destroy"));
    EXPECT_THAT(FindAll<Probe>(Inactive::Include), IsEmpty());
}

TEST_F(Life, AChildThatItsDyingParentHandsOnLivesOn) {
    Object& parent = Object::Create("parent");
    const Handle child = parent.AddChild("child").Add<Updater>();
    // The children are gathered after the parent's hook has run, so one moved away in it is
    // spared.
    parent.Add<Probe>("destroy", [&] { child->Owner().SetParent(nullptr); });
    Step();
    parent.Destroy();
    Step();
    EXPECT_THAT(TakeCalls(), testing::Not(testing::Contains("child destroy")));

    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("child update", "child late"));
}

TEST_F(Life, AHookThatThrowsEndsOnlyItself) {
    Object::Create("a").Add<Probe>("start", [] { throw Error("broken"); });
    Object::Create("b").Add<Probe>();
    Step();
    EXPECT_THAT(calls, testing::Contains("b start"));
    EXPECT_THAT(log.Take(), ElementsAre("Error: broken"));
}

TEST_F(Life, ABroadcastGoesParentFirstOverTheActiveObjectsOfThatMoment) {
    Object& root = Object::Create("root");
    // The new child is created during the broadcast and gets its creation hook at once, but no
    // knock: the receivers are settled before the first is called.
    root.Add<Probe>("knock", [&] { root.AddChild("late").Add<Probe>(); });
    root.AddChild("awake").Add<Probe>();
    root.AddChild("asleep").Add<Probe>().Owner().SetActive(false);
    TakeCalls();
    root.Broadcast(&IKnockListener::OnKnock, 2);
    EXPECT_THAT(TakeCalls(), ElementsAre("root knock", "late create", "awake knock"));
}

TEST_F(Life, PauseAndFocusReachEveryListenerByAgeWhateverCameBefore) {
    Object& root = Object::Create("root");
    root.Add<Probe>();
    root.AddChild("first").Add<Pauser>();
    root.AddChild("second").Add<Listener>();
    root.AddChild("asleep").Add<Listener>().Owner().SetActive(false);
    TakeCalls();
    Runtime::Get().SendPause(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("first pause", "second hears pause"));

    // Made after the first pause: a listener of a class already heard, one of a new class, and a class that ignores it.
    root.AddChild("third").Add<Pauser>();
    class LateListener final : public Component {
        void OnPause(bool) override { calls.push_back(Owner().Name() + " late"); }
    };
    root.AddChild("fourth").Add<LateListener>();
    root.AddChild("fifth").Add<Probe>();
    root.FindChild("asleep")->SetActive(true);
    TakeCalls();
    Runtime::Get().SendPause(false);
    // "asleep" comes before "third" although it was activated later, because age counts from when
    // a listener was made. The plain probes are passed over.
    EXPECT_THAT(TakeCalls(), ElementsAre("first resume", "second hears resume", "asleep hears resume", "third resume",
                                         "fourth late"));
    Runtime::Get().SendFocus(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("second hears focus", "asleep hears focus"));
}

TEST_F(Life, OnlyKeptObjectsSurviveTheirSceneAndEveryQuitPrecedesAnyDestruction) {
    Scenes::Register("Town", [](Scene& scene) {
        scene.AddObject("goes").Add<Probe>();
        for (const char* name : {"first", "second"}) {
            Object& object = scene.AddObject(name);
            // Keeping is asked for in the creation hook, when the object already belongs to the
            // scene, and still takes it out of the unloading.
            object.Add<Probe>("create", [&] { object.KeepAcrossScenes(); });
        }
    });
    Scenes::Load("Town");
    Step();
    TakeCalls();
    Scenes::Unload("Town");
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("goes destroy"));
    Application::Shutdown();
    // Both quit hooks come before the first destruction, so a quitting object can still reach the
    // others.
    EXPECT_THAT(TakeCalls(), ElementsAre("first quit", "second quit", "first destroy", "second destroy"));
}

TEST_F(Life, AnUnloadedScenesObjectsGoAtOnceAndTheirMemoryOverTheNextFrames) {
    constexpr int Objects = 20'000;
    Scenes::Register("Town", [](Scene& scene) {
        // The long name needs its own block of memory besides those of the object and the
        // component, which is why more than three blocks for each house are expected below.
        for (int i = 0; i < Objects; ++i)
            scene.AddObject(fmt::format("house with a name too long to be kept in place {}", i)).Add<Probe>();
    });
    Scenes::Load("Town");
    Step();
    const Handle<Probe> probe = FindAll<Probe>().back();
    const Handle<Object> house = probe->Owner();
    TakeCalls();

    static int pagesGivenBack = 0;
    Platform::SetFreePagesGiver([] { ++pagesGivenBack; });
    Scenes::Unload("Town");
    Step();
    EXPECT_TRUE(house.IsDestroyed() && probe.IsDestroyed());
    EXPECT_THAT(FindAll<Probe>(Inactive::Include), IsEmpty());
    EXPECT_EQ(TakeCalls().size(), Objects) << "every destruction hook ran";
    // Counting starts after the frame that unloaded the scene. The limit of 100 entries stops the
    // loop if the blocks never run out.
    std::vector<std::size_t> held{Platform::HeldBlockCount()};
    while (held.back() > 0 && held.size() < 100) {
        Step();
        held.push_back(Platform::HeldBlockCount());
    }
    EXPECT_GT(held.front(), 3 * static_cast<std::size_t>(Objects));
    // A frame gives back a full share, or what is left if that is less.
    for (std::size_t frame = 1; frame < held.size(); ++frame)
        EXPECT_EQ(held[frame - 1] - held[frame], std::min(held[frame - 1], Scenes::BlocksReleasedPerFrame));
    EXPECT_EQ(held.back(), 0u);
    EXPECT_EQ(pagesGivenBack, 1) << "with the last of them";
    Platform::SetFreePagesGiver(nullptr);

    Scenes::Load("Town");
    Step();
    Scenes::Unload("Town");
    // Loading before the next step puts the unloading and the new scene in one frame. None of the
    // old blocks may still be held once the new scene stands.
    Scenes::Load("Town");
    Step();
    EXPECT_EQ(Platform::HeldBlockCount(), 0u) << "a scene is built where the last one was";
    Scenes::Unload("Town");
    Step();
    EXPECT_GT(Platform::HeldBlockCount(), 0u);
    // Shutdown doesn't spread the release over frames, as none will follow.
    Application::Shutdown();
    EXPECT_EQ(Platform::HeldBlockCount(), 0u) << "all goes back at the end";
}

TEST_F(Life, PlacementFollowsTheParentAndCanBeKeptAcrossAChangeOfParent) {
    Object& parent = Object::Create("parent");
    Object& child = parent.AddChild("child");
    child.SetLocalPosition({10, 5, 1});
    EXPECT_EQ(child.Position(), Vector3(10, 5, 1));
    parent.SetLocalScale({-2, 2});
    parent.SetLocalPosition({100, 0, 3});
    // The local position is scaled, then moved: 100 - 2 * 10 = 80, 2 * 5 = 10, and the depth 3 + 1
    // = 4.
    EXPECT_EQ(child.Position(), Vector3(80, 10, 4));

    // With true the world placement is kept, so the child takes over the parent's scale and offset
    // as its own local values.
    child.SetParent(nullptr, true);
    EXPECT_EQ(child.Position(), Vector3(80, 10, 4));
    EXPECT_EQ(child.LocalScale(), Vector2(-2, 2));
    // An object can't become a child of its own descendant, which would close a loop.
    EXPECT_THROW(child.SetParent(&child.AddChild("grandchild")), ArgumentError);
}

} // namespace
