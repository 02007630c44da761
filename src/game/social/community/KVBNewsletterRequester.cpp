/*
 * Decides when to invite the player to the newsletter, and remembers the answer. The next level to
 * ask at is kept in the game's storage and the subscription in the lasting one, so a new game
 * starts again at the first level but does not ask a subscriber. TryShowRequest checks both, waits
 * for the world map to close, and opens the invitation. From there each path ends in
 * MarkAsSubscribed or UpdateNextRequest.
 */
#include "game/social/community/KVBNewsletterRequester.h"

#include "framework/localization/Localization.h"
#include "framework/storage/Storage.h"
#include "game/city/world_map/WorldMapController.h"
#include "game/economy/KVBGameState.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupManager.h"
#include "game/shell/assets/UISpriteAssetCollection.h"
#include "game/social/community/CommunityPopupRequests.h"

using TALMO::Storage::Storage;
using TALMO::Storage::StorageLifecycle;

void KVBNewsletterRequester::OnCreate() {
    SingletonComponent::OnCreate();
    // An instance that is not the valid one stops here, and its two dictionaries stay null.
    if (!IsValidNewInstance())
        return;
    _game = Storage::Get(StorageLifecycle::Game)->GetDictionary(GameStorageKey);
    _forever = Storage::Get(StorageLifecycle::Forever)->GetDictionary(ForeverStorageKey);
}

bool KVBNewsletterRequester::Subscribed() const {
    const Save::Value* value = _forever->Find(SubscribedKey);
    // A missing value, or one that is not a bool, counts as not subscribed.
    return value && value->If<bool>() && *value->If<bool>();
}

void KVBNewsletterRequester::SetSubscribed(bool subscribed) {
    _forever->Set(SubscribedKey, subscribed);
}

// Until a level has been stored, or if the stored value is not a 32-bit integer, this is
// MinLevelToShowPopup, 15.
int KVBNewsletterRequester::NextShowPopupLevel() const {
    const Save::Value* value = _game->Find(ShowPopupAtLevelKey);
    return value && value->If<std::int32_t>() ? *value->If<std::int32_t>() : MinLevelToShowPopup;
}

void KVBNewsletterRequester::SetNextShowPopupLevel(int level) {
    _game->Set(ShowPopupAtLevelKey, std::int32_t{level});
}

void KVBNewsletterRequester::TryShowRequest() {
    if (Subscribed() || KVBGameState::Instance()->Level() < NextShowPopupLevel())
        return;
    // Nothing is shown over the world map; the handler tries again once it is hidden.
    if (WorldMapController* worldMap = WorldMapController::InstanceIfAvailable();
        worldMap && worldMap->IsWorldMapVisible()) {
        worldMap->WorldMapVisibilityEvent += Bind(this, &KVBNewsletterRequester::OnWorldMapVisibility);
        return;
    }
    using Localization::Key;
    const Action decline = Bind(this, &KVBNewsletterRequester::UpdateNextRequest);
    // Accepting only opens the sign-up popup, and stores nothing yet. Signing up there marks the
    // player as subscribed, while closing it without doing so counts as a refusal and moves the
    // next level on.
    const Action accept = Bind(this, [this] {
        PopupManager::Instance()->RequestPopup(
            OVPNewsletterPopupRequest(Bind(this, [this] { MarkAsSubscribed(SubscriptionSource::AfterLevelUp); }),
                                      Bind(this, &KVBNewsletterRequester::UpdateNextRequest)));
    });
    PopupManager::Instance()->RequestPopup(GenericPopupRequest(
        Key("OVP_MENU_NEWSLETTER"), Localization::Format(Key("newsletter_subscribe_request"), Key("gold")),
        Key("rating_yes"), Key("confirmspend.no_thanks"),
        UISpriteAssetCollection::Instance()->GetAsset(KVBEnums::UISpriteType::NewsletterIcon), accept, decline, decline,
        true, false));
}

void KVBNewsletterRequester::OnWorldMapVisibility(bool visible) {
    if (visible)
        return;
    // Removed before trying again, because TryShowRequest may add it anew. That call also repeats
    // the checks, as the level or the subscription may have changed in the meantime.
    WorldMapController::Instance()->WorldMapVisibilityEvent -=
        Bind(this, &KVBNewsletterRequester::OnWorldMapVisibility);
    TryShowRequest();
}

void KVBNewsletterRequester::MarkAsSubscribed(SubscriptionSource source) {
    // Stops all later invitations, as TryShowRequest returns at once for a subscriber.
    SetSubscribed(true);
    KVB::Analytics::NewsletterSubscription(source, KVBGameState::Instance()->Level());
}

void KVBNewsletterRequester::UpdateNextRequest() {
    const int level = KVBGameState::Instance()->Level();
    // Moves on by at least one step of ten, then by more until the result is no longer below the
    // player's level. From 15, a refusal at level 15 gives 25; one at level 47 passes 25, 35 and
    // 45 and gives 55.
    int next = NextShowPopupLevel() + IncreaseAmountNextShowLevel;
    while (next < level)
        next += IncreaseAmountNextShowLevel;
    SetNextShowPopupLevel(next);
}

void KVBNewsletterRequester::OnDestroy() {
    // The requester may go while it still waits for the map, whose event would otherwise keep a
    // handler bound to it.
    if (WorldMapController* worldMap = WorldMapController::InstanceIfAvailable())
        worldMap->WorldMapVisibilityEvent -= Bind(this, &KVBNewsletterRequester::OnWorldMapVisibility);
    SingletonComponent::OnDestroy();
}
