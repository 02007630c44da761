/*
 * Checks how handles, delegates and events behave when objects die or handlers misbehave. A
 * Recorder is the listener: its methods are bound to an event, and its list shows afterwards which
 * calls reached it. The event tests change or destroy the event and its listeners from inside a
 * handler, so the order of subscription decides what each case proves.
 */
#include "base/Event.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

struct Recorder : Tracked {
    std::vector<int> heard;
    void Hear(int value) { heard.push_back(value); }
    void HearTwice(int value) { heard.insert(heard.end(), 2, value); }
    // Takes no argument, yet can be bound to an event that carries an int; the 0 it records tells
    // its calls from those of Hear.
    void Notice() { heard.push_back(0); }
};

TEST(Handle, StaysNullAfterItsSlotIsReused) {
    auto first = std::make_unique<Recorder>();
    const Handle<Recorder> stale = first.get();
    first.reset();
    Recorder second;

    // The rest means something only if the new object really took over the freed slot, so this has
    // to stop the test if it did not.
    ASSERT_EQ(second.Id().slot, stale.Id().slot);
    EXPECT_FALSE(stale);
    EXPECT_TRUE(stale.IsDestroyed());
    // An empty handle is null too, but it never had an object that could be destroyed.
    EXPECT_FALSE(Handle<Recorder>().IsDestroyed());
    EXPECT_TRUE(stale != Handle(second));
    EXPECT_THROW(static_cast<void>(stale.operator->()), std::exception);
}

TEST(Delegate, ComparesByObjectAndMethod) {
    using Handler = Delegate<void(int)>;
    Recorder a;
    Recorder b;
    const Handler handler = Bind(&a, &Recorder::Hear);
    EXPECT_TRUE(handler == Handler(Bind(Handle(a), &Recorder::Hear)));
    EXPECT_FALSE(handler == Handler(Bind(&b, &Recorder::Hear)));
    EXPECT_FALSE(handler == Handler(Bind(&a, &Recorder::HearTwice)));

    const auto lambda = [](int) {};
    // A lambda has no object and method to compare, so a copy of a delegate equals it while a
    // second delegate made from the same lambda does not.
    const Handler original = lambda;
    EXPECT_TRUE(original == Handler(original));
    EXPECT_FALSE(original == Handler(lambda));
}

TEST(Event, RaisesOverASnapshotButSkipsTheDestroyed) {
    Event<int> event;
    Recorder leaver;
    Recorder joiner;
    auto victim = std::make_unique<Recorder>();
    // Subscribed first, so it runs before the others. In round 1 the leaver is still in the
    // snapshot and hears 1, the joiner is not yet in it, and the victim's handler is skipped
    // because its owner is gone. Round 2 reaches the joiner but no longer the leaver.
    const Subscription meddler = event.Subscribe([&](int value) {
        if (value != 1)
            return;
        event -= Bind(&leaver, &Recorder::Hear);
        event += Bind(&joiner, &Recorder::Notice);
        victim.reset();
    });
    event += Bind(&leaver, &Recorder::Hear);
    event += Bind(victim.get(), [](int) { ADD_FAILURE() << "called after its owner was destroyed"; });

    event(1);
    event(2);
    EXPECT_THAT(leaver.heard, ElementsAre(1));
    EXPECT_THAT(joiner.heard, ElementsAre(0));
}

TEST(Event, SurvivesBeingDestroyedByAHandler) {
    auto event = std::make_unique<Event<int>>();
    Recorder recorder;
    // The subscription is released at the end of the test, when its event no longer exists, and
    // must cope with that.
    const Subscription outlivesIt = event->Subscribe([&](int) { event.reset(); });
    *event += Bind(&recorder, &Recorder::Hear);
    (*event)(7);
    EXPECT_THAT(recorder.heard, ElementsAre(7));
}

TEST(Event, LogsAThrowingHandlerAndGoesOn) {
    std::vector<std::string> logged;
    Log::AddListener([&](const Log::Entry& entry) {
        logged.emplace_back(entry.text);
        // Logging from inside a listener must not call that listener again, or this would recurse
        // without end.
        Log::Error("A listener does not hear itself.");
    });
    Event<int> event;
    Recorder recorder;
    event += [](int) { throw std::runtime_error("broken"); };
    event += Bind(&recorder, &Recorder::Hear);

    event(3);
    EXPECT_THAT(logged, ElementsAre("std::runtime_error: broken"));
    EXPECT_THAT(recorder.heard, ElementsAre(3));
}

} // namespace
