// The city's life and its catalogue. What it does to its buildings is in CalvoriaBuildings.cpp, and what it hears from
// the server in CalvoriaServer.cpp.

#include "game/city/islands/Calvoria.h"

#include "game/festival/buildings/FestivalBuilding.h"
#include "game/social/notifications/KVBLocalNotificationManager.h"
#include "game/social/notifications/NotificationData.h"

#include "engine/render/Camera.h"
#include "framework/localization/CultureInfo.h"
#include "framework/localization/Cultures.h"
#include "game/city/buildings/KVBCommunityBuilding.h"
#include "game/city/buildings/KVBDecoration.h"
#include "game/city/buildings/KVBResidentialBuilding.h"
#include "game/city/commerce/CommercialFestivalBuilding.h"
#include "game/city/expansions/KVBExpansions.h"
#include "game/city/islands/Earthquake.h"
#include "game/city/islands/KVBUnlockBuilding.h"
#include "game/economy/KVBIslandState.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/festival/buildings/FestivalBuilding.h"
#include "game/online/KVBWebService.h"
#include "game/shell/KVBSettings.h"
#include "game/shell/audio/KVBAudioManager.h"
#include "game/world/IsometricIsland.h"
#include "game/world/grid/ObjectTemplateManager.h"

using Engine::Template;
using TALMOEngine::Currencies;

namespace {

// Set by the city that was created last, and cleared only by that same city.
Handle<Calvoria> current;

/// Those without unlock levels come first, and among them the most pleasing, and then the dearest.
bool ComesBefore(const Template& first, const Template& second) {
    // Both are dereferenced unchecked, so only lists whose templates all have a KVBBuilding may be
    // sorted this way.
    const KVBBuilding& a = *first.Get<KVBBuilding>();
    const KVBBuilding& b = *second.Get<KVBBuilding>();
    // As soon as one of them has levels, the levels alone decide: none comes before {3}, and {3}
    // before {5}. Two with equal levels count as equal, whatever their price, and the stable sort
    // leaves them in the order in which they were found.
    if (!a.UnlockLevels().empty() || !b.UnlockLevels().empty())
        return a.UnlockLevels() < b.UnlockLevels();

    // Pairs compare by their first member, and by the second only on a tie. Happiness 10 at 500
    // cash comes before 10 at 300, and both before 5 at 900.
    const auto rank = [](const KVBBuilding& building) {
        return std::pair(building.BaseHappinessValue(), building.InitialPurchasePrice().GetValue(Currencies::Cash));
    };
    if (rank(a) != rank(b))
        return rank(a) > rank(b);
    // Names decide last, in the language that is current while the list is sorted. A sorted list
    // does not follow a later change of language.
    return Localization::CurrentCultureInfo().Precedes(a.LocalName().Translate(), b.LocalName().Translate());
}

// Keeps the order of the template manager. A template that answers to two kinds is found for both,
// and would then appear twice in Buildings.
template <class Kind>
Calvoria::Templates TemplatesOf() {
    Calvoria::Templates found;
    std::ranges::copy_if(TALMOEngine::ObjectTemplateManager::Instance()->AdditionalTemplates(),
                         std::back_inserter(found), [](const Template& candidate) { return candidate.Get<Kind>(); });
    return found;
}

Calvoria::Templates Sorted(Calvoria::Templates templates) {
    std::ranges::stable_sort(templates, ComesBefore);
    return templates;
}

} // namespace

Calvoria* Calvoria::Current() {
    return current.Get();
}

// The object needs both components: a missing one is only logged here, while Expansions and
// IsometricIsland dereference the handles without a check. Both are looked up before the city
// becomes the current one, so whoever gets it from Current finds them filled in.
void Calvoria::OnCreate() {
    _expansions = Owner().GetInChildren<KVBExpansions>();
    if (!_expansions)
        Log::Warning("Cannot find KVBExpansions component");
    _isometricIsland = Owner().Get<TALMOEngine::IsometricIsland>();
    if (!_isometricIsland)
        Log::Error("Cannot find IsometricIsland component to set Current!");

    current = this;
    BuildCatalogue();
}

