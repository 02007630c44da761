#pragma once

#include "base/Event.h"
#include "framework/services/SingletonComponent.h"

/// Saves every minute and whenever the player leaves, and tells the game of the player's leaving and coming back.
class KVBAutoSaver final : public TALMO::Core::SingletonComponent<KVBAutoSaver> {
public:
    /// In real seconds.
    static constexpr float SaveInterval = 60;

    /// Before the save, so that what handlers change is in it.
    Event<> LeaveGame;
    Event<> ReturnToGame;

    void FireLeaveGame() const { LeaveGame(); }
    void FireReturnToGame() const { ReturnToGame(); }
    /// Raises `LeaveGame` and saves.
    void PrepareLeavingGame() const;

private:
    void OnStart() override { StartRoutine(SavePeriodically()); }
    void OnPause(bool paused) override;
    void OnQuit() override;

    static Routine SavePeriodically();
    Routine RestartIfStale() const;
};
