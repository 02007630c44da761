#include "app/stand_ins/SystemScreen.h"

#include "engine/input/Input.h"
#include "game/interface/kit/Dialogs.h"

namespace App {
namespace {

constexpr int SortingOrder = 1'000'000;

class BackKeyListener final : public Engine::Component {
public:
    explicit BackKeyListener(Action onBack) : _onBack(std::move(onBack)) {}

private:
    void OnUpdate() override {
        if (Engine::Input::ConsumeBack())
            _onBack();
    }

    Action _onBack;
};

} // namespace

Engine::Object& ShowSystemScreen(std::string name, const Kit::Node& content, Action onBack) {
    Engine::Object& screen = Engine::Build(std::move(name), nullptr, [&](Engine::Object& object) {
        object.Add<BackKeyListener>(onBack);
        content.AddTo(Kit::ScreenCanvas(object, SortingOrder));
    });
    screen.KeepAcrossScenes();
    return screen;
}

} // namespace App
