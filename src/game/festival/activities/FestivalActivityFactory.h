#pragma once

#include "framework/services/Singleton.h"
#include "game/festival/core/FestivalFactories.h"

namespace KVBFestivalSystem {

/// Makes, restores and wires the nine kinds of activity by their properties' "type".
class FestivalActivityFactory final : public TALMOEngine::Singleton<FestivalActivityFactory>,
                                      public IFestivalActivityFactory {
public:
    /// Throws `NotImplementedError` for a type without a class.
    std::shared_ptr<FestivalActivity> CreateActivity(const std::shared_ptr<FestivalActivityProperties>& properties,
                                                     Festival& festival) override;
    std::shared_ptr<FestivalActivity> CreateActivity(KVB::StorageDictionary storage, Properties& properties) override;
    void ResolveFestivalActivityDependencies(FestivalActivity& activity, Festival& festival) override;

private:
    friend Singleton;
    FestivalActivityFactory() = default;
};

} // namespace KVBFestivalSystem
