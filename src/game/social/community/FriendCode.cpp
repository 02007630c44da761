#include "game/social/community/FriendCode.h"

#include "framework/localization/Localization.h"

LocalizedString KVB::FriendCodeText(const std::string& friendCode) {
    using namespace Localization;
    return Format(Key("loading_screen.social_your_friendcode"),
                  friendCode.empty() ? Key("social_loading") : Literal(friendCode));
}
