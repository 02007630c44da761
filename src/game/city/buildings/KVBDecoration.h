#pragma once

#include "game/city/buildings/KVBBuilding.h"

/// A building that gives happiness wherever it stands.
class KVBDecoration final : public KVBBuilding {
public:
    using KVBBuilding::KVBBuilding;

    std::vector<KVBEnums::BuildingProperty> ShownProperties() const override;
    LocalizedString InfoText() const override;
};
