#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace SaveGame {

class SaveFile;

/// The owner of a save file.
class IStorageController {
public:
    virtual ~IStorageController() = default;
    /// Brings the tree up to date, and gives the file to write.
    virtual SaveFile& Serialize() = 0;
};

/// Saves a controller's file at an interval of real time, on pause and on quit.
class AutoSaverBehaviour final : public Engine::Component {
public:
    /// Starts the interval anew. Without a controller nothing is saved.
    void Initialize(IStorageController* controller, float interval);

private:
    void OnPause(bool paused) override;
    void OnQuit() override { StopAndSave(); }

    void Restart();
    void StopAndSave();
    Routine SavePeriodically();

    IStorageController* _controller = nullptr;
    float _interval = 0;
    Routine _routine;
};

/// Keeps an `AutoSaverBehaviour` running, across scene switches, until it is released. `controller` must outlive it.
class AutoSaver {
public:
    AutoSaver(IStorageController& controller, std::string name, float interval);
    AutoSaver(const AutoSaver&) = delete;
    AutoSaver& operator=(const AutoSaver&) = delete;
    ~AutoSaver() { Release(); }

    void Release();

private:
    Handle<AutoSaverBehaviour> _behaviour;
};

} // namespace SaveGame
