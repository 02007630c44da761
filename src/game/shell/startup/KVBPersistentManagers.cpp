/*
 * Instantiates a list of templates once per scene name while the program runs; a static set,
 * shared by all instances of the component, remembers the names already dealt with.
 */
#include "game/shell/startup/KVBPersistentManagers.h"

#include "base/Log.h"

#include <set>

void KVBPersistentManagers::OnCreate() {
    static std::set<std::string> loadedScenes;
    if (_currentSceneName.empty())
        Log::Error("[KVBPersistentManagers] Please define the current scene name!");
    if (!loadedScenes.insert(_currentSceneName).second)
        return;

    for (const Engine::Template& manager : _managers) {
        if (manager)
            manager.Instantiate();
        else
            Log::Warning("[KVBPersistentManagers] Skipping an empty entry of '{}'.", _currentSceneName);
    }
}
