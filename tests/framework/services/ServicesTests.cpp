/*
 * Checks the ways in which code finds shared objects, namely singletons, the service locator,
 * references and copies kept across scenes, and how events reach their listeners. Many cases turn
 * on lifetime: tests destroy an object, run a frame so that the removal takes effect, and then ask
 * whether it is gone or can be replaced. Where a mistake is tolerated, the captured log shows that
 * it was reported, and how often.
 */
#include "engine/scene/Scenes.h"
#include "framework/events/GameEvents.h"
#include "framework/events/Messenger.h"
#include "framework/services/KeepAcrossScenesScript.h"
#include "framework/services/MagicalReference.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/SettingsObject.h"
#include "framework/services/Singleton.h"
#include "framework/services/SingletonComponent.h"
#include "framework/services/ThereCanBeOnlyOne.h"
#include "support/EngineTest.h"

namespace {

using namespace TALMO::Core;
using Engine::Object;
using testing::ElementsAre;
using testing::HasSubstr;
using Services = Support::EngineTest;

struct Harbour final : SingletonComponent<Harbour> {};
struct Reporter final : SingletonComponent<Reporter> {
    // Marks the type as persistent: its instance comes from the PersistentManagers scene, whereas
    // Harbour, which lacks this member, is made on the spot when it is missing.
    static constexpr PersistentManager Persistence{};
};

TEST_F(Services, AMissingSingletonIsMadeOnceWithAnErrorButNotAfterQuit) {
    // Asking in this way makes nothing; the first call of Instance does, and logs one error. Later
    // calls return the same component silently.
    EXPECT_FALSE(Harbour::InstanceIfAvailable());
    EXPECT_THAT(Harbour::Instance()->Owner().Name(), testing::StartsWith("(singleton) "));
    EXPECT_EQ(Harbour::Instance(), Harbour::InstanceIfAvailable());
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("is needed in the scene")));

    Engine::Application::Shutdown();
    // After shutdown nothing is made any more. Both calls run, since the first yields nothing, yet
    // they leave a single message.
    EXPECT_FALSE(Harbour::Instance() || Harbour::Instance());
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("already destroyed on application quit")));
}

TEST_F(Services, ASecondSingletonGivesWayUnlessItOverrides) {
    const Handle first = Object::Create("First").Add<Harbour>();
    // Handles are kept because the objects may be destroyed below, and a handle can still be
    // tested then. This one holds the owner, to show that the whole object goes and not just its
    // component.
    const Handle second = Object::Create("Second").Add<Harbour>().Owner();
    Step();
    EXPECT_EQ(Harbour::Instance(), first);
    EXPECT_FALSE(second);

    const Handle firstObject = first->Owner();
    // With a child the object has to stay, so overriding removes just the old singleton from it.
    firstObject->AddChild("Keeps its parent alive");
    Engine::Build("Third", nullptr, [](Object& object) { object.Add<Harbour>().SetOverrideOldInstance(true); });
    Step();
    EXPECT_EQ(Harbour::Instance()->Owner().Name(), "Third");
    EXPECT_TRUE(firstObject && !first);

    Harbour::Instance()->Destroy();
    Step();
    EXPECT_FALSE(Harbour::IsAvailable());
}

TEST_F(Services, APersistentSingletonComesFromItsScene) {
    Engine::Scenes::Register("PersistentManagers",
                             [](Engine::Scene& scene) { scene.AddObject("Placed").Add<Reporter>(); });
    EXPECT_EQ(Reporter::Instance()->Owner().Name(), "Placed");
    EXPECT_EQ(Reporter::Instance()->Owner().OwningScene(), &Engine::Scenes::Persistent());
}

struct Flaky final : TALMOEngine::Singleton<Flaky> {
    Flaky() {
        if (++attempts == 1)
            throw Error("not yet");
    }
    // Static, so it survives the failed construction and lets the second attempt succeed.
    static inline int attempts = 0;
};

TEST_F(Services, APlainSingletonIsTriedAgainAfterAFailure) {
    // The error reaches the caller with the type's name put before the original message. No
    // half-made instance is kept, so the next call constructs again, and once that works later
    // calls share the result.
    EXPECT_THAT([] { Flaky::Instance(); }, testing::ThrowsMessage<Error>(HasSubstr("Flaky\nnot yet")));
    EXPECT_FALSE(Flaky::IsAvailable());
    EXPECT_EQ(&Flaky::Instance(), &Flaky::Instance());
    EXPECT_EQ(Flaky::attempts, 2);
}

