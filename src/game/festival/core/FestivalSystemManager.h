#pragma once

#include "framework/services/SingletonComponent.h"
#include "framework/storage/Serializing.h"
#include "game/festival/core/FestivalDirector.h"

namespace KVBFestivalSystem {

/// The one way to the running festival. It reads the balance file, keeps the director in the save (its object has a
/// `Serializing`), moves festivals on once a real second and provides their notifications.
///
/// Anything that needs the festival state checks `HasDeserialized` and otherwise waits for `HasDeserializedEvent`.
class FestivalSystemManager final : public TALMO::Core::SingletonComponent<FestivalSystemManager>,
                                    public TALMOEngine::ISerializingListener,
                                    public OrvaneNotifications::INotificationProvider {
public:
    static constexpr std::string_view DirectorKey = "FestivalDirector";
    static constexpr float ProgressionInterval = 1;

    /// Makes keys, numbers and plurals into the values of a notification's text.
    class Localizer final : public FestivalLocalizer {
    public:
        using LocalizedString = KVB::Translation::LocalizedString;

        std::string Translate(const std::string& key, const std::vector<LocalizedString>& args) const override;
        LocalizedString TranslateArg(const std::string& key) const override;
        LocalizedString TranslateArg(std::int64_t value) const override;
        LocalizedString TranslateArg(const std::string& pluralKey, std::int64_t count,
                                     const std::vector<LocalizedString>& args) const override;
    };

    /// The balance file's table in place of the game's, for tests.
    explicit FestivalSystemManager(std::unique_ptr<Properties> properties = nullptr);
    ~FestivalSystemManager() override;

    /// Null until the save has been read.
    KVBFestivalSystem::FestivalDirector* FestivalDirector() const { return _director.get(); }
    /// Null before the object is created.
    KVBFestivalSystem::Properties* PropertiesModel() const { return _properties.get(); }
    bool HasDeserialized() const { return _hasDeserialized; }
    bool IsFestivalActive() const;
    /// Null while no festival is active.
    Festival* CurrentFestival() const;

    template <class T>
    std::shared_ptr<T> GetFirstActivity(const std::function<bool(const T&)>& predicate = {}) const {
        const FestivalPhase* phase = CurrentPhase();
        return phase ? phase->GetFirstActivity<T>(predicate) : nullptr;
    }
    template <class T>
    std::shared_ptr<T> GetFirstRequirement(const std::function<bool(const T&)>& predicate = {}) const {
        const FestivalPhase* phase = CurrentPhase();
        return phase ? phase->GetFirstRequirement<T>(predicate) : nullptr;
    }

    /// Writes the record, once it has been read: an unread state never overwrites the saved one.
    void Serialize();
    /// The running festival's, and those before the festivals to come.
    OrvaneNotifications::NotificationList GetNotifications() override;

    static const Localizer& SharedLocalizer();

    /// Once, when the director exists.
    Event<> HasDeserializedEvent;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnDeserialize(const Save::Value& record) override;
    void OnDeserialized() override;
    void OnSerialize(const Save::DictionaryPtr& record) override;

    FestivalPhase* CurrentPhase() const;
    void ProgressFestival();
    static bool MayStartFestivals();

    std::unique_ptr<KVBFestivalSystem::Properties> _properties;
    std::unique_ptr<KVBFestivalSystem::FestivalDirector> _director;
    bool _hasDeserialized = false;
};

} // namespace KVBFestivalSystem
