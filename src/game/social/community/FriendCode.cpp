#include "game/social/community/FriendCode.h"

#include "base/text/OutsideText.h"
#include "framework/localization/Localization.h"
#include "game/online/KVBWebService.h"

LocalizedString KVB::FriendCodeText(const std::string& friendCode) {
    using namespace Localization;
    // Without a server no code will ever come, and waiting for one would be a promise that is never kept.
    if (friendCode.empty() && !KVBWebService::HasServer())
        return Key("social_friendcode_offline");
    return Format(Key("loading_screen.social_your_friendcode"),
                  friendCode.empty() ? Key("social_loading") : Literal(Text::WithoutControls(friendCode)));
}
