#pragma once

#include "game/interface/kit/Buttons.h"
#include "game/interface/kit/Containers.h"
#include "game/interface/kit/Dialogs.h"
#include "game/interface/kit/Gauges.h"
#include "game/interface/kit/Motions.h"
#include "game/interface/kit/Texts.h"

/// The pieces from which every screen is put together. A screen is a nested description that sizes itself, in any
/// language and on any display:
///
///     void QuestionView::Build() {
///         using namespace Kit;
///         Dialog(*this, {.width = 560}, Title().As(&_title),
///                Body().As(&_body),
///                Row(RedButton("no", Bind(this, &QuestionView::OnNoClicked)),
///                    GreenButton("yes", Bind(this, &QuestionView::OnYesClicked)).As(&_yes)))
///             .Furnish(Owner());
///     }
///
/// A piece takes the size that it prefers and stands in the middle, unless it is told to grow. Rows, alignments and
/// paddings mirror for languages that are written from the right. `Node` has what can be said of any piece.
namespace Kit {}