TEST_F(Services, TheLocatorKeepsTheFirstServiceWhileItLives) {
    const auto messenger = std::make_shared<Messenger>();
    ServiceLocator::RegistorServiceObject<EventDispatcher>(messenger);
    // Refused with a log entry, because the first service is still alive.
    ServiceLocator::RegistorServiceObject<EventDispatcher>(std::make_shared<Messenger>());
    EXPECT_EQ(ServiceLocator::Find<EventDispatcher>(), messenger.get());
    // Services are found under the type they were registered with, so the same object is not found
    // under its own class.
    EXPECT_EQ(ServiceLocator::Find<Messenger>(), nullptr);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("already registored"), HasSubstr("Could not find Service")));

    // Made before any Harbour exists and used in both rounds, so it has to find the new one after
    // the first is destroyed.
    const MagicalReference<Harbour> reference;
    for (int round = 0; round < 2; ++round) {
        Harbour& harbour = Object::Create("Harbour").Add<Harbour>();
        ServiceLocator::RegistorServiceObject<Harbour>(harbour);
        EXPECT_EQ(ServiceLocator::Find<Harbour>(), &harbour);
        EXPECT_EQ(reference.Reference(), &harbour);
        // Ends the registration as well, otherwise the second round could not register its own.
        harbour.Owner().Destroy();
        Step();
    }
    EXPECT_FALSE(ServiceLocator::WasRegistered<Harbour>());
}

TEST_F(Services, OneCopyOfATemplateSurvivesItsScenes) {
    const Engine::Template keeper("Keeper", [](Object& object) { object.Add<KeepAcrossScenesScript>(); });
    Engine::Scenes::Register("Town",
                             [&](Engine::Scene& scene) { scene.AddObject("Maker").Add<ThereCanBeOnlyOne>(keeper); });
    // The first round shows that the copy outlives its scene, the second that loading the scene
    // again adds no other.
    for (int round = 0; round < 2; ++round) {
        Engine::Scenes::Load("Town");
        Engine::Scenes::Unload("Town");
        Step();
    }
    EXPECT_EQ(Engine::FindAll<KeepAcrossScenesScript>().size(), 1u);
}

TEST(PlatformDependentSettings, AndroidsValueGoesBeforeTheDefault) {
    TALMOEngine::PlatformDependentSettings settings;
    settings.Read("a = default\na.android = own\nb = default\nb.android =\nb.ios = other");
    // For a, Android's own value wins. For b it is blank, so the default counts, and the value for
    // the other platform is ignored. The unknown c adds nothing.
    EXPECT_EQ(settings.GetSetting("a") + settings.GetSetting("b") + settings.GetSetting("c"), "owndefault");
}

struct Listener : Tracked {
    void Hear(const int& number) { heard.push_back(number); }
    void HearOnce(const int& number) {
        heard.push_back(-number);
        // A new binding of the same object and method equals the one subscribed, so it need not be
        // stored. Unsubscribing during delivery is allowed.
        GameEvents::Unsubscribe<int>(Bind(this, &Listener::HearOnce));
    }
    std::vector<int> heard;
};

TEST(GameEvents, ADuplicateSubscriptionChangesNothing) {
    Listener listener;
    GameEvents::Subscribe<int>(Bind(&listener, &Listener::HearOnce));
    GameEvents::Subscribe<int>(Bind(&listener, &Listener::Hear));
    EXPECT_THROW(GameEvents::Subscribe<int>(Bind(&listener, &Listener::Hear)), ArgumentError);
    // HearOnce notes -1 and leaves, and Hear still gets its 1 in the same delivery. The 2 arrives
    // once, so the refused duplicate left no second entry. The 3 is a long and does not reach
    // listeners for int.
    GameEvents::Invoke(1);
    GameEvents::Invoke(2);
    GameEvents::Invoke(3L);
    GameEvents::Unsubscribe<int>(Bind(&listener, &Listener::Hear));
    GameEvents::Invoke(4);
    EXPECT_THAT(listener.heard, ElementsAre(-1, 1, 2));
}

TEST(Messenger, AnExceptionEndsTheDelivery) {
    Messenger messenger;
    Listener listener;
    messenger.Subscribe<int>([](int) { throw FormatError("no"); });
    messenger.Subscribe<int>(Bind(&listener, &Listener::Hear));
    // The exception passes through to the caller, and the listener subscribed after the failing
    // one hears nothing.
    EXPECT_THROW(messenger.Invoke(1), FormatError);
    EXPECT_TRUE(listener.heard.empty());
}

} // namespace
