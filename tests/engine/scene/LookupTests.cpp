/*
 * Checks that asking an object, the whole scene or a single component for a type gives the same
 * pointers as a C++ cast, for base classes and interfaces as well as exact types. The small
 * component classes differ in how their parts lie in memory, and the numbers that Knock returns
 * tell them apart. Where several components match, they are expected in the order in which they
 * were added.
 */
#include "engine/scene/ComponentIndex.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

struct IKnockListener {
    virtual ~IKnockListener() = default;
    virtual int Knock() = 0;
};

/// Puts the component part of those that derive from it away from the start of the object.
struct Ballast {
    virtual ~Ballast() = default;
    std::array<int, 7> weight{};
};

class Door : public Component, public IKnockListener {
public:
    explicit Door(int answer = 1) : answer(answer) {}
    int Knock() override { return answer; }
    int answer;
};

class LockedDoor final : public Door {
public:
    LockedDoor() : Door(2) {}
};

// Ballast comes first, so the Component and IKnockListener parts begin at other addresses than the
// Gate itself. A lookup that passed on one part's address as another's without adjusting it would
// fail here.
class Gate final : public Ballast, public Component, public IKnockListener {
public:
    int Knock() override { return 3; }
};

class Wall final : public Component {};

using Lookups = Support::EngineTest;

TEST_F(Lookups, FindTheSamePartsAsACastWhereverTheyLieInTheObject) {
    Object& object = Object::Create("Entrance");
    Wall& wall = object.Add<Wall>();
    Gate& gate = object.Add<Gate>();
    LockedDoor& locked = object.Add<LockedDoor>();
    Door& door = object.Add<Door>();

    // Twice, since the second time each class's answer is remembered rather than cast.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(object.Get<IKnockListener>(), static_cast<IKnockListener*>(&gate));
        // LockedDoor derives from Door and was added before the plain one, so it is the first
        // match.
        EXPECT_EQ(object.Get<Door>(), &locked);
        EXPECT_EQ(object.Get<Wall>(), &wall);
        EXPECT_EQ(object.Get<Ballast>(), static_cast<Ballast*>(&gate));
        EXPECT_THAT(object.GetAll<IKnockListener>(),
                    ElementsAre(static_cast<IKnockListener*>(&gate), static_cast<IKnockListener*>(&locked),
                                static_cast<IKnockListener*>(&door)));
        std::vector<int> answers;
        for (IKnockListener* listener : FindAll<IKnockListener>())
            answers.push_back(listener->Knock());
        EXPECT_THAT(answers, ElementsAre(3, 2, 1));
        const Component& constGate = gate;
        EXPECT_EQ(constGate.As<IKnockListener>(), static_cast<const IKnockListener*>(&gate));
        EXPECT_EQ(wall.As<IKnockListener>(), nullptr);
        // The cast goes by the real class of the object, and a plain Door is no LockedDoor.
        EXPECT_EQ(door.As<LockedDoor>(), nullptr);
    }
}

TEST_F(Lookups, AComponentOnNoObjectIsStillCast) {
    Gate gate;
    EXPECT_EQ(static_cast<Component&>(gate).As<IKnockListener>(), static_cast<IKnockListener*>(&gate));
    EXPECT_EQ(static_cast<Component&>(gate).As<Door>(), nullptr);
}

} // namespace
