#pragma once

#include "framework/localization/LocalizedText.h"
#include "framework/tweening/Tweener.h"
#include "game/interface/kit/Node.h"

/// The advisor's speech during the tutorial. The advisor slides in at one side and then the bubble pops up; hiding
/// plays that backwards.
class TutorialDialog final : public Engine::Component {
public:
    enum class AdvisorPositionType { Left, Right };

    /// A hidden dialog over the whole screen, with this component on it.
    static Kit::Node Make();

    /// With the overlay the rest of the screen is covered, and the bubble has a button that hides it. The tab that
    /// skips the tutorial goes with every bubble but the last words, where nothing is left to skip.
    void ShowDialog(LocalizedString bodyText, AdvisorPositionType advisorPosition, bool useOverlay,
                    bool offersSkip = true);
    void Hide();
    void OnContinueClicked() { Hide(); }
    bool IsShowing() const { return Owner().IsActiveInHierarchy(); }

    Event<> QuitClickedEvent;

private:
    struct AdvisorPosition {
        Handle<Engine::Object> image;
        Handle<Tweening::Tweener> tweener;
        /// Of the bubble, from the advisor's middle.
        Vector2 dialogPosition;
    };

    void Build();
    Kit::Node Advisor(AdvisorPositionType type);
    void ChooseAdvisor(AdvisorPositionType type);
    void PlaceSkipTab(bool shown) const;
    void OnDialogTweenFinished(Tweening::Tweener& tweener) const;
    void OnAdvisorTweenFinished(Tweening::Tweener& tweener) const;

    std::array<AdvisorPosition, 2> _advisorPositions;
    Handle<Engine::Object> _overlay;
    Handle<Tweening::Tweener> _overlayTweener;
    Handle<Engine::Object> _dialog;
    Handle<Tweening::Tweener> _dialogTweener;
    Handle<Tweening::Tweener> _currentAdvisorTweener;
    Handle<LocalizedText> _bodyText;
    Handle<Engine::Object> _continueButton;
    Handle<Engine::Object> _skipTab;
};
