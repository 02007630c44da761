/*
 * Adds the social side of the game in three steps, each at its own moment of building the scene.
 * The reminder managers go in early, the popups join the screen stack with the other screens, and
 * the newsletter requester follows once those screens exist.
 */
#include "app/scenes/Social.h"

#include "game/interface/popups/ScreenStack.h"
#include "game/social/community/GiftsPopupState.h"
#include "game/social/community/GiftsPopupView.h"
#include "game/social/community/KVBNewsletterRequester.h"
#include "game/social/community/OVPNewsletterPopupState.h"
#include "game/social/community/OVPNewsletterPopupView.h"
#include "game/social/community/OrvaneMenuPopupState.h"
#include "game/social/community/OrvaneMenuPopupView.h"
#include "game/social/cross_promo/OtherGamesPopupState.h"
#include "game/social/cross_promo/OtherGamesPopupView.h"
#include "game/social/cross_promo/PromoPopupState.h"
#include "game/social/cross_promo/PromoPopupView.h"
#include "game/social/notifications/ComeBackNotificationsManager.h"
#include "game/social/notifications/KVBLocalNotificationManager.h"

namespace App {

void AddSocial(Engine::Scene& scene) {
    // Before every provider of reminders, which registers as it starts.
    scene.AddObject("Notifications").Add<KVBLocalNotificationManager>();
    // One of the providers of reminders, so it has to stay below the notification manager.
    scene.AddObject("ComeBackNotifications").Add<ComeBackNotificationsManager>();
}

// Kept apart from AddSocial so that the caller can run it after AddSocialPopups has registered the
// newsletter popup.
void AddNewsletterInvitation(Engine::Scene& scene) {
    scene.AddObject("NewsletterRequester").Add<KVBNewsletterRequester>();
}

void AddSocialPopups(ScreenStack& screens) {
    // Registers the community menu first, followed by the other popups.
    screens.Add<OrvaneMenuPopupState, OrvaneMenuPopupView>("OrvaneMenuPopup");
    screens.Add<GiftsPopupState, GiftsPopupView>("GiftsPopup");
    screens.Add<OVPNewsletterPopupState, OVPNewsletterPopupView>("OVPNewsletterPopup");
    screens.Add<OtherGamesPopupState, OtherGamesPopupView>("OtherGamesPopup");
    screens.Add<PromoPopupState, PromoPopupView>("PromoPopup");
}

} // namespace App
