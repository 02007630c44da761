#pragma once

#include "base/Delegate.h"
#include "engine/scene/Scene.h"

/// The scenes that can be loaded, and those that are. Loads and unloads happen at the start of the next frame, in the
/// order in which they were asked for.
namespace Engine::Scenes {

using Builder = Delegate<void(Scene&)>;

/// What an unloaded scene's objects held goes back to the allocator this many blocks a frame, from the next frame on,
/// and all of it before another scene is built: for the largest island, over a dozen frames of a few milliseconds
/// each.
constexpr std::size_t BlocksReleasedPerFrame = 16'384;

void Register(std::string name, Builder build);
bool IsRegistered(std::string_view name);

/// Adds the scene to those that are loaded. Throws for a name that is not registered.
std::shared_ptr<AsyncOperation> Load(std::string name);
std::shared_ptr<AsyncOperation> Unload(std::string name);
/// Loads a registered scene within the call, for the rare caller that cannot wait a frame.
void LoadNow(const std::string& name);

/// Whether loads or unloads wait for the next frame.
bool HasPendingRequests();

/// The loaded scene of that name, if there is one.
Scene* Find(std::string_view name);
/// In the order in which they were loaded, with the persistent scene last.
std::vector<Scene*> All();

/// Where new root objects go: the scene made active, or else the first that is loaded, or else the persistent one.
Scene& Active();
void SetActive(Scene& scene);
/// Holds the objects that survive scene switches.
Scene& Persistent();

/// For the runtime: gives back a share of what unloaded scenes held, carries out what has been asked for, and at the
/// very end destroys everything and gives it all back.
void ProcessRequests();
void UnloadAll();

} // namespace Engine::Scenes
