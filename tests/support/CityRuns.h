#pragma once

#include "support/Installation.h"
#include "support/Playing.h"

namespace Support {

/// Runs of the game into the city on one data folder, each beginning a given time after the one before began.
class CityRuns : public testing::Test {
protected:
    void RunAfter(TimeSpan pause, const Delegate<void(HeadlessEngine&)>& play) {
        installation.options.now = _last + pause;
        _last = installation.options.now;
        installation.Run([&](HeadlessEngine& engine) {
            Playing::StartToCity(engine);
            play(engine);
        });
    }

    Installation installation;

private:
    DateTime _last = installation.options.now;
};

} // namespace Support
