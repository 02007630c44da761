#pragma once

// The balloons that give advice: what to build, what to upgrade, or whatever the advisor thinks.

#include "game/city/balloons/BalloonFactory.h"
#include "game/shell/assets/UISpriteAssetCollection.h"
#include "game/shop/ShopPopupRequests.h"

class KVBIslandState;
class KVBResidentialBuilding;

/// Base of their factories, which keep them rare.
class HintBalloonFactory : public BalloonFactory {
public:
    using BalloonFactory::BalloonFactory;

    int CoolDownAfterShowInMinutes() const final { return 2; }
    int CoolDownAfterCollectInMinutes() const final { return 3; }
};

/// Something that an island can be short of, and which kind of building provides it.
struct Shortage {
    static const Shortage Community;
    static const Shortage Residential;
    static const Shortage Unemployed;

    KVBEnums::SpeechBalloonType balloonType;
    int (KVBIslandState::*demand)();
    int (KVBIslandState::*supply)();
    const char* bodyKey;
    KVBEnums::UISpriteType icon;
    KVBEnums::ShopMenuTabs tab;
};

/// Leads to the shop's tab for what the island is short of.
class ShortageBalloon final : public Balloon {
public:
    explicit ShortageBalloon(const Shortage& shortage) : Balloon(shortage.balloonType), _shortage(shortage) {}

    void Collect() override;

private:
    Shortage _shortage;
};

class ShortageBalloonFactory final : public HintBalloonFactory {
public:
    /// How far demand may run ahead before anybody complains.
    static constexpr int Tolerance = 4;

    ShortageBalloonFactory(KVB::StorageDictionary storage, const Shortage& shortage)
        : HintBalloonFactory(std::move(storage)), _shortage(shortage) {}

    bool CanProduce() override;

private:
    std::shared_ptr<Balloon> CreateBalloonInstance() override { return std::make_shared<ShortageBalloon>(_shortage); }

    Shortage _shortage;
};

/// Leads to a home that has never been upgraded, and expires if that is demolished.
class UpgradeBalloon final : public Balloon, public std::enable_shared_from_this<UpgradeBalloon> {
public:
    explicit UpgradeBalloon(KVBResidentialBuilding& buildingToUpgrade);

    void Collect() override;

private:
    void OnBuildingDestroyed() { shared_from_this()->Expire(); }

    Handle<KVBResidentialBuilding> _buildingToUpgrade;
};

class UpgradeBalloonFactory final : public HintBalloonFactory {
public:
    using HintBalloonFactory::HintBalloonFactory;

    /// It also chooses the building.
    bool CanProduce() override;

private:
    std::shared_ptr<Balloon> CreateBalloonInstance() override;

    Handle<KVBResidentialBuilding> _residentialBuildingToUpgrade;
};
