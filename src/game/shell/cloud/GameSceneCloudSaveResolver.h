#pragma once

#include "game/shell/cloud/SceneCloudSaveResolver.h"

/// The resolver of the city's scene, which can ask the player, and reloads the scene to take the cloud's city.
class GameSceneCloudSaveResolver final : public SceneCloudSaveResolver {
public:
    void AskPlayerPickLocal() { OnConflictResultPickLocal(); }
    void AskPlayerPickCloud();

private:
    void OnStart() override;
    /// Left to the welcome screen's resolver, since this city would write over the cloud's. A pull that ends here has
    /// always restarted the session.
    void OnConflictResultPickCloud() override {}
    void OnConflictAskPlayer() override;
    void OnConflictResultInvalidGameVersion() override;

    static Routine ReloadWithCloudSave();
};
