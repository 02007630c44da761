#pragma once

#include "base/Event.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Template.h"

namespace KVBFestivalSystem {

class FestivalFindHotAirBalloons;

/// Places the day's hot-air balloon on the island when the island's scene starts, while the running phase lets the
/// player find one, and pays it when it is tapped. Each island gets one roll a day.
class HotAirBalloonManager final : public Engine::Component {
public:
    /// The install's identifier that the game hands the activity: one for every device.
    static constexpr std::string_view VisitingIslandUuid{};

    /// Readies a balloon that has just been made: what a tap does, and what its reward flies from.
    using InitBalloon = Delegate<void(Engine::Object& balloon, Action tap, const Tracked* earnSource)>;

    struct Parts {
        Engine::Template balloonTemplate;
        Handle<Engine::Collider> spawnArea;
        Handle<Engine::Object> grid;
        InitBalloon initBalloon;
    };

    explicit HotAirBalloonManager(Parts parts) : _parts(std::move(parts)) {}

    /// The balloon on the island, if any.
    Engine::Object* Balloon() const { return _balloon.Get(); }

private:
    void OnStart() override;
    void OnFestivalsLoaded();
    static std::shared_ptr<FestivalFindHotAirBalloons> Activity();
    void OnBalloonTapped();
    void ShowWalletFull() const;

    Parts _parts;
    Handle<Engine::Object> _balloon;
    Subscription _loaded;
};

} // namespace KVBFestivalSystem
