#pragma once

#include "game/shell/cloud/SceneCloudSaveResolver.h"

/// The resolver of the city's scene, which can ask the player, and reloads the scene to take the cloud's city.
class GameSceneCloudSaveResolver final : public SceneCloudSaveResolver {
public:
    void AskPlayerPickLocal() { OnConflictResultPickLocal(); }
    void AskPlayerPickCloud();

private:
    void OnStart() override;
    void OnConflictAskPlayer() override;
    void OnConflictResultInvalidGameVersion() override;

    static Routine ReloadWithCloudSave();
};
