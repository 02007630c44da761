#pragma once

#include "engine/Time.h"
#include "engine/scene/Runtime.h"
#include "platform/Services.h"
#include "support/FakeAudio.h"
#include "support/FakeWindow.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Support {

/// For tests of components: a window, silent audio, and frames that are as long as the test says.
class EngineTest : public testing::Test {
protected:
    /// While the derived fixture's fields, which components may refer to, are still there.
    void TearDown() override { Engine::Runtime::Get().Quit(); }

    static void RunFrame(double seconds = 1.0 / 60) {
        Engine::Time::Advance(seconds);
        Engine::Runtime::Get().Update();
    }

    LogCapture log;
    FakeWindow& window = Platform::Install<Platform::Window, FakeWindow>();
    FakeAudio& audio = Platform::Install<Platform::Audio, FakeAudio>();
};

} // namespace Support
