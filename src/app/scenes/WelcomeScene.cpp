#include "app/scenes/SceneBuilders.h"

#include "app/scenes/Scenery.h"
#include "engine/resources/Resources.h"
#include "engine/ui/controls/Button.h"
#include "game/shell/KVBSettings.h"
#include "game/shell/cloud/SceneCloudSaveResolver.h"
#include "game/shell/startup/KVBLoadingScreen.h"
#include "game/shell/startup/KVBPersistentManagers.h"
#include "game/shell/startup/ServiceRegisterers.h"

namespace App {

using namespace Engine;
using namespace Engine::UI;

namespace {

LocalizedText& AddText(Object& parent, std::string name, std::string key, float size, Anchor alignment) {
    Object& object = AddRect(parent, std::move(name));
    object.Add<Label>("",
                      LabelStyle{.fontSize = size, .alignment = alignment, .effects = {Color::FromRgb(0x352C4E), 2}});
    return object.Add<LocalizedText>(std::move(key));
}

} // namespace

void BuildWelcomeScene(Scene& scene) {
    scene.AddObject("Managers")
        .Add<KVBPersistentManagers>("Welcome",
                                    std::vector{Persistent<KVB::KVBLoadingScreenServiceLocatorRegisterer>("Services")});

    Object& canvas = AddCanvas(scene, "Welcome", 0);
    auto& screen = canvas.Add<KVBLoadingScreen>();
    canvas.Add<TALMOEngine::Serializing>("LoadingScreen", TALMO::Storage::StorageLifecycle::Player);
    AddBackdrop(canvas, "brand/welcome");
    AddPicture(canvas, "brand/logo", Anchor::UpperCenter, {0, -36});
    Object& play = AddRect(canvas, "Play");
    play.Add<Image>(Resources::GetSprite("ui/button_green")).Transform().Pin(Anchor::LowerCenter, {280, 96}, {0, 70});
    play.Add<Button>(Bind(&screen, &KVBLoadingScreen::OnPlayClick));
    AddText(play, "Text", "play", 40, Anchor::MiddleCenter);
    screen.parts = {AddText(canvas, "FriendCode", "", 18, Anchor::LowerRight),
                    AddText(canvas, "Version", "", 18, Anchor::LowerLeft), play};

    // After the screen, whose new game must not delete a city that has just come from the cloud.
    scene.AddObject("CloudResolver").Add<SceneCloudSaveResolver>();

    // The music begins with the title, long before an island applies the same switches.
    KVBSettings& settings = KVBSettings::Instance();
    settings.SetMusicEnabled(settings.MusicEnabled());
    settings.SetSoundEffectsEnabled(settings.SoundEffectsEnabled());
}

} // namespace App
