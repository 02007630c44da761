#pragma once

#include "engine/scene/Component.h"
#include "game/shell/cloud/ConflictResolver.h"

/// Carries out what a pull has decided, as far as that needs no player. For scenes in which nothing has read the city
/// yet.
class SceneCloudSaveResolver : public Engine::Component {
public:
    void OnConflictResolutionComplete(ConflictResolver::ConflictSolution solution);

protected:
    void OnStart() override;

    virtual void OnConflictResultPickLocal();
    virtual void OnConflictResultPickCloud() { TakeCloudSave(); }
    /// These two stay pending, for the city's scene.
    virtual void OnConflictAskPlayer() {}
    virtual void OnConflictResultInvalidGameVersion() {}

    static void TakeCloudSave();
};
