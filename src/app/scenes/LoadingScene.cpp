/*
 * Builds the loading screen and gives its canvas the loader, which gets the progress bar and a
 * canvas group starting at 0.
 */
#include "app/scenes/SceneBuilders.h"

#include "app/scenes/TitlePieces.h"
#include "game/shell/cloud/SceneCloudSaveResolver.h"
#include "game/shell/loading/FadingLoader.h"

namespace App {

using namespace Kit;

void BuildLoadingScene(Engine::Scene& scene) {
    scene.AddObject("CloudResolver").Add<SceneCloudSaveResolver>();

    Handle<Engine::UI::Slider> bar;
    // As(&bar) ties the slider to the handle above, which is read only after AddTitleScreen has
    // taken the content.
    const Node content =
        Column(Picture("brand/logo_small"), TallSpacer(), Outlined("loading", 26), LoadingBar().As(&bar));
    Engine::Object& canvas = AddTitleScreen(scene, "Loading", LoaderSortingOrder, Backdrop("brand/loading"),
                                            content.Padding({24, 24, 36, 56}));
    canvas.Add<KVB::WEXALoader>(canvas.Add<Engine::UI::CanvasGroup>(0.0f), *bar);
}

} // namespace App