void Calvoria::OnStart() {
    const KVBSettings& settings = KVBSettings::Instance();
    KVBAudioManager::Instance()->EnableMusic(settings.MusicEnabled());
    KVBAudioManager::Instance()->EnableSFX(settings.SoundEffectsEnabled());
    if (KVBWebService* service = KVBWebService::InstanceIfAvailable())
        service->PullRequestCompleted += Bind(this, &Calvoria::PullRequestFinished);
    // OnDestroy takes this back, and does so even for a city that is no longer current.
    KVB::Notifications::Register(*this);
}

// Without a delay for the commercial buildings there is nothing to announce, and the list is
// empty. The text is translated when the list is asked for, and so in the language of that moment.
OrvaneNotifications::NotificationList Calvoria::GetNotifications() {
    const std::optional<int> delay = CommercialBuildingsReadyDelay();
    if (!delay)
        return {};
    return {KVB::NotificationData::Create(KVBEnums::NotificationId::CommercialBuildingsReady,
                                          KVBEnums::NotificationChannelId::General, *delay,
                                          Localization::Key("notification_commercial_buildings_ready").Translate())};
}

// The island's values are loaded first, so that they are in place when the statistics switch to
// this city.
void Calvoria::OnGridDeserialized() {
    IslandState().LoadValuesFromBuildings();
    KVBGameStats::Instance()->SetCurrentCalvoria(_island, _isometricIsland.Get());
}

void Calvoria::OnDestroy() {
    KVB::Notifications::Unregister(*this);
    // When the next city is created before this one is destroyed, `current` already points to the
    // new one. Going on would then clear the new city here and in the statistics.
    if (current != this)
        return;
    current = nullptr;
    // Asks for an instance only if there is one, since the statistics may be gone before the city
    // is.
    if (KVBGameStats* stats = KVBGameStats::InstanceIfAvailable())
        stats->SetCurrentCalvoria(::Island::None, nullptr);
}

TALMOEngine::IsometricIsland& Calvoria::IsometricIsland() const {
    return *_isometricIsland;
}

KVBExpansions& Calvoria::Expansions() const {
    return *_expansions;
}

KVBIslandState& Calvoria::IslandState() const {
    return _isometricIsland->IslandState();
}

// The lists are filled from the templates known at this moment. The unlock buildings are the one
// kind left in the template manager's order.
void Calvoria::BuildCatalogue() {
    _residential = Sorted(TemplatesOf<KVBResidentialBuilding>());
    _commercial = Sorted(TemplatesOf<KVBFestivalSystem::CommercialFestivalBuilding>());
    _community = Sorted(TemplatesOf<KVBCommunityBuilding>());
    _decoration = Sorted(TemplatesOf<KVBDecoration>());
    _unlock = TemplatesOf<KVBUnlockBuilding>();
    _festivalBuildings = Sorted(TemplatesOf<KVBFestivalSystem::FestivalBuilding>());
}

// Joins the kinds one after another into a new list at each call. The order of ComesBefore holds
// within a sorted kind, not across the whole.
Calvoria::Templates Calvoria::Buildings() const {
    Templates all;
    for (const Templates* kind :
         {&_residential, &_commercial, &_community, &_decoration, &_unlock, &_festivalBuildings})
        all.insert(all.end(), kind->begin(), kind->end());
    return all;
}

void Calvoria::OnNativeMessage(std::string_view message) {
    if (message != "DeviceShake")
        return Log::Info("Unknown native message: {}", message);
    // A shake that comes while there is an earthquake does not start a second one.
    if (_earthquake)
        return;
    Log::Warning("RUN FOR YOUR LIVES!!!!");
    _earthquake = Owner().AddChild("Earthquake");
    _earthquake->Add<Earthquake>(_isometricIsland->IslandCamera().Owner());
}
