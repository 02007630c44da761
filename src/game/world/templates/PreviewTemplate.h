#pragma once

// The look and the motion of the placement rig.

#include "engine/scene/Template.h"

/// Has a `PreviewBuilding`.
Engine::Template MakePreviewTemplate();
