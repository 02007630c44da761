#pragma once

/// The modes of the main screen. Each is a bit of its own, so that they can be combined into sets.
enum class HUDViewState { Island = 1, Confirm = 2, WorldMap = 4, RoadSelection = 16 };
