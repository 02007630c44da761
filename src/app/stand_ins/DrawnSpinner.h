#pragma once

#include "base/Handle.h"
#include "platform/services/Spinner.h"

namespace Engine {
class Object;
}

namespace App {

/// The busy spinner, drawn by the game itself.
class DrawnSpinner final : public Platform::Spinner {
public:
    void SetShown(bool shown) override;

private:
    Handle<Engine::Object> _screen;
};

} // namespace App
