#pragma once

#include "framework/localization/LocalizedString.h"

namespace KVB {

/// "Your friend code: ..." with the code, or with a word that it is on its way while there is none yet; or that there
/// is none while the game is offline.
LocalizedString FriendCodeText(const std::string& friendCode);

} // namespace KVB
