#pragma once

#include "framework/localization/LocalizedString.h"

namespace KVB {

/// "Your friend code: ..." with the code, or with a word that it is on its way while there is none yet.
LocalizedString FriendCodeText(const std::string& friendCode);

} // namespace KVB
