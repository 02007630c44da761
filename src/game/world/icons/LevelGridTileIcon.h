/*
 * Writes a whole number, formatted by Localization::Integer, into a label that its creator
 * supplies; showing, hiding and removal are those of GridTileIcon, unchanged.
 */
#pragma once

#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedText.h"
#include "game/world/icons/GridTileIcon.h"

/// Shows a building's level.
class LevelGridTileIcon final : public TALMOEngine::GridTileIcon {
public:
    LevelGridTileIcon(Settings settings, LocalizedText& levelLabel) : GridTileIcon(settings), _levelLabel(levelLabel) {}

    void SetLevel(int level) { _levelLabel->SetLocalizedString(Localization::Integer(level)); }

private:
    Handle<LocalizedText> _levelLabel;
};
