#pragma once

#include "engine/ui/graphics/Image.h"
#include "framework/tweening/Tweener.h"
#include "game/interface/kit/Node.h"

namespace KVBFestivalSystem {

/// The star track of a festival's deliveries: made, open, and still to come. The open one shines once all that it asks
/// for is in the wallet.
class FestivalDeliveryProgress final : public Engine::Component {
public:
    /// One star for each delivery that a festival has.
    static constexpr int StarCount = 3;

    struct DeliveryProgressItem {
        Handle<Tweening::Tweener> StarTweener;
        Handle<Engine::UI::Image> RewardStar;
    };

    static Kit::Node Make();

    /// `deliveryNumber` counts from 1.
    void Init(int deliveryNumber, double completion);
    void UpdateProgress(double completion);
    void MarkStarAsDone(double completion);

private:
    void Build();
    void UpdateStarHighlight(double completion) const;

    std::vector<DeliveryProgressItem> _deliveryProgressItems;
    std::optional<std::size_t> _currentDeliveryProgressItem;
};

} // namespace KVBFestivalSystem
