#pragma once

#include "engine/Time.h"
#include "framework/storage/DailyAbstractState.h"
#include "game/economy/PlayTime.h"

namespace TALMOEngine {

/// Base of the player's saved state: it adds the play time.
template <class T>
class GameState : public DailyAbstractState<T>, public PlayTime {
protected:
    GameState() : PlayTime(static_cast<PersistentState&>(*this)) {}

    void OnNewGameState() override { ResetTotals(); }

private:
    void OnUpdate() override { CountFrame(Engine::Time::UnscaledDeltaTime()); }
};

} // namespace TALMOEngine
