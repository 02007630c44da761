#pragma once

#include "framework/services/SingletonComponent.h"
#include "framework/storage/StorageLifecycle.h"
#include "game/progression/tree/Dependency.h"

namespace Engine::DependencyTree {

/// A pattern for generated nodes. Their number replaces "#" in the identifier and "[#]" in the properties.
struct DependencyTemplate {
    std::string Identifier;
    std::string ClassName;
    Engine::DependencyTree::Properties Properties;
};

/// All quests, as one tree of nodes. It is built from its XML description whenever the city's scene loads, and each
/// node finds what it had achieved in a record under its identifier.
class DependencyTree final : public TALMO::Core::SingletonComponent<DependencyTree>, private Communicator {
public:
    explicit DependencyTree(std::string treeXML = {}, std::string storageKey = "DependencyTree",
                            TALMO::Storage::StorageLifecycle lifecycle = TALMO::Storage::StorageLifecycle::Game)
        : _treeXML(std::move(treeXML)), _storageKey(std::move(storageKey)), _lifecycle(lifecycle) {}

    /// The events of every node.
    Event<Dependency&, bool> DependencyAchievedChangedEvent;
    Event<Dependency&, bool> DependencyActiveChangedEvent;
    Event<Dependency&, bool> DependencyRewardClaimedEvent;

    Dependency& Root() const { return *_root; }
    void Traverse(const Delegate<void(Dependency&)>& traverser) const { _root->Traverse(traverser); }

    /// Throws for an identifier that is not in the tree.
    Dependency& Item(std::string_view identifier) const;
    Dependency* TryGetDependency(std::string_view identifier) const;
    bool ContainsDependency(std::string_view identifier) const { return _cache.Contains(identifier); }

    const DependencyTemplate& GetTemplate(std::string_view identifier) const { return _templates.At(identifier); }
    const DependencyTemplate* TryGetTemplate(std::string_view identifier) const { return _templates.Find(identifier); }
    bool ContainsTemplate(std::string_view identifier) const { return _templates.Contains(identifier); }
    /// Throws for an identifier that is taken.
    void AddTemplate(DependencyTemplate pattern);

    /// The tree changes shape only between these two, which nest. At the outermost end, nodes generate what is due.
    void BeginMutating();
    void EndMutating();
    /// Runs `change` between the two, and ends the mutation also when it throws.
    void Mutate(const Action& change);
    bool IsMutating() const { return _mutating > 0; }

    /// A node that is not yet attached; null, with an error in the log, for a class that is not known. An empty
    /// identifier makes it anonymous, and an empty class name a plain node.
    std::unique_ptr<Dependency> CreateDependency(std::string identifier, Properties properties,
                                                 std::string_view className = {});

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    DependencyTree& Tree() override { return *this; }
    void NotifySubTreeAttached(Dependency& parent, Dependency& child) override;
    void NotifySubTreeDetached(Dependency& parent, Dependency& child) override;
    void NotifySubTreeAchievedChanged(Dependency& subTree, bool achieved) override {
        DependencyAchievedChangedEvent(subTree, achieved);
    }
    void NotifyActiveChanged(Dependency& dependency, bool active) override {
        DependencyActiveChangedEvent(dependency, active);
    }
    void NotifyRewardClaimed(Dependency& dependency, bool claimed) override {
        DependencyRewardClaimedEvent(dependency, claimed);
    }

    void RequireMutating() const;
    Save::DictionaryPtr GetDependencyPersistentState(const std::string& identifier) const;
    /// Starts or destroys those nodes that lag behind the tree.
    void BringToTreeState(Dependency& subTree) const;

    std::string _treeXML;
    std::string _storageKey;
    TALMO::Storage::StorageLifecycle _lifecycle;
    Save::DictionaryPtr _persistentState;
    DependencyState _treeState = DependencyState::Created;
    int _mutating = 0;
    std::unique_ptr<Dependency> _root;
    OrderedMap<std::string, Handle<Dependency>> _cache;
    OrderedMap<std::string, DependencyTemplate> _templates;
};

} // namespace Engine::DependencyTree
