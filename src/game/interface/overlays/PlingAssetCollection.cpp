/*
 * Fills the table from each kind of pling to its template, from which `PlingManager` takes the one
 * to instantiate. A new kind needs an entry here.
 */
#include "game/interface/overlays/PlingAssetCollection.h"

#include "game/interface/overlays/OverlayTemplates.h"

using KVBEnums::PlingType;
using OverlayTemplates::PlingTemplate;

// The two text kinds have an empty icon, so they show no picture and float for 2 seconds instead
// of 1.1.
PlingAssetCollection::PlingAssetCollection()
    : DictionaryAssetCollection({
          {PlingType::Cash, PlingTemplate("CashPling", "icons/cash", Color::FromRgb(0xC8FF9A))},
          {PlingType::Gold, PlingTemplate("GoldPling", "icons/gold", Color::FromRgb(0xFFE066))},
          {PlingType::Xp, PlingTemplate("XpPling", "icons/xp", Color::FromRgb(0xB5E6FF))},
          {PlingType::Text, PlingTemplate("TextPling", "", Color::White)},
          {PlingType::RedWarningText, PlingTemplate("WarningPling", "", Color::FromRgb(0xFF8F80))},
      }) {}
