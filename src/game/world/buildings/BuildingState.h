#pragma once

namespace TALMOEngine {

/// Where a building is in its life. The values are stored in saves; nothing ever sets `Moving`.
enum class BuildingState { Preview, Constructing, Normal, Moving, WaitingForDemolishing, Demolishing };

} // namespace TALMOEngine
