#pragma once

/// The game's loop, and its life as a program: pause, focus and quit. The platform's services must be installed.
namespace Engine::Application {

#ifdef CALVORIA_DEVELOPMENT
inline constexpr bool IsDevelopmentBuild = true;
#else
inline constexpr bool IsDevelopmentBuild = false;
#endif

/// Runs paced frames until asked to quit, shuts down, and gives the exit code.
int Run();

// The parts of `Run`, for whoever drives the game at a pace of their own.

/// Takes in the window's events and, unless paused, runs a frame up to and including its layout.
void Update();
void Draw();
/// Every quit step, and then the destruction of everything.
void Shutdown();

/// Ends the loop after the present frame.
void Quit(int exitCode = 0);
bool IsQuitRequested();
int ExitCode();

/// While the window is minimised no frames run.
bool IsPaused();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

} // namespace Engine::Application
