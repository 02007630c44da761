/*
 * Asks the current culture on every call, so the row stores no direction.
 */
#include "game/interface/layout/KVBLayoutGroup.h"

#include "framework/localization/Cultures.h"

namespace KVB {

bool CultureHorizontalLayoutGroup::IsRtl() const {
    return Translation::Localization::CurrentCultureInfo().IsRightToLeft();
}

} // namespace KVB
