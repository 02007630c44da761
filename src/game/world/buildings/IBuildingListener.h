#pragma once

namespace TALMOEngine {

/// The turns in a building's life, broadcast to the components of its object and of that object's children.
class IBuildingListener {
public:
    virtual ~IBuildingListener() = default;

    virtual void OnConstructionStarted() {}
    virtual void OnConstructionCompleted() {}
    virtual void OnDemolishStarted() {}
    virtual void OnDemolishCompleted() {}
    /// Only for a demolition that had started.
    virtual void OnDemolishCancelled() {}
    virtual void OnSpeedupPurchased() {}
};

} // namespace TALMOEngine
