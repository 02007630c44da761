/*
 * Exercises the dependency tree itself: how achievement spreads from children to parents, how the
 * shape may change, how templates generate nodes and how faulty descriptions are reported. A test
 * passes XML to Load, which replaces any earlier tree with a new one, and then sets nodes achieved
 * or not by hand and reads the state of their parents. Changes of shape go through a mutation,
 * opened either by BeginMutating and EndMutating or by Mutate. What the tree has recorded about
 * its nodes outlives a Load within the same test, and the restart test relies on that.
 */
#include "engine/scene/Template.h"
#include "game/progression/tree/DependencyTree.h"
#include "support/EngineTest.h"

namespace {

using Engine::DependencyTree::Dependency;
using Engine::DependencyTree::DependencyTree;
using Engine::DependencyTree::Properties;

/// A tree of plain nodes, which tests achieve and fail by hand, built from a description as the game builds its own.
class Tree : public Support::EngineTest {
protected:
    /// As if the game began again: the nodes are built anew, and find their records.
    DependencyTree& Load(std::string_view nodes) {
        return LoadDocument(fmt::format("<dependency-tree>{}</dependency-tree>", nodes));
    }
    DependencyTree& LoadDocument(std::string document) {
        // The old tree has to be gone before the new one is built, because the tests reach the
        // tree through a single Instance. The step after Destroy gives the engine the chance to
        // remove it.
        if (_object)
            _object->Destroy();
        Step();
        _object = Engine::Build("Tree", nullptr,
                                [&](Engine::Object& object) { object.Add<DependencyTree>(std::move(document)); });
        // Gives the new tree a step to read its description before a test looks up nodes in it.
        Step();
        return *DependencyTree::Instance();
    }

