#pragma once

#include "base/Color.h"
#include "engine/scene/Object.h"
#include "game/content/Island.h"

class LocalizedText;

namespace Engine {
class ParticleSystem;
namespace UI {
class Image;
}
} // namespace Engine

/// One island on the world map, with its name, a lock until it is open, and a sparkle while the player is on it.
class WorldMapIslandButton final : public Engine::Component {
public:
    struct Parts {
        Handle<LocalizedText> nameLabel;
        Handle<Engine::UI::Image> lockImage;
        Handle<Engine::ParticleSystem> selectionParticles;
        Color activeColor;
        Color inactiveColor;
    };

    WorldMapIslandButton(Island targetIsland, Parts parts) : _targetIsland(targetIsland), _parts(parts) {}

    Island TargetIsland() const { return _targetIsland; }
    bool Visible() const { return _visible; }
    void SetVisible(bool visible);
    bool IsSelected() const { return _selected.value_or(false); }

    /// Goes there, or says how to.
    void OnButtonClick();

private:
    void OnStart() override;

    void UpdateUnlockedState();
    void UpdateSelectionTweeners();

    Island _targetIsland;
    Parts _parts;
    bool _visible = false;
    std::optional<bool> _selected;
};
