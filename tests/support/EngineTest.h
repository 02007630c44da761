#pragma once

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/scene/Runtime.h"
#include "platform/Services.h"
#include "support/HeadlessEngine.h"

#include <gmock/gmock.h>

namespace Support {

/// A test with a running engine and an empty data folder. It ends as the game does, and fails on any logged error that
/// it has neither taken nor allowed.
class EngineTest : public testing::Test, public HeadlessEngine {
protected:
    using HeadlessEngine::HeadlessEngine;

    ~EngineTest() override { EXPECT_THAT(log.Unexpected(), testing::IsEmpty()); }

    /// While the derived fixture's fields, which components may refer to, are still there.
    void TearDown() override {
        files.StopFailing();
        Engine::Application::Shutdown();
    }
};

} // namespace Support
