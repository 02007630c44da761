#pragma once

#include "support/HeadlessEngine.h"
#include "support/LoopbackServer.h"

namespace Drive {

/// One run of the game, and the commands that play it. A command that fails throws.
class Driver {
public:
    /// The game starts with the first command that needs it.
    explicit Driver(Support::EngineOptions options) : _options(std::move(options)) {}

    void Execute(std::string_view command, std::string_view argument);
    /// Quits as closing the window does.
    void Quit();
    DateTime Now() const { return _engine ? _engine->clocks.utcNow : _options.now; }

private:
    Support::HeadlessEngine& Game();
    Support::LoopbackServer& Server() { return _server ? *_server : _server.emplace(); }
    void CheckLog() const;
    Vector2 PixelOf(std::string_view what);
    bool IsSeen(std::string_view what);

    void Wait(std::string_view seconds);
    void Away(std::string_view seconds);
    void Tap(std::string_view what);
    void Drag(std::string_view fromAndTo);
    void Wheel(std::string_view notches);
    void Back(std::string_view);
    void Type(std::string_view text);
    void Until(std::string_view what);
    void Expect(std::string_view what);
    void Absent(std::string_view what);
    void See(std::string_view);
    void Shot(std::string_view file);
    void Allow(std::string_view text);
    void Setting(std::string_view line);
    void Serve(std::string_view pathAndBody);

    Support::EngineOptions _options;
    std::vector<std::string> _allowed;
    std::string _settings;
    std::optional<Support::LoopbackServer> _server;
    std::optional<Support::HeadlessEngine> _engine;
};

} // namespace Drive
