#pragma once

#include "engine/ui/graphics/Image.h"
#include "game/interface/kit/Node.h"

namespace TALMOEngine {
class Building;
}

/// A small picture of a building on its kind of ground.
class BuildingThumbnail {
public:
    /// Building the piece ties this thumbnail to it.
    Kit::Node Describe();

    void Show(const TALMOEngine::Building& building) const;

private:
    Handle<Engine::UI::Image> _surfaceFrameImage;
    Handle<Engine::UI::Image> _frontImage;
};
