#pragma once

#include "game/interface/kit/Node.h"

namespace TALMOEngine {
class UpgradableBuilding;
}

/// What the popups that sell a building or its next level have in common.
namespace UpgradeOffer {

/// One way to pay: a button under the terms that go with it.
Kit::Node Option(const Kit::Nodes& terms, const Kit::Node& button);

/// Tells the player what stands in the way of an upgrade, if the building gives a reason.
void ExplainRefusal(const TALMOEngine::UpgradableBuilding& building);

} // namespace UpgradeOffer
