#pragma once

#include "engine/scene/Object.h"

class Balloon;

/// The one balloon that a vehicle or a building may carry, from its showing until it is collected or expires.
class BalloonHolder : public Tracked {
public:
    /// Null when there is none.
    Balloon* Get() const { return _balloon.get(); }
    /// `host` has a `GridTileIconManager`. A second balloon is refused, with an error that calls the host `hostKind`.
    void Show(std::shared_ptr<Balloon> balloon, Engine::Object& host, std::string_view hostKind);

private:
    void OnBalloonGone();

    std::shared_ptr<Balloon> _balloon;
    Handle<Engine::Object> _host;
};
