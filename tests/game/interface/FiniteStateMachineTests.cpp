/*
 * Checks the order in which a state machine closes views, leaves one state and enters the next,
 * and how it answers a switch it cannot make. Recording views and states append a line to the
 * shared list calls as their hooks run, and the tests compare that list with an expected sequence.
 * The fixture gives the machine two states; Start() runs it into the first and then empties the
 * list, so that a test sees just what its own switch causes.
 */
#include "framework/events/GameEvents.h"
#include "framework/events/TovikShouldCloseEvent.h"
#include "game/interface/states/FiniteStateMachine.h"
#include "support/EngineTest.h"

using Engine::Object;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

// A null state reads as "none", as when the start state is entered and there is no old one.
std::string NameOf(const State* state) {
    return state ? state->Owner().Name() : "none";
}

struct RecordingView final : GUIView {
    void OnCreate() override { calls.push_back("create " + Owner().Name()); }
    void Close() override {
        calls.push_back("close " + Owner().Name());
        GUIView::Close();
    }
};

struct RecordingState : State {
    void Enter(State* oldState) override {
        // Noting the machine's current state shows when it changes: it is already the new state in
        // Enter, but still the old one in Leave.
        calls.push_back(fmt::format("enter {} from {}", NameOf(Fsm().CurrentState()), NameOf(oldState)));
        State::Enter(oldState);
    }
    void Leave(State* newState) override {
        calls.push_back(fmt::format("leave {} for {}", NameOf(Fsm().CurrentState()), NameOf(newState)));
        State::Leave(newState);
    }
    void OnUpdateInState() override { calls.push_back("update " + NameOf(this)); }
};

struct Home final : RecordingState {};
struct Shop final : RecordingState {};
struct Unknown final : RecordingState {};
namespace Other {
struct Shop final : RecordingState {};
} // namespace Other

class FiniteStateMachineTest : public Support::EngineTest {
protected:
    template <class T>
    T& AddState(const std::string& name) {
        Object& view = Object::Create(name + " view");
        view.SetActive(false);
        T& state = Object::Create(name).Add<T>();
        state.SetView(view.Add<RecordingView>());
        fsm.AddState(state);
        return state;
    }
    void Start() {
        fsm.SetStartState(home);
        RunFrame();
        calls.clear();
    }

    // Must stay above the states: members are initialised in order of declaration, and AddState()
    // uses fsm.
    FiniteStateMachine& fsm = Object::Create("Screens").Add<FiniteStateMachine>();
    Home& home = AddState<Home>("home");
    Shop& shop = AddState<Shop>("shop");
};

TEST_F(FiniteStateMachineTest, StartsByClosingTheViewOfEachClassOfStateOnce) {
    // This class shares its short name with Shop. As the second of that name it is not taken in:
    // its view is neither created nor closed, and looking it up gives null.
    AddState<Other::Shop>("namesake");
    fsm.SetStartState(home);
    RunFrame();
    EXPECT_THAT(calls, ElementsAre("create home view", "close home view", "create shop view", "close shop view",
                                   "enter home from none", "update home"));
    EXPECT_EQ(fsm.GetState<Shop>(), &shop);
    EXPECT_EQ(fsm.GetState<Other::Shop>(), nullptr);
}

TEST_F(FiniteStateMachineTest, LeavesThenClosesOverlaysThenEntersThenAnnounces) {
    Start();
    // The event arrives while home is still current, after its view has closed and before shop is
    // entered.
    GameEvents::Subscribe<TovikShouldCloseEvent>(
        [this](const TovikShouldCloseEvent&) { calls.push_back("close overlays in " + NameOf(fsm.CurrentState())); });
    fsm.StateSwitchedEvent += [](State* from, State* to) { calls.push_back(NameOf(from) + " to " + NameOf(to)); };

    EXPECT_EQ(fsm.SwitchState<Shop>(), &shop);
    RunFrame();
    EXPECT_THAT(calls, ElementsAre("leave home for shop", "close home view", "close overlays in home",
                                   "enter shop from home", "home to shop", "update shop"));
    EXPECT_TRUE(shop.View().IsOpen());
    EXPECT_FALSE(home.IsEnabled());
}

TEST_F(FiniteStateMachineTest, ASwitchThatCannotBeMadeIsLoggedAndChangesNothing) {
    Start();
    // Each of these four calls is refused for its own reason and logs one line, in this order.
    // Unknown was never added to the machine, and home is refused because it is current already.
    fsm.SwitchState(nullptr);
    fsm.SwitchState("");
    fsm.SwitchState<Unknown>();
    fsm.SwitchState(&home);
    EXPECT_THAT(log.Take(), ElementsAre("Cannot switch to a null state.",
                                        "FiniteStateMachine.SwitchState() new state name not valid",
                                        "Requested state Unknown does not exist.",
                                        "FSM is already in state Home and cannot switch."));
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(fsm.CurrentState(), &home);
}

} // namespace
