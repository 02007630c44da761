#pragma once

#include "framework/localization/LocalizedText.h"
#include "game/interface/kit/Node.h"
#include "game/interface/popups/BaseContent.h"

class KVBBuilding;

namespace KVB {
class RecyclerGridLayoutGroup;
}

namespace KVBFestivalSystem {

/// The festival popup's buildings tab: the shops of the island's catalogue that the running festival can convert to
/// make its currencies, one currency after another, so that the player can build them.
class FestivalBuildingsContent final : public BaseContent {
public:
    struct ShopItemData {
        Handle<KVBBuilding> ShopBuilding;
        /// The currency that the converted shop makes; empty without one.
        std::string FestivalIcon;

        int UnlockLevel() const;
    };

    static Kit::Node Make();

    /// In the catalogue's order.
    static std::vector<ShopItemData> GetAllFestivalBuildings();
    /// By currency in turn, and within each, the earliest to unlock first.
    static std::vector<ShopItemData> SortBuildings(std::vector<ShopItemData> buildings);

private:
    void Build();
    void OnSetup(const ContentParams& /*contentParams*/) override {}
    void OnContentOpened() override;
    void OnContentClosed() override;

    void ShowFestivalBuildings();
    bool InitBuildingItem(Engine::Object& cell, int index);
    void OnBuildingItemClick(KVBBuilding& building);

    Handle<KVB::RecyclerGridLayoutGroup> _recyclerView;
    Handle<LocalizedText> _subtitleLabel;
    std::vector<ShopItemData> _shopBuildings;
};

} // namespace KVBFestivalSystem
