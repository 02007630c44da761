#include "game/interface/widgets/DynamicScrollRect.h"

#include "framework/localization/Cultures.h"

void DynamicScrollRect::OnLateUpdate() {
    ScrollView::OnLateUpdate();
    const bool fits = VisibleShare() >= 1;
    SetMovement(fits ? Movement::Clamped : Movement::Elastic);
    const bool centred = Content().AnchoredPosition().x == 0;
    if (fits)
        Content().SetAnchoredPosition({0, Content().AnchoredPosition().y});
    else if (centred)
        // Where it stands until it is scrolled, content wider than the view would lose both of its ends. A place that
        // the player or the screen has chosen is kept.
        SetNormalizedPosition(KVB::Translation::Localization::CurrentCultureInfo().IsRightToLeft() ? 1 : 0);
}
