#pragma once

#include "game/interface/kit/Node.h"
#include "game/interface/popups/BaseContent.h"

namespace KVB {
class InteractableButton;
}

namespace KVBFestivalSystem {

class FestivalVideoWatching;

/// The festival popup's video tab: a video for a festival currency, which a second one can multiply.
class WatchVideoContent final : public BaseContent {
public:
    static Kit::Node Make();

    void OnWatchButtonClicked();

private:
    void Build();
    void OnSetup(const ContentParams& contentParams) override;
    void OnContentOpened() override;
    void OnContentClosed() override {}

    Handle<KVB::InteractableButton> _greenButton;
    /// Null when the phase offers no videos, and then the button stays grey.
    std::shared_ptr<FestivalVideoWatching> _festivalVideoActivity;
};

} // namespace KVBFestivalSystem
