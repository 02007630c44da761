/*
 * Keeps a saved list of construction and upgrade jobs together with the number of cranes owned.
 * StartTracking adds a job and FinishTracking removes it, and both save the record and announce
 * the new counts; in between, a job counts as finished once its time is up or it has been sped up.
 * Buildings are matched to jobs by the storage key of their record, so a job can be sped up while
 * its building is not loaded. The record must be read before anything is added, since reading
 * replaces the list and the counts.
 */
#include "game/world/buildings/KVBBuilderManager.h"

#include "framework/storage/Storage.h"
#include "framework/time/Timing.h"
#include "framework/utilities/IDictionaryExtensions.h"
#include "game/city/buildings/UpgradableBuilding.h"
#include "game/interface/currency/CurrencyAnimator.h"
#include "game/world/buildings/Building.h"
#include "game/world/grid/ObjectTemplateManager.h"

using TALMOEngine::Building;

namespace {

// These names are keys in saved records. After a change, OnDeserialize would no longer find what
// older saves hold.
constexpr std::string_view ListKey = "builderManagerList";
constexpr std::string_view GoldCraneCountKey = "goldCraneCount";
constexpr std::string_view IapCraneCountKey = "iapCraneCount";
constexpr auto CraneCountKey = "craneCount";
constexpr auto NameKey = "name";
constexpr auto SerializationKeyKey = "serializationKey";
constexpr auto FinishTimeKey = "finishTime";
constexpr auto SpeeduppedKey = "speedupped";

// A job does not tell a construction from an upgrade, so the building's state decides: anything
// but Constructing has to be an upgrade under way, or else only a warning is logged.
void Speedup(Building& building) {
    if (building.State() == TALMOEngine::BuildingState::Constructing) {
        building.FinishConstruction();
        return;
    }
    auto* upgradable = dynamic_cast<TALMOEngine::UpgradableBuilding*>(&building);
    if (!upgradable)
        Log::Warning("Building {} is not constructing, but it's not an UpgradableBuilding!", building.Owner().Name());
    else if (!upgradable->IsUpgrading())
        Log::Warning("Building {} is not constructing, but it's also not upgrading!", building.Owner().Name());
    else
        upgradable->FinishUpgrade();
}

} // namespace

Engine::Template KVBBuilderManager::BuildInfo::Template() const {
    return TALMOEngine::ObjectTemplateManager::Instance()->GetTemplateWithName(name);
}

// Goes below zero once the time is past, so a job finishes by the clock alone, even while its
// building is not loaded.
double KVBBuilderManager::BuildInfo::Timeleft() const {
    return finishTime - TALMO::Scheduling::Timing::GameTime();
}

// Finished jobs stay in the list until FinishTracking but free their cranes: running jobs of 2 and
// 3 cranes and a finished one of 1 give 5.
int KVBBuilderManager::CurrentBuildCount() const {
    int count = 0;
    for (const BuildInfo& job : _buildings)
        count += job.IsFinished() ? 0 : job.craneCount;
    return count;
}

std::vector<KVBBuilderManager::BuildInfo> KVBBuilderManager::BuildList() const {
    std::vector<BuildInfo> jobs = _buildings;
    std::erase_if(jobs, std::mem_fn(&BuildInfo::IsFinished));
    return jobs;
}

void KVBBuilderManager::StartTracking(const Building& building, double finishTime, int craneCount) {
    ReadRecordIfNeeded();
    _buildings.push_back({building.Owner().Name(), building.Serializing().StorageKey(), finishTime, false, craneCount});
    SaveAndAnnounce();
}

// For a building without a job nothing is saved or announced.
void KVBBuilderManager::FinishTracking(const Building& building) {
    if (const auto job = JobOf(building); job != _buildings.end()) {
        _buildings.erase(job);
        SaveAndAnnounce();
    }
}

bool KVBBuilderManager::IsSpeedupped(const Building& building) const {
    const auto job = JobOf(building);
    return job != _buildings.end() && job->speedupped;
}

