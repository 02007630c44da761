#pragma once

#include "engine/scene/Scene.h"

class ScreenStack;

namespace App {

/// What keeps the player in touch while away: reminders, the rating question and the invitation to the newsletter.
void AddSocial(Engine::Scene& scene);
/// After the screens, since it may open one as it starts.
void AddNewsletterInvitation(Engine::Scene& scene);
/// The community menu and the popups it leads to, and the promotion of the maker's other games.
void AddSocialPopups(ScreenStack& screens);

} // namespace App
