#pragma once

#include "base/Event.h"
#include "game/shell/cloud/ConflictResolver.h"
#include "game/shell/cloud/ICloudStorage.h"

/// Pushes the city to the cloud, pulls it back, and holds pushes back while it is open which of the two cities counts.
class CloudStorage : public Tracked {
public:
    using ConflictSolution = ConflictResolver::ConflictSolution;

    CloudStorage();

    /// After every pull that has read a save.
    Event<ConflictSolution> ConflictResolutionComplete;
    /// When a solution has been carried out.
    Event<> ConflictResolved;

    /// Whether this installation has been given a cloud at all.
    bool CloudStorageAvailable() const;
    bool Authenticated() const { return _backEnd->Authenticated(); }
    void Authenticate(Delegate<void(bool)> callback) { _backEnd->Authenticate(std::move(callback)); }
    void Deauthenticate() { _backEnd->Deauthenticate(); }

    /// A new one is made for every new game.
    const std::string& SaveGuid() const { return _saveGuid; }
    LocalGameState GetLocalGameState() const;
    const std::optional<CloudGameState>& LastCloudGameState() const { return _lastCloudGameState; }
    /// What is still to be carried out.
    ConflictSolution LastResolutionResult() const { return _lastResolutionResult; }
    /// While a pull runs, and after one that could not read: the cloud may hold a city that a push would destroy.
    bool IsCloudUnknown() const { return _isCloudUnknown; }

    bool CanPush() const;
    void Push();
    /// The callback learns whether a save was read and decided on.
    void Pull(Delegate<void(bool)> callback);

    /// Whether the last pull brought a city.
    bool HasCloudSaveGame() const { return _lastCloudGameState && _lastCloudGameState->SaveGame; }
    /// Puts that city in place of the local one. Without one it changes nothing.
    void LoadLastCloudSaveGame();
    void OnConflictResolved();

    void FireConflictResolutionCompleteEvent(ConflictSolution solution) const { ConflictResolutionComplete(solution); }
    void FireConflictResolvedEvent() const { ConflictResolved(); }

private:
    bool Decide(const std::string& bytes);
    void OnNewGame();
    void WriteRecord() const;

    std::unique_ptr<ICloudStorage> _backEnd;
    std::string _saveGuid;
    std::optional<std::string> _saveStateGuid;
    std::string _installGuid;
    std::optional<CloudGameState> _lastCloudGameState;
    ConflictSolution _lastResolutionResult = ConflictSolution::None;
    bool _isCloudUnknown = false;
};
