#pragma once

namespace App {

/// Makes the game known to the engine and asks for its first scene. The platform's services must be installed.
void Start();

} // namespace App
