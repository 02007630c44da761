#include "engine/scene/Scenes.h"

#include "base/Errors.h"
#include "base/Immortal.h"
#include "base/Log.h"
#include "engine/scene/Runtime.h"
#include "platform/Memory.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace Engine::Scenes {
namespace {

struct Request final : AsyncOperation {
    bool IsDone() const override { return isDone; }

    void (*carryOut)(const std::string& name) = nullptr;
    std::string name;
    bool isDone = false;
};

struct Stage {
    Stage() { persistent.Open(); }

    std::map<std::string, Builder, std::less<>> builders;
    std::vector<std::shared_ptr<Request>> requests;
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene persistent{"Persistent"};
    Handle<Scene> active;
};

Stage& TheStage() {
    static Immortal<Stage> stage;
    return *stage;
}

std::shared_ptr<AsyncOperation> Ask(void (*carryOut)(const std::string&), std::string name) {
    const auto request = TheStage().requests.emplace_back(std::make_shared<Request>());
    request->carryOut = carryOut;
    request->name = std::move(name);
    return request;
}

void UnloadNow(const std::string& name) {
    auto& loaded = TheStage().loaded;
    const auto found = std::ranges::find(loaded, name, &Scene::Name);
    if (found == loaded.end()) {
        Log::Error("The scene '{}' cannot be unloaded, because it is not loaded.", name);
        return;
    }
    // It leaves the list first, so that nothing made by its dying objects lands in it.
    const std::unique_ptr<Scene> scene = std::move(*found);
    loaded.erase(found);
    if (TheStage().active == scene.get())
        TheStage().active = nullptr;
    // Every object goes within the call, its hooks and destructors run; the allocator has its blocks back over the next
    // frames, since for a whole island that alone would cost as much as the rest.
    const Platform::FreedBlocksHold hold;
    Runtime::Get().DestroyNow(scene->Roots());
}

void CarryOut(Request& request) {
    Log::Guard([&] { request.carryOut(request.name); });
    request.isDone = true;
}

} // namespace

void Register(std::string name, Builder build) {
    TheStage().builders[std::move(name)] = std::move(build);
}

bool IsRegistered(std::string_view name) {
    return TheStage().builders.contains(name);
}

std::shared_ptr<AsyncOperation> Load(std::string name) {
    if (!IsRegistered(name))
        throw ArgumentError(fmt::format("There is no scene named '{}'.", name));
    return Ask(LoadNow, std::move(name));
}

std::shared_ptr<AsyncOperation> Unload(std::string name) {
    return Ask(UnloadNow, std::move(name));
}

void LoadNow(const std::string& name) {
    // A new scene is built in the room that those unloaded before it leave, as when one island follows another:
    // otherwise the heap grows by the new one, and what the old one held leaves holes below it. The free pages go back
    // once the frame is drawn, as after any unloading.
    Platform::ReleaseHeldBlocks(std::numeric_limits<std::size_t>::max());
    Scene& scene = *TheStage().loaded.emplace_back(std::make_unique<Scene>(name));
    TheStage().builders.at(name)(scene);
    scene.Open();
}

Scene* Find(std::string_view name) {
    const auto found = std::ranges::find(TheStage().loaded, name, &Scene::Name);
    return found != TheStage().loaded.end() ? found->get() : nullptr;
}

std::vector<Scene*> All() {
    std::vector<Scene*> scenes;
    for (const auto& scene : TheStage().loaded)
        scenes.push_back(scene.get());
    scenes.push_back(&Persistent());
    return scenes;
}

bool HasPendingRequests() {
    return !TheStage().requests.empty();
}

Scene& Active() {
    Stage& stage = TheStage();
    if (stage.active)
        return *stage.active;
    return stage.loaded.empty() ? stage.persistent : *stage.loaded.front();
}

void SetActive(Scene& scene) {
    TheStage().active = scene;
}

Scene& Persistent() {
    return TheStage().persistent;
}

void ProcessRequests() {
    // Once the last of an unloaded scene's blocks has gone back, so do the heap's free pages.
    if (Platform::HeldBlockCount() > 0 && !Platform::ReleaseHeldBlocks(BlocksReleasedPerFrame))
        Platform::GiveBackFreePages();
    auto& requests = TheStage().requests;
    for (const auto& request : std::exchange(requests, {}))
        CarryOut(*request);

    // A scene that a dying one has asked to take along must not run a frame without it.
    while (!requests.empty() && requests.front()->carryOut == UnloadNow) {
        const std::shared_ptr<Request> request = requests.front();
        requests.erase(requests.begin());
        CarryOut(*request);
    }
}

void UnloadAll() {
    TheStage().requests.clear();
    while (!TheStage().loaded.empty())
        UnloadNow(std::string(TheStage().loaded.back()->Name()));
    Runtime::Get().DestroyNow(Persistent().Roots());
    Platform::ReleaseHeldBlocks(std::numeric_limits<std::size_t>::max());
}

} // namespace Engine::Scenes
