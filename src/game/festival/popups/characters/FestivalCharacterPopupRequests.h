#pragma once

#include "base/Delegate.h"
#include "framework/localization/LocalizedString.h"
#include "game/festival/currencies/FestivalCurrencyType.h"
#include "game/festival/properties/FestivalEnums.h"
#include "game/interface/popups/PopupRequest.h"

#include <memory>

namespace KVBFestivalSystem {

class Festival;
class FestivalBuildingRequirement;

enum class FestivalBuildingIntroPopupIconType : std::int32_t { None = 0, PresentWithStars = 1 };

/// Asks for a festival character to introduce a part of the festival, with buttons to read on and to skip. Exactly one
/// of the three actions runs, however it closes. Waits its turn behind other popups.
class FestivalBuildingIntroPopupRequest final : public PopupRequest {
public:
    FestivalBuildingIntroPopupRequest(FestivalCharacterType character, LocalizedString message,
                                      FestivalBuildingIntroPopupIconType icon, Action nextClicked, Action skipClicked,
                                      Action closeClicked);

    FestivalCharacterType FestivalCharacter() const { return _character; }
    const LocalizedString& Message() const { return _message; }
    FestivalBuildingIntroPopupIconType Icon() const { return _icon; }
    const Action& NextClicked() const { return _nextClicked; }
    const Action& Skipclicked() const { return _skipClicked; }
    const Action& CloseClicked() const { return _closeClicked; }

private:
    FestivalCharacterType _character;
    LocalizedString _message;
    FestivalBuildingIntroPopupIconType _icon;
    Action _nextClicked;
    Action _skipClicked;
    Action _closeClicked;
};

/// Asks the player to place the festival grounds, which the running phase waits for. Waits its turn.
class FestivalBuildingPopupRequest final : public PopupRequest {
public:
    FestivalBuildingPopupRequest(KVBFestivalSystem::FestivalCharacterType character, LocalizedString message,
                                 std::shared_ptr<FestivalBuildingRequirement> requirement);

    /// Asks for it while the running phase waits for a building that does not stand anywhere; false otherwise.
    static bool DoRequestIfAvailable();

    KVBFestivalSystem::FestivalCharacterType Character() const { return _character; }
    const LocalizedString& Message() const { return _message; }
    const std::shared_ptr<KVBFestivalSystem::FestivalBuildingRequirement>& FestivalBuildingRequirement() const {
        return _requirement;
    }

private:
    KVBFestivalSystem::FestivalCharacterType _character;
    LocalizedString _message;
    std::shared_ptr<KVBFestivalSystem::FestivalBuildingRequirement> _requirement;
};

/// Asks for one message of a festival character. `ClosedCallback` runs once, when it closes. Opens at once.
class FestivalCharacterMessagePopupRequest final : public PopupRequest {
public:
    FestivalCharacterMessagePopupRequest(FestivalCharacterType character, LocalizedString message,
                                         Action closedCallback);

    FestivalCharacterType FestivalCharacter() const { return _character; }
    const LocalizedString& Message() const { return _message; }
    const Action& ClosedCallback() const { return _closedCallback; }

private:
    FestivalCharacterType _character;
    LocalizedString _message;
    Action _closedCallback;
};

/// Asks for the offer to raise the store of one festival currency to its largest, for gold. Opens at once.
class FestivalIncreaseCapPopupRequest final : public PopupRequest {
public:
    FestivalIncreaseCapPopupRequest(std::shared_ptr<KVBFestivalSystem::Festival> festival,
                                    FestivalCurrencyType currencyType);

    const std::shared_ptr<KVBFestivalSystem::Festival>& Festival() const { return _festival; }
    FestivalCurrencyType CurrencyType() const { return _currencyType; }

private:
    std::shared_ptr<KVBFestivalSystem::Festival> _festival;
    FestivalCurrencyType _currencyType;
};

} // namespace KVBFestivalSystem
