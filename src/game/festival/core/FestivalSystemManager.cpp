/*
 * Runs the festival director through its life: read from the save or built fresh, then advanced at
 * a fixed interval, asked for notifications and written back. OnCreate has to supply the
 * properties first, because both ways of making the director dereference them. OnDeserialize makes
 * a director only if the record holds one, and OnDeserialized completes it or makes a new one
 * before it announces the state. The queries below all go through CurrentFestival, so they agree
 * on what counts as active.
 */
#include "game/festival/core/FestivalSystemManager.h"

#include "framework/localization/Localization.h"
#include "framework/routines/ActionInvoker.h"
#include "game/festival/activities/FestivalActivityFactory.h"
#include "game/festival/requirements/FestivalPhaseTransitionRequirementFactory.h"
#include "game/progression/tutorial/KVBTutorialManager.h"
#include "game/social/notifications/KVBLocalNotificationManager.h"

namespace KVBFestivalSystem {
namespace {

namespace Localization = KVB::Translation::Localization;
namespace ActionInvoker = KVB::Extensions::ActionInvoker;

} // namespace

// Resolves to final text at once, while the TranslateArg overloads return LocalizedString values
// that can themselves be arguments, such as a plural inside a sentence.
std::string FestivalSystemManager::Localizer::Translate(const std::string& key,
                                                        const std::vector<LocalizedString>& args) const {
    return Localization::Format(Localization::Key(key), args).Translate();
}

KVB::Translation::LocalizedString FestivalSystemManager::Localizer::TranslateArg(const std::string& key) const {
    return Localization::Key(key);
}

KVB::Translation::LocalizedString FestivalSystemManager::Localizer::TranslateArg(std::int64_t value) const {
    return Localization::Integer(value);
}

KVB::Translation::LocalizedString
FestivalSystemManager::Localizer::TranslateArg(const std::string& pluralKey, std::int64_t count,
                                               const std::vector<LocalizedString>& args) const {
    return Localization::Format(Localization::PluralKey(pluralKey, count), args);
}

const FestivalSystemManager::Localizer& FestivalSystemManager::SharedLocalizer() {
    // Built on the first call and kept until the program ends, so the returned reference can be
    // held.
    static const Localizer localizer;
    return localizer;
}

FestivalSystemManager::FestivalSystemManager(std::unique_ptr<KVBFestivalSystem::Properties> properties)
    : _properties(std::move(properties)) {}

FestivalSystemManager::~FestivalSystemManager() = default;

void FestivalSystemManager::OnCreate() {
    SingletonComponent::OnCreate();
    // Properties passed to the constructor are kept; a default set is built only when there are
    // none.
    if (IsValidNewInstance() && !_properties)
        _properties = std::make_unique<KVBFestivalSystem::Properties>();
}

void FestivalSystemManager::OnDestroy() {
    // The repeated call and the notification registration both lead to the director, so they end
    // before it is destroyed.
    ActionInvoker::CancelInvoke(*this, Bind(this, &FestivalSystemManager::ProgressFestival));
    KVB::Notifications::Unregister(*this);
    _director.reset();
    SingletonComponent::OnDestroy();
}

bool FestivalSystemManager::MayStartFestivals() {
    // A scene without a tutorial has nothing to wait for.
    const KVBTutorialManager* tutorial = KVBTutorialManager::InstanceIfAvailable();
    return !tutorial || tutorial->IsFinished();
}

void FestivalSystemManager::OnDeserialize(const Save::Value& record) {
    const KVB::StorageDictionary values(record);
    // A record without the key leaves the director null, which tells OnDeserialized to start a new
    // one.
    if (!values.Contains(DirectorKey))
        return;
    // MayStartFestivals is handed over as a function, not as a result, because the tutorial may
    // finish after this point.
    _director = std::make_unique<KVBFestivalSystem::FestivalDirector>(
        values.GetStorageDict(DirectorKey), *_properties, FestivalActivityFactory::Instance(),
        FestivalPhaseTransitionRequirementFactory::Instance(), &FestivalSystemManager::MayStartFestivals);
}

void FestivalSystemManager::OnDeserialized() {
    // A repeated call must not replace the director, register twice or start a second repeating
    // call.
    if (_hasDeserialized)
        return;
    // A restored director still needs its dependencies resolved; one built here gets everything
    // through its constructor.
    if (_director)
        _director->ResolveDependencies();
    else
        _director = std::make_unique<KVBFestivalSystem::FestivalDirector>(
            *_properties, FestivalActivityFactory::Instance(), FestivalPhaseTransitionRequirementFactory::Instance(),
            &FestivalSystemManager::MayStartFestivals);
    KVB::Notifications::Register(*this);
    // Set before the event, so a listener that checks HasDeserialized or calls Serialize already
    // finds the state ready.
    _hasDeserialized = true;
    HasDeserializedEvent();
    ActionInvoker::InvokeRepeating(*this, Bind(this, &FestivalSystemManager::ProgressFestival), 0, ProgressionInterval,
                                   true);
}

void FestivalSystemManager::OnSerialize(const Save::DictionaryPtr& record) {
    // Without a director the key is not written at all, rather than written empty.
    if (_director)
        KVB::StorageDictionary(record).Set(DirectorKey, _director->Serialize());
}

void FestivalSystemManager::Serialize() {
    if (_hasDeserialized)
        Owner().Require<TALMOEngine::Serializing>().Serialize();
}

void FestivalSystemManager::ProgressFestival() {
    if (_director)
        _director->ProgressFestival();
}

bool FestivalSystemManager::IsFestivalActive() const {
    return CurrentFestival() != nullptr;
}

Festival* FestivalSystemManager::CurrentFestival() const {
    Festival* festival = _director ? _director->CurrentFestival() : nullptr;
    // The director may hold a festival that is not active; it is reported as null here, and so
    // CurrentPhase gives no phase for it either.
    return festival && festival->IsActive() ? festival : nullptr;
}

FestivalPhase* FestivalSystemManager::CurrentPhase() const {
    const Festival* festival = CurrentFestival();
    return festival ? festival->CurrentPhase() : nullptr;
}

OrvaneNotifications::NotificationList FestivalSystemManager::GetNotifications() {
    OrvaneNotifications::NotificationList notifications;
    if (!_director)
        return notifications;
    // Gives the director a way to make notifications from plain numbers; the conversion to the
    // game's enums stays here.
    const auto create = [](int id, int channel, int seconds,
                           std::string description) -> std::shared_ptr<const IFestivalNotification> {
        return KVB::NotificationData::Create(static_cast<KVBEnums::NotificationId>(id),
                                             static_cast<KVBEnums::NotificationChannelId>(channel), seconds,
                                             std::move(description));
    };
    for (const auto& notification : _director->GetNotifications(create, SharedLocalizer()))
        if (auto data = std::dynamic_pointer_cast<const OrvaneNotifications::INotificationData>(notification))
            notifications.push_back(std::move(data));
    return notifications;
}

} // namespace KVBFestivalSystem
