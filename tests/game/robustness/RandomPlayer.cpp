/*
 * Feeds one random input after another to a headless engine and afterwards finds the way back to
 * the city. Play draws a number for each input, turns it into a tap, a drag, a key press or a
 * change around the game, and NoteScreen then records where that led. LeaveEveryScreen shares Back
 * with Play and turns to AnswerMessage for popups that the back key leaves open. Each draw goes
 * through the one generator behind Below, so adding, dropping or reordering a draw changes
 * everything that a seed plays after it.
 */
#include "RandomPlayer.h"

#include "engine/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "game/city/islands/IslandExtensions.h"
#include "game/economy/KVBGameState.h"
#include "game/economy/KVBIslandState.h"
#include "game/festival/core/FestivalSystemManager.h"
#include "game/interface/popups/GenericPopupState.h"
#include "game/interface/popups/GenericPopupView.h"
#include "game/interface/popups/PopupManager.h"
#include "game/interface/states/State.h"
#include "game/shell/loading/Loader.h"
#include "support/Playing.h"
#include "support/Sight.h"

#include <cxxabi.h>

void RandomPlayer::Play(int inputs) {
    using namespace Platform::Events;
    for (int input = 0; input < inputs; ++input) {
        // One draw from 0 to 99 is compared with rising bounds, so each share is the gap between
        // two of them: 70 to 73 is the wheel, 4 in 100, and 88 to 99 a wait, 12 in 100, of 0 to
        // 2.9 seconds.
        const int choice = Below(100);
        if (choice < 30) {
            _engine.Tap(AnyPixel());
        } else if (choice < 60) {
            TapSomethingTappable();
        } else if (choice < 70) {
            _engine.Drag(AnyPixel(), AnyPixel(), Below(2) == 0);
        } else if (choice < 74) {
            _engine.Post(MouseMoved{AnyPixel()});
            _engine.Wheel(static_cast<float>(Below(7) - 3));
        } else if (choice < 82) {
            Back();
        } else if (choice < 84) {
            const std::array<Platform::PixelSize, 5> sizes{
                {{1280, 720}, {720, 1280}, {1024, 768}, {1920, 1080}, {800, 600}}};
            // Pixels drawn later follow the new size, because AnyPixel reads the window each time.
            _engine.window.size = sizes[static_cast<std::size_t>(Below(static_cast<int>(sizes.size())))];
            _engine.Step();
        } else if (choice < 86) {
            // From a moment to two days, so that some absences restart the session.
            _engine.Away(std::pow(10.0, Below(54) / 10.0));
        } else if (choice < 88) {
            // The player sets the device's date, either way.
            _engine.clocks.utcNow = _engine.clocks.utcNow.AddHours(Below(97) - 48);
            _engine.Step();
        } else {
            _engine.Wait(Below(30) / 10.0);
        }
        NoteScreen();
    }
    // What comes after play then does not depend on the last size drawn.
    _engine.window.size = {1280, 720};
    _engine.Wait(1);
}

void RandomPlayer::NoteScreen() {
    if (const auto* festivals = KVBFestivalSystem::FestivalSystemManager::InstanceIfAvailable();
        festivals && festivals->IsFestivalActive())
        ++_inputsDuringAFestival;
    const PopupManager* popups = PopupManager::InstanceIfAvailable();
    if (const State* screen = popups ? popups->Owner().Require<FiniteStateMachine>().CurrentState() : nullptr)
        _screensSeen.insert(TypeName(*screen));
}

std::string RandomPlayer::TypeName(const State& screen) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete. If it fails, the status is not 0 and the mangled name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(screen).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? name.get() : typeid(screen).name();
}

std::string RandomPlayer::CurrentScreen() {
    const PopupManager* popups = PopupManager::InstanceIfAvailable();
    const State* screen = popups ? popups->Owner().Require<FiniteStateMachine>().CurrentState() : nullptr;
    if (!screen)
        return {};
    std::string texts;
    for (const Support::Sight::Seen& seen : Support::Sight::All())
        if (!seen.text.empty() && !Support::Sight::IsCovered(seen))
            texts += fmt::format(" \"{}\"", seen.text);
    return TypeName(*screen) + texts;
}

Vector2 RandomPlayer::AnyPixel() {
    const Platform::PixelSize size = _engine.window.size;
    return {static_cast<float>(Below(size.width)), static_cast<float>(Below(size.height))};
}

// Without a target it only steps the engine: Below(0) would take a remainder by zero.
void RandomPlayer::TapSomethingTappable() {
    std::vector<Vector2> targets;
    for (const Support::Sight::Seen& seen : Support::Sight::All())
        if (seen.element->Owner().Get<Engine::UI::Button>() && !Support::Sight::IsCovered(seen))
            targets.push_back(seen.area.Center());
    if (targets.empty())
        return _engine.Step();
    _engine.Tap(targets[static_cast<std::size_t>(Below(static_cast<int>(targets.size())))]);
}

// Gives up without a word after 20 rounds of 1.5 seconds each, so the caller has to check whether
// a popup is still showing.
void RandomPlayer::LeaveEveryScreen() {
    const auto isFree = [] {
        const PopupManager* popups = PopupManager::InstanceIfAvailable();
        return !KVB::Loader::IsLoading() && Engine::Scenes::Find("Game") && popups && !popups->IsShowingPopup();
    };
    for (int press = 0; press < 20 && !isFree(); ++press) {
        // A long absence ends on the title screen, from which the player goes on.
        if (Engine::Scenes::Find("Welcome") && !KVB::Loader::IsLoading())
            Support::Playing::Play(_engine);
        else if (!AnswerMessage())
            Back();
        _engine.Wait(1.5);
    }
}

void RandomPlayer::Back() {
    _engine.Press(Platform::Key::Back);
    // On the city the back key puts the game in the background, and the player comes back to it a little later.
    _engine.Step();
    if (Engine::Application::IsPaused())
        _engine.Away(5);
}

// Tells whether it tapped. For a message that can be dismissed it returns false, and the caller
// presses the back key instead.
bool RandomPlayer::AnswerMessage() {
    const PopupManager* popups = PopupManager::InstanceIfAvailable();
    if (!popups || !popups->IsPopupOpen<GenericPopupState>())
        return false;
    // A message that must be answered has no close button, and the back key leaves it be: its button answers it.
    for (const char* button : {"Green", "Gold"})
        for (const Support::Sight::Seen& seen : Support::Sight::Find(button))
            if (const auto* message = seen.element->Owner().GetInParents<GenericPopupView>();
                message && !message->Dismissable() && !Support::Sight::IsCovered(seen)) {
                _engine.Tap(seen.area.Center());
                return true;
            }
    return false;
}

// An island without a record, without the key or with a value that is no int adds 0. If two
// islands hold 3 and 4 and the city 8, the text says that the islands count 7, the city 8. An
// empty result also comes back when there is no game state.
std::string RandomPlayer::DisagreeingSums() {
    std::string disagreements;
    const KVBGameState* game = KVBGameState::Instance().Get();
    if (!game)
        return disagreements;
    for (const CitySum& sum : CitySums::All) {
        int islands = 0;
        for (const Island island : IslandExtensions::GetIslands()) {
            const Save::DictionaryPtr state = KVBIslandState::GetDictionary(island);
            if (const Save::Value* value = state ? state->Find(sum.islandKey) : nullptr)
                islands += value->Try<int>().value_or(0);
        }
        if (islands != game->Global(sum))
            disagreements +=
                fmt::format("{}: the islands count {}, the city {}. ", sum.globalKey, islands, game->Global(sum));
    }
    return disagreements;
}