void KVBBuilderManager::SpeedupAll() {
    std::unordered_map<std::string, Building*> loaded;
    for (Building* building : Engine::FindAll<Building>())
        loaded[building->Serializing().StorageKey()] = building;

    // Hurrying a building may end its job, so that waits until the walk is over.
    std::vector<Building*> toHurry;
    for (BuildInfo& job : std::views::reverse(_buildings)) {
        if (job.IsFinished())
            continue;
        // A building that is not loaded cannot be hurried, so its job is flagged instead. The flag
        // is saved below, and ConstructionBehaviour skips its wait when it finds it.
        if (const auto found = loaded.find(job.serializationKey); found != loaded.end())
            toHurry.push_back(found->second);
        else
            job.speedupped = true;
    }
    for (Building* building : toHurry)
        Speedup(*building);
    SaveAndAnnounce();
}

void KVBBuilderManager::AddCranes(int count, bool iap) {
    ReadRecordIfNeeded();
    // The total grows along with one of the two counters: adding 1 with `iap` to the first 5 makes
    // 6 owned, 1 of them counted as IAP.
    _craneCount += count;
    (iap ? _iapCraneCount : _goldCraneCount) += count;
    Record().Serialize();
    TALMO::Storage::Storage::SaveLifecycle(Record().StorageLifecycle());
    if (KVB::CurrencyAnimator* animator = KVB::CurrencyAnimator::InstanceIfAvailable())
        animator->PlayAnimations({KVB::CurrencyAnimator::Crane, count}, nullptr);
}

void KVBBuilderManager::OnSerialize(const Save::DictionaryPtr& record) {
    const Save::DictionaryPtr list = Save::NewDictionary();
    // The size before each addition serves as the key, so the jobs are numbered "0", "1", "2" in
    // list order.
    for (const BuildInfo& job : _buildings)
        list->Add(std::to_string(list->size()), Save::NewDictionary({{NameKey, job.name},
                                                                     {SerializationKeyKey, job.serializationKey},
                                                                     {FinishTimeKey, job.finishTime},
                                                                     {SpeeduppedKey, job.speedupped},
                                                                     {CraneCountKey, job.craneCount}}));
    record->Set(ListKey, list);
    record->Set(CraneCountKey, _craneCount);
    record->Set(GoldCraneCountKey, _goldCraneCount);
    record->Set(IapCraneCountKey, _iapCraneCount);
}

void KVBBuilderManager::OnDeserialize(const Save::Value& value) {
    using TALMO::Core::IDictionaryExtensions::GetInt;
    const Save::Dictionary& record = *value.As<Save::DictionaryPtr>();
    // Reading the record again must not double the jobs.
    _buildings.clear();
    if (const Save::Value* list = record.Find(ListKey)) {
        for (const auto& [number, entry] : *list->As<Save::DictionaryPtr>()) {
            const Save::Dictionary& job = *entry.As<Save::DictionaryPtr>();
            BuildInfo& info = _buildings.emplace_back();
            info.name = job.At(NameKey).As<std::string>();
            info.serializationKey = job.At(SerializationKeyKey).As<std::string>();
            info.finishTime = job.At(FinishTimeKey).As<double>();
            info.speedupped = job.At(SpeeduppedKey).As<bool>();
            info.craneCount = job.At(CraneCountKey).As<int>();
        }
    }
    // A record without a crane count gives InitialCraneCount, which is 5.
    _craneCount = GetInt(record, CraneCountKey, InitialCraneCount);
    _goldCraneCount = GetInt(record, GoldCraneCountKey);
    _iapCraneCount = GetInt(record, IapCraneCountKey);
}

void KVBBuilderManager::OnDeserialized() {
    // Set before the event, so that its listeners see HasDeserialized as true and a StartTracking
    // or AddCranes from there does not read the record again.
    _hasDeserialized = true;
    HasDeserializedEvent();
}

std::vector<KVBBuilderManager::BuildInfo>::const_iterator KVBBuilderManager::JobOf(const Building& building) const {
    return std::ranges::find(_buildings, building.Serializing().StorageKey(), &BuildInfo::serializationKey);
}

// The first write reads the record first, which would undo a change made before it.
void KVBBuilderManager::ReadRecordIfNeeded() {
    if (!_hasDeserialized)
        Record().Deserialize();
}

void KVBBuilderManager::SaveAndAnnounce() {
    Record().Serialize();
    BuildCountChangedEvent(CurrentBuildCount(), _craneCount);
}
