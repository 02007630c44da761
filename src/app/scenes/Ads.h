#pragma once

#include "engine/scene/Scene.h"

namespace App {

/// The ad providers, the managers that decide when an ad may show, and the effects that videos buy. After the web
/// service, whose saved properties the managers read when they start.
void AddAds(Engine::Scene& scene);

} // namespace App