    // Looks the node up anew on each call, so nothing is held over from a tree that Load has
    // replaced. An unknown identifier throws KeyNotFoundError.
    static Dependency& Node(std::string_view identifier) { return DependencyTree::Instance()->Item(identifier); }
    static std::vector<std::string> ChildrenOf(std::string_view identifier) {
        std::vector<std::string> names;
        for (const Dependency* child : Node(identifier).Children())
            names.push_back(child->Identifier());
        return names;
    }
    static std::vector<bool> AchievedChildrenOf(std::string_view identifier) {
        std::vector<bool> achieved;
        for (const Dependency* child : Node(identifier).Children())
            achieved.push_back(child->IsAchieved());
        return achieved;
    }

private:
    Handle<Engine::Object> _object;
};

// With "stay-achieved" off, the node can fall back to unachieved. The second argument is pasted in
// as XML, so it can carry child elements as well as properties.
std::string Plain(std::string_view id, std::string_view properties = {}) {
    return fmt::format(R"(<dependency id="{}"><property name="stay-achieved">false</property>{}</dependency>)", id,
                       properties);
}

TEST_F(Tree, AnOrderedChildWaitsForTheOneBeforeIt) {
    Load(R"(<dependency id="quest"><property name="ordered-children">true</property>)" + Plain("a") + Plain("b") +
         Plain("c") + "</dependency>");
    // Puts every child into a known state first, so that the results below come from the calls
    // that follow.
    for (const char* child : {"a", "b", "c"})
        Node(child).SetInternallyAchieved(false);
    Node("b").SetInternallyAchieved(true);
    Node("c").SetInternallyAchieved(true);
    // The second and third are achieved in themselves, but do not count as such while the first is
    // not.
    EXPECT_EQ(AchievedChildrenOf("quest"), (std::vector{false, false, false}));

    // The change runs along the siblings before the call returns.
    Node("a").SetInternallyAchieved(true);
    EXPECT_EQ(AchievedChildrenOf("quest"), (std::vector{true, true, true}));
    EXPECT_TRUE(Node("quest").IsAchieved());

    // Losing the first takes the later two with it, although nobody touched them.
    Node("a").SetInternallyAchieved(false);
    EXPECT_EQ(AchievedChildrenOf("quest"), (std::vector{false, false, false}));
    // It stays achieved, once achieved outside a mutation.
    EXPECT_TRUE(Node("quest").IsAchieved());
}

TEST_F(Tree, LimitsOnTheAchievedChildren) {
    struct Case {
        std::string limits;
        std::vector<bool> achievedWith; // with none, one, two and three children achieved
    };
    // Without limits all three children are needed. With both limits at 0 the parent holds while
    // no child is achieved and fails from the first one on, which it can do only because Plain
    // turns "stay-achieved" off.
    const Case cases[]{
        {"", {false, false, false, true}},
        {R"(<property name="min-children-achieved">2</property>)", {false, false, true, true}},
        {R"(<property name="min-children-achieved">0</property><property name="max-children-achieved">0</property>)",
         {true, false, false, false}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.limits);
        Load(Plain("quest", each.limits + Plain("a") + Plain("b") + Plain("c")));
        for (const char* child : {"a", "b", "c"})
            Node(child).SetInternallyAchieved(false);
        // Starts with the result for no achieved child, so that an entry's index is the number of
        // children achieved.
        std::vector<bool> achieved{Node("quest").IsAchieved()};
        for (const char* child : {"a", "b", "c"}) {
            Node(child).SetInternallyAchieved(true);
            achieved.push_back(Node("quest").IsAchieved());
        }
        EXPECT_EQ(achieved, each.achievedWith);
    }
}

TEST_F(Tree, ChangesOfShapeNeedAMutationAndAreUndoneWhenRefused) {
    DependencyTree& tree = Load(Plain("quest", Plain("a")));
    EXPECT_THROW(tree.CreateDependency("b", {}), InvalidOperationError);
    EXPECT_THROW(Node("a").Reset(), InvalidOperationError);

    // Three refusals within one mutation: index 2 when the parent has one child, an identifier
    // already taken, and a null node. None of them may end the mutation or leave a trace in the
    // tree.
    tree.BeginMutating();
    EXPECT_THROW(Node("quest").InsertChild(2, tree.CreateDependency("b", {})), ArgumentError);
    EXPECT_THROW(Node("quest").AddChild(tree.CreateDependency("a", {})), ArgumentError);
    EXPECT_THROW(Node("quest").AddChild(nullptr), ArgumentError);
    tree.EndMutating();
    EXPECT_EQ(ChildrenOf("quest"), std::vector<std::string>{"a"});
    EXPECT_FALSE(tree.IsMutating());

    // A change that throws still ends its mutation.
    EXPECT_THROW(tree.Mutate([&] { Node("quest").AddChild(tree.CreateDependency("a", {})); }), ArgumentError);
    EXPECT_FALSE(tree.IsMutating());
    // This node was created but its insertion was refused, so the tree must not know its
    // identifier.
    EXPECT_THROW(tree.Item("b"), KeyNotFoundError);
}

/// Hands nodes to no tree, as if they came from another.
class StrayCommunicator final : public Engine::DependencyTree::Communicator {
public:
    // Names the real tree, so the refusal tested below cannot depend on this answer being a
    // different one.
    DependencyTree& Tree() override { return *DependencyTree::Instance(); }
    void NotifySubTreeAttached(Dependency&, Dependency&) override {}
    void NotifySubTreeDetached(Dependency&, Dependency&) override {}
    void NotifySubTreeAchievedChanged(Dependency&, bool) override {}
    void NotifyActiveChanged(Dependency&, bool) override {}
    void NotifyRewardClaimed(Dependency&, bool) override {}
};

TEST_F(Tree, TakesNoNodeOfAnotherTree) {
    DependencyTree& tree = Load(Plain("quest"));
    StrayCommunicator stray;
    tree.BeginMutating();
    // Built directly rather than by CreateDependency, which is what makes the node foreign to the
    // tree.
    EXPECT_THROW(Node("quest").AddChild(std::make_unique<Dependency>("stray", nullptr, Properties(), stray)),
                 ArgumentError);
    tree.EndMutating();
    EXPECT_TRUE(ChildrenOf("quest").empty());
}

TEST_F(Tree, TheEndOfAMutationThatThrowsStillEndsIt) {
    DependencyTree& tree = Load(R"(<template id="same"/>)");
    // Without a number in its identifier, the template's second child takes the identifier of its first.
    tree.BeginMutating();
    // The generator's children are not made here but when the mutation ends, which is why the
    // error surfaces at EndMutating.
    tree.Root().AddChild(tree.CreateDependency("generator", {{"auto-gen-count", "2"}, {"auto-gen-template", "same"}}));
    EXPECT_THROW(tree.EndMutating(), ArgumentError);
    EXPECT_FALSE(tree.IsMutating());
    // The first generated child was in place before the second one clashed with it, and it stays.
    EXPECT_EQ(ChildrenOf("generator"), std::vector<std::string>{"same"});

    // Creating a node is refused again, which shows that the mutation is really over.
    EXPECT_THROW(tree.CreateDependency("later", {}), InvalidOperationError);
}

TEST_F(Tree, ATraversalVisitsTheChildrenThatItAdds) {
    DependencyTree& tree = Load(Plain("quest", Plain("a")));
    std::vector<std::string> visited;
    tree.Mutate([&] {
        tree.Traverse([&](Dependency& node) {
            visited.push_back(node.Identifier());
            // Limited to two nodes, because a child added to every visited node would itself be
            // visited and the walk would not end.
            if (node.Identifier() == "quest" || node.Identifier() == "a")
                node.AddChild(tree.CreateDependency(node.Identifier() + "+", {}));
        });
    });
    // Parents come before their children, and siblings in order. "quest+" was added first but
    // follows "a" in the list of children, so it comes after "a" and all below it.
    EXPECT_EQ(visited, (std::vector<std::string>{"root", "quest", "a", "a+", "quest+"}));
    // Nodes added during a mutation have been started by the time it is over.
    EXPECT_EQ(tree.Item("a+").State(), Engine::DependencyTree::DependencyState::Started);
}

TEST_F(Tree, GeneratesLevelsOneByOneUpToTheEndAndAgainAfterARestart) {
    // The number of the iteration replaces "#" in the identifier and "[#]" in the property, so the
    // first level is "level_1" with a minimum of "10".
    const std::string xml = R"(
        <dependency id="quest">
          <property name="stay-achieved">false</property>
          <property name="auto-gen-count">1</property>
          <property name="auto-gen-template">level_#</property>
          <property name="auto-gen-iteration-start">1</property>
          <property name="auto-gen-iteration-end">3</property>
          <template id="level_#" class="Engine.DependencyTree.GameStatsDependency">
            <property name="min">[#]0</property>
          </template>
        </dependency>)";
    // Without the statistics its conditions never hold of themselves.
    Load(xml);
    EXPECT_EQ(ChildrenOf("quest"), std::vector<std::string>{"level_1"});
    EXPECT_EQ(Node("level_1").ProgressMaximumValue(), 10);
    // Achieving a level generates the next before the call returns, otherwise the lookup of
    // "level_2" would throw. After the third, the iteration end of 3 stops it.
    for (const char* level : {"level_1", "level_2", "level_3"})
        Node(level).SetInternallyAchieved(true);
    EXPECT_EQ(ChildrenOf("quest"), (std::vector<std::string>{"level_1", "level_2", "level_3"}));
    EXPECT_TRUE(Node("quest").IsAchieved());

    // No level is achieved by hand this time: all three come back from what was recorded before
    // the restart.
    Load(xml);
    EXPECT_EQ(ChildrenOf("quest"), (std::vector<std::string>{"level_1", "level_2", "level_3"}));
}

TEST_F(Tree, AResetForgetsTheAchievementAndAnAnonymousNodeKeepsNoFlags) {
    DependencyTree& tree = Load(R"(<dependency id="quest">)" + Plain("a") +
                                "</dependency><dependency><property name=\"title\">t</property></dependency>");
    Node("a").SetInternallyAchieved(false);
    Node("a").SetInternallyAchieved(true);
    Node("a").SetInternallyAchieved(false);
    // The parent lacks the property that Plain adds, so it stays achieved after its child has
    // failed again.
    EXPECT_TRUE(Node("quest").IsAchieved());
    EXPECT_EQ(Node("quest").AchievedCount(), 1);
    // A reset changes the tree and is refused outside a mutation. As the child is unachieved by
    // now, the parent does not regain its achievement at once.
    tree.Mutate([] { Node("quest").Reset(); });
    EXPECT_FALSE(Node("quest").IsAchieved());

    // Its description gives no identifier, so it is reached by its position as the last child of
    // the root.
    Dependency& anonymous = *tree.Root().Children().back();
    int claims = 0;
    tree.DependencyRewardClaimedEvent += [&](Dependency&, bool) { ++claims; };
    // The claim is still announced to listeners, but the flag is not kept, and the log says so.
    anonymous.SetRewardClaimed(true);
    EXPECT_FALSE(anonymous.RewardClaimed());
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(log.Count("Trying to set persistent property 'RewardClaimed'"), 1);
}

TEST_F(Tree, DescriptionsThatCannotBeRead) {
    const std::pair<std::string, std::string> cases[]{
        {R"(<dependency id="a"><property name="reward">{Cash:1}</property><property name="reward">{Gold:1}</property>
            </dependency>)",
         "Dependency 'a' contains a duplicate property 'reward'."},
        {R"(<dependency id="a"/><dependency id="a"/>)", "A dependency with identifier 'a' already exists."},
        {R"(<template id="t"/><template id="t"/>)", "A template with identifier 't' already exists."},
        {R"(<template id="t"><dependency/></template>)",
         "Dependencies and templates cannot be nested within a template."},
        {R"(<dependency><property>1</property></dependency>)", "Property node is missing a 'name' attribute."},
    };
    for (const auto& [xml, complaint] : cases) {
        SCOPED_TRACE(xml);
        // Faults in a description do not throw out of Load; they can be seen only in the log.
        Load(xml);
        EXPECT_EQ(log.Count(complaint), 1);
        log.Take();
    }
    // Bypasses Load, which would wrap the text in the very root element that has to be absent.
    LoadDocument("<quests/>");
    EXPECT_EQ(log.Count("Missing root <dependency-tree> node."), 1);
    log.Take();
}

TEST_F(Tree, AnUnknownClassCostsOnlyItsElement) {
    // The first use of the shortcut precedes its definition and is bound to fail, so its complaint
    // is expected.
    log.Allow("Could not resolve type from string 'sum'");
    // A shortcut applies only to what follows it.
    Load(R"(<dependency id="early" class="sum"><dependency id="inside"/></dependency>
            <class-shortcut name="sum">Engine.DependencyTree.Dependency</class-shortcut>
            <dependency id="late" class="sum"/>)");
    // The unresolved element is dropped together with the child inside it, while the one after the
    // definition is built.
    EXPECT_EQ(ChildrenOf("root"), std::vector<std::string>{"late"});
}

} // namespace
