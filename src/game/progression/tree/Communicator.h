#pragma once

namespace Engine::DependencyTree {

class Dependency;
class DependencyTree;

/// How a node reaches the tree that it belongs to.
class Communicator {
public:
    virtual DependencyTree& Tree() = 0;
    /// These two throw outside a mutation, and the first for an identifier that is taken.
    virtual void NotifySubTreeAttached(Dependency& parent, Dependency& child) = 0;
    virtual void NotifySubTreeDetached(Dependency& parent, Dependency& child) = 0;
    virtual void NotifySubTreeAchievedChanged(Dependency& subTree, bool achieved) = 0;
    virtual void NotifyActiveChanged(Dependency& dependency, bool active) = 0;
    virtual void NotifyRewardClaimed(Dependency& dependency, bool claimed) = 0;

protected:
    ~Communicator() = default;
};

} // namespace Engine::DependencyTree
