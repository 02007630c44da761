#pragma once

#include "framework/services/SingletonComponent.h"
#include "framework/storage/Serializing.h"
#include "game/interface/states/FiniteStateMachine.h"
#include "game/progression/tutorial/KVBTutorialState.h"
#include "game/progression/tutorial/TutorialDialog.h"
#include "game/progression/tutorial/TutorialSpotlight.h"

class KVBBuilding;

/// Leads a new player to a house, a road, a shop and a community building. It looks at the city every two seconds, so
/// it does not matter how or in which run a step was done. Its object has a `Serializing`.
class KVBTutorialManager final : public TALMO::Core::SingletonComponent<KVBTutorialManager>,
                                 public TALMOEngine::ISerializingListener {
public:
    using TutorialState = KVBEnums::KVBTutorialState;
    enum class MaskType { ShopPopupFirstShopItem, ShopHudButton, RoadHudButton };

    /// Of the game state; the HUD sets them.
    static constexpr std::string_view CityAdvisorOpenedKey = "cityAdvisorOpened";
    static constexpr std::string_view SocialPopupOpenedKey = "socialPopupOpened";

    KVBTutorialManager(Handle<FiniteStateMachine> fsm, Handle<TutorialDialog> tutorialDialog,
                       Handle<TutorialSpotlight> mask)
        : _fsm(fsm), _tutorialDialog(tutorialDialog), _mask(mask) {}

    TutorialState State() const { return _state; }
    bool IsFinished() const { return _state == TutorialState::Finished; }
    bool HasDeserialized() const { return _hasDeserialized; }

    /// For a building whose construction starts: the one that the tutorial asks for takes five seconds.
    void OverrideBuildingConstructionTime(KVBBuilding& building) const;
    /// Asks the player first.
    void OnQuitTutorialClicked() const;
    void QuitTutorial();
    void CheaterForceTutorialState(TutorialState state) { SetState(state); }

    /// Once, and only in the run in which the tutorial ends.
    Event<> TutorialFinishedEvent;
    Event<> HasDeserializedEvent;

private:
    void OnStart() override;
    void OnDeserialize(const Save::Value& record) override;
    void OnDeserialized() override;
    void OnSerialize(const Save::DictionaryPtr& record) override;

    void OnWorldMapVisibility(bool visible);
    void OnStateSwitched(::State* oldState, ::State* newState);
    void OnBuildCountChanged(int cranesInUse, int craneCount);
    void OnCranePopupAnswered();

    Routine TutorialRoutine();
    void CheckState();
    void Prompt();
    bool ShowDialog(std::string_view textKey, TutorialDialog::AdvisorPositionType advisor, bool useOverlay,
                    bool offersSkip = true) const;
    void ShowMask(MaskType type, bool clickable) const;
    Engine::Object* MaskTarget(MaskType type) const;
    void HidePrompt() const;
    void SetState(TutorialState state);
    void SaveRecord() const { Owner().Require<TALMOEngine::Serializing>().Serialize(); }

    Handle<FiniteStateMachine> _fsm;
    Handle<TutorialDialog> _tutorialDialog;
    Handle<TutorialSpotlight> _mask;
    TutorialState _state = TutorialState::Initial;
    Routine _tutorialRoutine;
    bool _hasCongratulated = false;
    bool _cranePopupShown = false;
    bool _hasDeserialized = false;
};
