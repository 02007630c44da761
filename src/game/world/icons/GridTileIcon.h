#pragma once

#include "base/Event.h"
#include "engine/scene/Object.h"

namespace Tweening {
class Tweener;
}

namespace TALMOEngine {

/// Base of the icons that float over an object of the island. A `GridTileIconManager` makes, shows and removes them.
class GridTileIcon : public Engine::Component {
public:
    struct Settings {
        /// Of an object's icons only that with the greatest is shown.
        int priority = 0;
        /// Brings the icon in; in reverse, takes it away.
        Handle<Tweening::Tweener> tweener;
    };

    explicit GridTileIcon(Settings settings);

    int Priority() const { return _settings.priority; }

    virtual void Show();
    virtual void Hide();
    virtual void Remove();

    Event<GridTileIcon&> GridTileIconDestroyedEvent;

protected:
    void OnStart() override;
    void OnDestroy() override { GridTileIconDestroyedEvent(*this); }

    /// At the end of each animation that is not interrupted.
    virtual void OnIconShown() {}
    virtual void OnIconHidden() { Owner().SetActive(false); }
    virtual void OnIconRemoved() { Owner().Destroy(); }

private:
    /// What the running animation ends in.
    enum class Ending { Shown, Hidden, Removed };

    void Animate(bool reversed, Ending ending);
    void OnFinishedPlaying();

    Settings _settings;
    Ending _ending = Ending::Shown;
};

} // namespace TALMOEngine
