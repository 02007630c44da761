/*
 * Decides whether the island may read input on a frame, by asking the interface what lies under
 * the pointer, and works out the first view from the land that is unlocked.
 */
#include "game/world/input/KVBInput.h"

#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/content/IslandDefinition.h"
#include "game/world/IsometricIsland.h"

using namespace TALMOEngine;

bool KVBInput::ShouldProcessInput() const {
    if (!Island() || !Island()->IslandCamera().IsActiveAndEnabled())
        return false;
    // A gesture that is already running goes on even when it slides over the interface.
    if (GetFingers().ActiveMouse() || GetFingers().ActiveTouches())
        return true;
    // On most frames there is nothing to process, and so no need to search the interface.
    const Engine::Input::MouseState& mouse = Engine::Input::Mouse();
    const bool isQuiet = Engine::Input::Touches().empty() && !mouse.isHeld && mouse.wheel == Vector2();
    return isQuiet || GetUIRaycastCount() == 0;
}

int KVBInput::GetUIRaycastCount() {
    const std::span touches = Engine::Input::Touches();
    const Vector2 pointer = touches.empty() ? Engine::Input::Mouse().position : touches.front().position;
    return static_cast<int>(Engine::UI::EventSystem::Raycast(pointer).size());
}

Vector2 KVBInput::GetInitialCameraPosition() const {
    IsometricGrid& grid = Island()->Grid();
    std::set<GridIndex> blocks;
    for (const GridElement& cell : grid.Elements())
        if (cell.Unlocked())
            blocks.emplace(cell.Index().u / Content::BlockSize, cell.Index().v / Content::BlockSize);
    if (blocks.empty())
        return IslandInput::GetInitialCameraPosition();

    // Averages the middles of the blocks, each counted once however many of its cells are
    // unlocked. For a block size of 10, blocks (0, 0) and (1, 0) sum to (2, 1), which times 10 / 2
    // gives the grid point (10, 5).
    GridPoint sum;
    for (const GridIndex block : blocks)
        sum = sum + GridPoint(block) + GridPoint(0.5f, 0.5f);
    return grid.GetWorldPositionForGridPoint(sum.Times(Content::BlockSize / static_cast<float>(blocks.size()))).XY();
}
