#pragma once

#include "base/Event.h"
#include "engine/scene/Template.h"
#include "game/interface/popups/PopupBaseState.h"

#include <memory>
#include <optional>

namespace KVBFestivalSystem {

class FestivalBuildingRequirement;

/// A festival character asks for the festival grounds to be placed. Closes by itself once they stand.
class FestivalBuildingPopupState final : public PopupBaseState {
public:
    void OpenPopup(const PopupRequest& request) override;
    using PopupBaseState::ClosePopup;
    void ClosePopup(Action callback, bool animate, bool synchronous) override;

    /// Closes, then has the grounds placed.
    void BuildRequiredBuilding();

private:
    void OnDestroy() override;
    void OnRequirementCompletionChanged();
    void Forget();

    std::shared_ptr<FestivalBuildingRequirement> _festivalBuildingRequirement;
    std::optional<Engine::Template> _requiredBuilding;
    Subscription _completionChanges;
};

} // namespace KVBFestivalSystem
