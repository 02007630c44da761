/*
 * Runs a building's levels: it waits out an upgrade on the game clock, raises the level, draws the
 * matching look and icon, and saves the level and end time. StartUpgrade hands the work to the
 * UpgradeBehaviour routine, which waits until _upgradedTime and then calls PerformUpgrade;
 * UpgradeImmediately goes straight there. The routine shares _isUpgrading, _upgradedTime and
 * _upgradeWait with FinishUpgrade, demolition and saving. After a load, OnDeserialized starts the
 * same routine again, which picks up the saved end time.
 */
#include "game/city/buildings/UpgradableBuilding.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Collider.h"
#include "framework/localization/Localization.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/storage/StorageDictionary.h"
#include "framework/time/Timing.h"
#include "game/analytics/Analytics.h"
#include "game/interface/overlays/OverlayProgress.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/world/buildings/KVBBuilderManager.h"
#include "game/world/effects/Smoke.h"
#include "game/world/grid/IsometricGrid.h"
#include "game/world/icons/GridTileIconManager.h"
#include "game/world/icons/LevelGridTileIcon.h"

namespace TALMOEngine {
namespace {

using KVBEnums::GridTileIconType;
using TALMO::Scheduling::Scheduler;
using TALMO::Scheduling::Timing::GameTime;

constexpr std::string_view LevelKey = "level";
constexpr std::string_view UpgradedTimeKey = "upgradedTime";

// One switch for all buildings. It starts hidden, so UpdateLevelIcon shows no icon until
// SetLevelIconsHidden turns it off.
bool levelIconsHidden = true;

} // namespace

bool UpgradableBuilding::LevelIconsHidden() {
    return levelIconsHidden;
}

void UpgradableBuilding::SetLevelIconsHidden(bool hidden, const IsometricGrid& grid) {
    // An unchanged setting ends here, which spares the walk over the grid. Only buildings on this
    // grid are refreshed; others follow the switch when they next call UpdateLevelIcon.
    if (std::exchange(levelIconsHidden, hidden) == hidden)
        return;
    for (const Handle<GridTile>& tile : grid.Tiles())
        if (auto* building = tile->Owner().Get<UpgradableBuilding>())
            building->UpdateLevelIcon();
}

void UpgradableBuilding::UpdateLevelIcon() {
    if (levelIconsHidden)
        Icons().RemoveIcon(GridTileIconType::Level);
    else if (MaximumLevel() != 0 && State() != BuildingState::Constructing)
        if (auto* icon = Icons().SetIcon<LevelGridTileIcon>(GridTileIconType::Level))
            icon->SetLevel(DisplayLevel());
}

void UpgradableBuilding::UpdateLook() {
    Engine::SpriteRenderer* renderer = Tile().SpriteRenderer();
    const std::string sprite = Content::SpriteAtLevel(_definition, _currentLevel);
    // The sprite's name stands for the whole look: when it is unchanged, the collider and the
    // smoke are left as they are too.
    if (!renderer || renderer->GetSprite().Name() == sprite)
        return;
    renderer->SetSprite(Engine::Resources::GetSprite(sprite));
    if (auto* collider = Tile().Owner().Get<Engine::Collider>())
        collider->SetPolygon(renderer->GetSprite().Outline());
    const Vector2 rise = Content::ChimneyRiseAtLevel(_definition, _currentLevel);
    // Smoke children take the chimney positions in child order, each lifted by the level's rise.
    // Children beyond the last position stay where they are.
    auto chimney = _definition.smoke.begin();
    for (Engine::Object& child : Tile().Owner().Children())
        if (child.Get<Smoke>() && chimney != _definition.smoke.end())
            child.SetLocalPosition(*chimney++ + rise);
}

LocalizedString UpgradableBuilding::ReasonWhyCantUpgrade() const {
    return CanUpgrade() ? LocalizedString() : Localization::Key("object_upgraded_to_maximum_level");
}

int UpgradableBuilding::UpgradeTime() const {
    // The base is the construction time in whole minutes, at least 5, scaled by 0.75 plus 0.15 per
    // level and cut to whole minutes again. A construction of 100 seconds counts as 5 minutes; at
    // level 1 that gives 0.9 * 5 = 4.5, cut to 4, so 240 seconds.
    const auto minutes = static_cast<float>(std::max(5, ConstructionTime() / 60));
    return static_cast<int>((0.75f + 0.15f * static_cast<float>(_currentLevel)) * minutes) * 60;
}

bool UpgradableBuilding::AnnounceUpgrade() const {
    if (!CanUpgrade()) {
        Log::Warning("{}: Cannot upgrade, since current level is {} and maximum level is {}", CachedName(),
                     _currentLevel, MaximumLevel());
        return false;
    }
    KVBAudioManager::Instance()->PlayClip(KVBEnums::Clip::UpgradeBuilding);
    return true;
}

bool UpgradableBuilding::StartUpgrade() {
    if (!AnnounceUpgrade())
        return false;
    _upgradeBehaviourRoutine.Start(UpgradeBehaviour(), Owner());
    return true;
}

bool UpgradableBuilding::UpgradeImmediately() {
    if (!AnnounceUpgrade())
        return false;
    PerformUpgrade();
    return true;
}

double UpgradableBuilding::UpgradeTimeLeft() const {
    return _upgradeWait ? Scheduler::TimeLeft(_upgradeWait) : 0;
}

void UpgradableBuilding::FinishUpgrade() {
    // Listeners are later told _upgradedTime, so it has to become the real end instead of the
    // planned one.
    if (_upgradeWait)
        _upgradedTime = GameTime();
    FinishWait(_upgradeWait);
}

Routine UpgradableBuilding::UpgradeBehaviour() {
    // If this was true already, the upgrade came from a save, and its start is not announced a
    // second time.
    if (!std::exchange(_isUpgrading, true)) {
        _upgradedTime = GameTime() + UpgradeTime();
        Owner().Broadcast(&IUpgradeListener::OnUpgradeStarted);
        SaveRecord();
        KVBBuilderManager::Instance()->StartTracking(*this, _upgradedTime, _definition.upgradeCranes);
    } else if (KVBBuilderManager::Instance()->IsSpeedupped(*this)) {
        _upgradedTime = GameTime();
    } else if (_upgradedTime < 0) {
        Log::Warning("upgradedTime shouldn't be less then 0");
        _upgradedTime = GameTime() + UpgradeTime();
    }
    ShowUpgradeProgress();

    // Kept in a member so that UpgradeTimeLeft can read it and FinishUpgrade or OnDemolishStarted
    // can end it early.
    _upgradeWait = WaitUntil(_upgradedTime);
    co_yield _upgradeWait;
    _upgradeWait = nullptr;

    // Demolition ends the wait too, so only this flag tells a cancelled upgrade from a finished
    // one. The exchange clears it for the next upgrade.
    if (!std::exchange(_upgradeCancelled, false)) {
        PerformUpgrade();
        co_return;
    }
    _isUpgrading = false;
    HideUpgradeProgress();
    SaveRecord();
    KVBBuilderManager::Instance()->FinishTracking(*this);
}

void UpgradableBuilding::PerformUpgrade() {
    using namespace KVB::Analytics;
    // Reported before the level goes up, because CanActivate is about the step from level 0.
    BuildingAction(CanActivate() ? ItemNameBuildingActionActivate : ItemNameBuildingActionUpgrade);
    // Cleared before SaveRecord, or the record would keep an end time and the upgrade would run
    // again after a load.
    _isUpgrading = false;
    ++_currentLevel;
    UpdateLevelIcon();
    UpdateLook();
    Owner().Broadcast(&IUpgradeListener::OnUpgradeCompleted, _upgradedTime);
    SaveRecord();
    KVBBuilderManager::Instance()->FinishTracking(*this);
}

void UpgradableBuilding::ShowUpgradeProgress() {
    if (!_upgradeProgressBar)
        _upgradeProgressBar = OverlayProgress::Get(Owner());
    if (_upgradeProgressBar)
        _upgradeProgressBar->Initialize(_upgradedTime, UpgradeTime());
    Icons().SetButtonIcon(GridTileIconType::UpgradeArrow, ClickAction());
}

void UpgradableBuilding::HideUpgradeProgress() {
    if (_upgradeProgressBar)
        std::exchange(_upgradeProgressBar, nullptr)->Owner().Destroy();
    Icons().RemoveIcon(GridTileIconType::UpgradeArrow);
}

void UpgradableBuilding::OnUpgradeCompleted(double upgradedTime) {
    UpgradeCompletedEvent(*this, upgradedTime);
    HideUpgradeProgress();
}

void UpgradableBuilding::OnConstructionCompleted() {
    Building::OnConstructionCompleted();
    UpdateLevelIcon();
}

void UpgradableBuilding::OnDemolishStarted() {
    Building::OnDemolishStarted();
    // Set before the wait is stopped, since UpgradeBehaviour reads it once it is past the wait.
    _upgradeCancelled = _isUpgrading;
    if (_upgradeWait)
        Scheduler::Instance()->StopRoutine(std::exchange(_upgradeWait, nullptr));
    Icons().RemoveIcon(GridTileIconType::Level);
}

void UpgradableBuilding::OnSerialize(const Save::DictionaryPtr& record) {
    Building::OnSerialize(record);
    record->Set(LevelKey, _currentLevel);
    // The key's presence is the saved form of _isUpgrading, so a stale one has to be removed.
    if (_isUpgrading)
        record->Set(UpgradedTimeKey, _upgradedTime);
    else
        record->Remove(UpgradedTimeKey);
}

std::optional<int> UpgradableBuilding::LevelIn(const Save::Value& record) {
    if (!record.Is<Save::DictionaryPtr>())
        return std::nullopt;
    return KVB::StorageDictionary(record).TryGet<int>(LevelKey);
}

void UpgradableBuilding::OnDeserialize(const Save::Value& value) {
    Building::OnDeserialize(value);
    const KVB::StorageDictionary record(value);
    _currentLevel = record.Get(LevelKey, _currentLevel);
    _isUpgrading = record.Contains(UpgradedTimeKey);
    _upgradedTime = record.Get(UpgradedTimeKey, -1.0);
}

void UpgradableBuilding::OnDeserialized() {
    Building::OnDeserialized();
    if (IsDestroying())
        return;
    UpdateLevelIcon();
    UpdateLook();
    if (_isUpgrading)
        _upgradeBehaviourRoutine.Start(UpgradeBehaviour(), Owner());
}

void UpgradableBuilding::OnDestroy() {
    _upgradeBehaviourRoutine.Stop();
    Building::OnDestroy();
}

} // namespace TALMOEngine
