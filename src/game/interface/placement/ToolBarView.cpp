/*
 * Shared layout of the tool bars: a hint above a row of tools. BuildBar must run before
 * SetHintText, since it sets `_hintLabel`.
 */
#include "game/interface/placement/ToolBarView.h"

#include "framework/localization/LocalizedText.h"
#include "game/interface/kit/Kit.h"

using namespace Kit;

void ToolBarView::SetHintText(LocalizedString text) {
    _hintLabel->Owner().SetActive(true);
    _hintLabel->SetLocalizedString(std::move(text));
}

void ToolBarView::BuildBar(const Node& tools) {
    // The plate lets pointers through, so that the hint does not block taps on the island behind
    // it.
    const Node hint = DarkPanel(Outlined({}, 20).As(&_hintLabel)).Padding(18, 6).With([](Engine::Object& plate) {
        plate.Require<Engine::UI::Graphic>().SetCatchesPointers(false);
    });
    Engine::Object& bar = Column(hint, tools).Named("Bar").Spacing(6).Pin(Anchor::LowerCenter, {0, 8}).AddTo(Owner());
    SetTweener(Motions::SlideIn(bar, {0, -240}));
}
