#include "app/scenes/SceneBuilders.h"

#include "app/scenes/Scenery.h"
#include "game/shell/cloud/SceneCloudSaveResolver.h"
#include "game/shell/loading/FadingLoader.h"

namespace App {

using namespace Engine;
using namespace Engine::UI;

void BuildLoadingScene(Scene& scene) {
    scene.AddObject("CloudResolver").Add<SceneCloudSaveResolver>();

    Object& canvas = AddCanvas(scene, "Loading", LoaderSortingOrder);
    AddBackdrop(canvas, "brand/loading");
    AddPicture(canvas, "brand/logo_small", Anchor::UpperCenter, {0, -36});
    canvas.Add<KVB::WEXALoader>(canvas.Add<CanvasGroup>(0.0f), AddProgressBar(canvas));
}

} // namespace App
