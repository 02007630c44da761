#include "app/stand_ins/SystemScreen.h"

#include "engine/input/Input.h"
#include "game/interface/kit/Dialogs.h"

namespace App {
namespace {

constexpr int SortingOrder = 1'000'000;

class BackKeyOwner final : public Engine::Component {
public:
    explicit BackKeyOwner(Action onBack) : _onBack(std::move(onBack)) {}

private:
    void OnEnable() override { _capture = Engine::Input::CaptureBack(_onBack); }
    void OnDisable() override { _capture.Cancel(); }

    Action _onBack;
    Subscription _capture;
};

} // namespace

Engine::Object& ShowSystemScreen(std::string name, const Kit::Node& content, Action onBack) {
    Engine::Object& screen = Engine::Build(std::move(name), nullptr, [&](Engine::Object& object) {
        object.Add<BackKeyOwner>(onBack);
        content.AddTo(Kit::ScreenCanvas(object, SortingOrder));
    });
    screen.KeepAcrossScenes();
    return screen;
}

} // namespace App
