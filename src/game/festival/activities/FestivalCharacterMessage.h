#pragma once

#include "base/Event.h"
#include "game/festival/core/FestivalActivity.h"
#include "game/festival/properties/ActivityProperties.h"

namespace KVBFestivalSystem {

class Festival;
class FestivalPhase;

/// What the two kinds of character message share: they show themselves once, when their phase begins and the world map
/// is closed. One that was on screen when the game ended shows again.
class FestivalMessageActivity : public FestivalActivity {
public:
    static constexpr std::string_view StateKey = "State";

    enum class State : std::int32_t { NotShown = 0, Showing = 1, Shown = 2 };

    struct Dependencies : IDependencies {
        explicit Dependencies(KVBFestivalSystem::Festival& festival) : Festival(festival) {}
        KVBFestivalSystem::Festival& Festival;
    };

    ~FestivalMessageActivity() override;

    void ResolveDependencies(const IDependencies& dependencies) override;
    KVB::StorageDictionary Serialize() override;

    /// The same as being resolved with the festival.
    void Setup(Festival& festival);
    bool MessageShown() const { return _state == State::Shown; }
    State CurrentState() const { return _state; }
    /// What the popup calls when the player answers it.
    void MarkAsShown();
    /// What the popup calls when it closes. The restart of a session closes it unanswered, perhaps before it was
    /// ever drawn, so it is then left as on screen, which the next session shows again.
    void OnPopupClosed();

    Event<FestivalMessageActivity&> MessageShownEvent;

protected:
    FestivalMessageActivity(std::shared_ptr<FestivalActivityProperties> properties, Festival& festival);
    FestivalMessageActivity(KVB::StorageDictionary storage, std::shared_ptr<FestivalActivityProperties> properties);

    Festival* CurrentFestival() const { return _festival.Get(); }
    /// Asks for the popup, queued.
    virtual void RequestPopup() = 0;
    virtual void OnShown() {}

private:
    void OnPhaseChanged(Festival& festival, FestivalPhase* oldPhase, FestivalPhase* newPhase);
    void TryShow();
    void OnWorldMapVisibility(bool visible);
    void StopListening();

    Handle<Festival> _festival;
    State _state = State::NotShown;
    Subscription _phaseSubscription;
    Subscription _worldMapSubscription;
};

/// A row of lines told by one character.
class FestivalCharacterMessage final : public FestivalMessageActivity {
public:
    FestivalCharacterMessage(std::shared_ptr<FestivalCharacterMessageProperties> properties, Festival& festival)
        : FestivalMessageActivity(properties, festival), _props(std::move(properties)) {}
    FestivalCharacterMessage(KVB::StorageDictionary storage,
                             std::shared_ptr<FestivalCharacterMessageProperties> properties)
        : FestivalMessageActivity(std::move(storage), properties), _props(std::move(properties)) {}

    FestivalActivityType Type() const override { return FestivalActivityType::FestivalCharacterMessage; }
    const FestivalCharacterMessageProperties& Props() const { return *_props; }

private:
    void RequestPopup() override;
    /// Leads on to the festival, when the message says so.
    void OnShown() override;

    std::shared_ptr<FestivalCharacterMessageProperties> _props;
};

/// What the characters say before the first delivery.
class FestivalCharacterDeliveryIntroMessage final : public FestivalMessageActivity {
public:
    FestivalCharacterDeliveryIntroMessage(std::shared_ptr<FestivalCharacterDeliveryIntroMessageProperties> properties,
                                          Festival& festival)
        : FestivalMessageActivity(properties, festival), _props(std::move(properties)) {}
    FestivalCharacterDeliveryIntroMessage(KVB::StorageDictionary storage,
                                          std::shared_ptr<FestivalCharacterDeliveryIntroMessageProperties> properties)
        : FestivalMessageActivity(std::move(storage), properties), _props(std::move(properties)) {}

    FestivalActivityType Type() const override { return FestivalActivityType::FestivalDeliveryIntro; }
    const FestivalCharacterDeliveryIntroMessageProperties& Props() const { return *_props; }

private:
    void RequestPopup() override;

    std::shared_ptr<FestivalCharacterDeliveryIntroMessageProperties> _props;
};

} // namespace KVBFestivalSystem
