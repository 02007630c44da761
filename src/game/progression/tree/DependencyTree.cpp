/*
 * Owns the tree of dependencies, finds nodes by identifier and ties each named one to its record
 * in the save. Changes to the structure have to happen inside a mutation, which may be nested and
 * tells the nodes when the outermost one begins and ends. OnCreate loads the records, makes the
 * root and parses the description; OnStart and OnDestroy then carry the nodes along. A subtree
 * attached later is listed in _cache and brought to the state that the tree is in by then.
 */
#include "game/progression/tree/DependencyTree.h"

#include "framework/storage/Storage.h"
#include "game/progression/tree/GameStateDependencies.h"
#include "game/progression/tree/TreeDescription.h"

namespace Engine::DependencyTree {
namespace {

using Constructor = std::unique_ptr<Dependency> (*)(std::string, Save::DictionaryPtr, Properties, Communicator&);

template <class Node>
std::unique_ptr<Dependency> Construct(std::string identifier, Save::DictionaryPtr record, Properties properties,
                                      Communicator& communicator) {
    return std::make_unique<Node>(std::move(identifier), std::move(record), std::move(properties), communicator);
}

// An empty name stands for a plain Dependency, and an unknown one gives null, which
// CreateDependency reports.
Constructor ConstructorOf(std::string_view className) {
    static const std::map<std::string_view, Constructor> Constructors{
        {"", Construct<Dependency>},
        {"Engine.DependencyTree.Dependency", Construct<Dependency>},
        {"Engine.DependencyTree.GameStateDependency", Construct<GameStateDependency>},
        {"Engine.DependencyTree.GameStatsDependency", Construct<GameStatsDependency>},
        {"Engine.DependencyTree.DailyGameStateDependency", Construct<DailyGameStateDependency>},
        {"Engine.DependencyTree.DailyGameStatsDependency", Construct<DailyGameStatsDependency>},
    };
    const auto found = Constructors.find(className);
    return found != Constructors.end() ? found->second : nullptr;
}

} // namespace

Dependency& DependencyTree::Item(std::string_view identifier) const {
    if (Dependency* dependency = TryGetDependency(identifier))
        return *dependency;
    throw KeyNotFoundError(fmt::format("No dependency with identifier {} exists.", identifier));
}

Dependency* DependencyTree::TryGetDependency(std::string_view identifier) const {
    const Handle<Dependency>* found = _cache.Find(identifier);
    return found ? found->Get() : nullptr;
}

void DependencyTree::AddTemplate(DependencyTemplate pattern) {
    // Copied, because the pattern is moved from in the next line while the identifier is still
    // needed for the key and the error.
    const std::string identifier = pattern.Identifier;
    if (!_templates.TryAdd(identifier, std::move(pattern)))
        throw FormatError(fmt::format("A template with identifier '{}' already exists.", identifier));
}

void DependencyTree::BeginMutating() {
    // Only the outermost call tells the nodes. Two nested mutations take the count through 1, 2, 1
    // and 0, and the nodes hear of the first step and of the last. The very first mutation has no
    // root yet, as it is the one that makes it.
    if (_mutating++ == 0 && _root)
        Traverse([](Dependency& node) { node.OnBeginMutating(); });
}

void DependencyTree::EndMutating() {
    try {
        // The count is still 1 while the nodes are told, so they may create and attach others in
        // response.
        if (_mutating == 1)
            Traverse([](Dependency& node) { node.OnEndMutating(); });
    } catch (...) {
        // The count goes down even if a node throws; otherwise the tree would count as mutating
        // from then on.
        --_mutating;
        throw;
    }
    --_mutating;
}

void DependencyTree::Mutate(const Action& change) {
    BeginMutating();
    try {
        change();
    } catch (...) {
        // The mutation is closed on failure too, but what the change had already done isn't
        // undone.
        EndMutating();
        throw;
    }
    EndMutating();
}

// The new node belongs to the caller and isn't in _cache until it is attached. The result is null
// for an unknown class.
std::unique_ptr<Dependency> DependencyTree::CreateDependency(std::string identifier, Properties properties,
                                                             std::string_view className) {
    RequireMutating();
    const Constructor construct = ConstructorOf(className);
    if (!construct) {
        Log::Error("Could not resolve type from string '{}'. This is probably a big error.", className);
        return nullptr;
    }
    // Fetched before the identifier is moved into the node.
    Save::DictionaryPtr record = GetDependencyPersistentState(identifier);
    std::unique_ptr<Dependency> node =
        construct(std::move(identifier), std::move(record), std::move(properties), *this);
    node->Initialize();
    return node;
}

void DependencyTree::OnCreate() {
    SingletonComponent::OnCreate();
    if (!IsValidNewInstance())
        return;
    // Must be there before the root is made, since CreateDependency looks up its record.
    _persistentState = TALMO::Storage::Storage::Get(_lifecycle)->GetDictionary(_storageKey);
    Mutate([this] {
        _root = CreateDependency(std::string(Dependency::RootIdentifier), {});
        // The root is attached to no parent, so NotifySubTreeAttached never lists it and it is
        // added by hand.
        _cache.Add(Dependency::RootIdentifier, *_root);
        if (!_treeXML.empty())
            ParseTreeXML(std::exchange(_treeXML, {}), *this);
    });
}

void DependencyTree::OnStart() {
    // Set before the nodes are visited, as BringToTreeState acts on it. From here on, attached
    // subtrees are started at once.
    _treeState = DependencyState::Started;
    BringToTreeState(*_root);
}

void DependencyTree::OnDestroy() {
    SingletonComponent::OnDestroy();
    _treeState = DependencyState::Destroyed;
    // There is no root in an instance that OnCreate turned away.
    if (_root)
        BringToTreeState(*_root);
}

void DependencyTree::NotifySubTreeAttached(Dependency&, Dependency& child) {
    RequireMutating();
    // All are checked before any is listed, so that a refused subtree leaves nothing behind.
    OrderedMap<std::string, Handle<Dependency>> named;
    child.Traverse([&](Dependency& node) {
        const std::string& identifier = node.Identifier();
        // Nodes without an identifier are neither checked nor listed. A name fails if the tree has
        // it already, or if it occurs twice within the subtree.
        if (!identifier.empty() && (_cache.Contains(identifier) || !named.TryAdd(identifier, node)))
            throw ArgumentError(fmt::format("A dependency with identifier '{}' already exists.", identifier));
    });
    for (const auto& [identifier, node] : named)
        _cache.Add(identifier, node);
    BringToTreeState(child);
}

void DependencyTree::NotifySubTreeDetached(Dependency&, Dependency& child) {
    RequireMutating();
    // Only the lookup is cleared. The records stay in the save, so a node created later under the
    // same identifier picks its record up again.
    child.Traverse([this](const Dependency& node) { _cache.Remove(node.Identifier()); });
}

void DependencyTree::RequireMutating() const {
    if (!IsMutating())
        throw InvalidOperationError("Can't mutate DependencyTree outside of calls to BeginMutate() and EndMutate().");
}

Save::DictionaryPtr DependencyTree::GetDependencyPersistentState(const std::string& identifier) const {
    if (identifier.empty())
        return nullptr;
    // A reference into the save's dictionary, so a record made below is stored there and not just
    // returned. A value of another kind is replaced by an empty record.
    Save::Value& record = (*_persistentState)[identifier];
    if (!record.Is<Save::DictionaryPtr>())
        record = Save::NewDictionary();
    return record.As<Save::DictionaryPtr>();
}

// Before OnStart this does nothing, so nodes attached while the description is parsed wait for the
// whole tree to start. The check of each node's own state keeps it from being started or destroyed
// again.
void DependencyTree::BringToTreeState(Dependency& subTree) const {
    subTree.Traverse([this](Dependency& node) {
        if (_treeState == DependencyState::Started && node.State() == DependencyState::Created)
            node.OnStart();
        else if (_treeState == DependencyState::Destroyed && node.State() != DependencyState::Destroyed)
            node.OnDestroy();
    });
}

} // namespace Engine::DependencyTree
