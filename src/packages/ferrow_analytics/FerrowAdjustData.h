#pragma once

#include "packages/save_game/SaveObject.h"
#include "platform/services/Attribution.h"

namespace FerrowAnalyticsPackage::Adjust {

/// Which campaign brought the player, as the attribution service has it.
struct FerrowAdjustData {
    using Text = std::optional<std::string>;

    /// A field goes by one name in the save file, another as an event's parameter and a third as a property.
    struct Field {
        std::string_view key;
        std::string_view parameter;
        std::string_view property;
        /// Null for a field that is not set.
        Save::Value value;
    };

    static FerrowAdjustData Load(const SaveGame::SaveObject& record);
    SaveGame::SaveObject Serialize() const;
    std::vector<Field> Fields() const;

    friend bool operator==(const FerrowAdjustData&, const FerrowAdjustData&) = default;

    Text SdkVersion;
    Text Adid;
    Platform::Attribution::Origin Origin;
};

} // namespace FerrowAnalyticsPackage::Adjust
