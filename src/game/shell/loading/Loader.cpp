#include "game/shell/loading/Loader.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"

namespace KVB {
namespace {

using namespace Engine;

struct {
    Handle<Scene> oldScene;
    std::shared_ptr<SceneRequest> request;
    bool isLoading = false;
} current;

} // namespace

void Loader::LoadScene(std::shared_ptr<SceneRequest> request) {
    if (current.isLoading)
        return Log::Error("Requested scene '{0}' while '{1}' is being loaded.",
                          request ? request->SceneName() : "(data.SceneName is null)", current.request->SceneName());
    if (!request)
        throw ArgumentError("A scene switch needs a request.");
    Scenes::Load(request->LoaderSceneName());
    current = {Scenes::Active(), std::move(request), true};
}

bool Loader::IsLoading() {
    return current.isLoading;
}

void Loader::OnStart() {
    StartRoutine(Switch(current.request));
}

Routine Loader::Switch(std::shared_ptr<SceneRequest> request) {
    Scene& loaderScene = *Owner().OwningScene();
    // Listed before anything is made in this scene: whatever the switch creates must outlive it.
    const std::vector<Object*> roots = loaderScene.Roots();
    const std::vector<Handle<Object>> ownRoots(roots.begin(), roots.end());

    OnStartLoading();
    SetProgress(0);
    co_yield DoIntroAnimation();
    // From here to the outro the loading screen hides everything else. What is first drawn meanwhile, this screen's own
    // sprites included, is loaded a share a frame, so that no frame of the new scene loads all that it shows at once.
    std::optional<Resources::Cover> cover(std::in_place);
    if (current.oldScene && current.oldScene != &Scenes::Persistent())
        co_yield Scenes::Unload(current.oldScene->Name());
    Resources::UnloadUnused();

    const float weight = request->LoadingWeight();
    StartRoutine(request->LoadDuringSceneSwitch());
    while (!request->HasCompleted()) {
        Resources::LoadAhead();
        SetProgress(request->Progress() * weight);
        co_yield NextFrame;
    }

    const std::shared_ptr<AsyncOperation> load = Scenes::Load(request->SceneName());
    while (!load->IsDone()) {
        Resources::LoadAhead();
        SetProgress(weight + load->Progress() * (1 - weight));
        co_yield NextFrame;
    }

    Scene& target = *Scenes::Find(request->SceneName());
    for (Object* root : loaderScene.Roots())
        if (std::ranges::count(ownRoots, Handle(root)) == 0)
            root->MoveToScene(target);
    Scenes::SetActive(target);
    SetProgress(1);
    // The scenes that the new one loads in turn come too, and they may spread their setup over the covered frames. A
    // scene's sprites are asked for when it is first drawn, in the frame that it comes, so the screen is uncovered only
    // after a frame that asked for nothing new.
    for (bool isSettled = false; !isSettled;) {
        const bool isLoadingAhead = Resources::LoadAhead();
        const bool isBusy = isLoadingAhead || Scenes::HasPendingRequests() || Resources::IsAnythingUnsettled();
        co_yield NextFrame;
        isSettled = !isBusy && !Scenes::HasPendingRequests() && !Resources::IsAnythingUnsettled() &&
                    !Resources::IsAnythingAwaited();
    }
    cover.reset();
    if (request->TakesTapsWhileRevealed())
        LetTapsThrough();
    co_yield DoOutroAnimation();

    Scenes::Unload(loaderScene.Name());
    Resources::UnloadUnused();
    current.isLoading = false;
}

} // namespace KVB
