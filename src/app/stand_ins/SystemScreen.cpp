#include "app/stand_ins/SystemScreen.h"

#include "engine/input/Input.h"
#include "game/interface/kit/Dialogs.h"

namespace App {
namespace {

constexpr int SortingOrder = 1'000'000;

/// Hands the back key to the topmost system screen that answers it. Components are updated in the order in which they
/// were first enabled, so this one, made before any scene, hears the key before the game's popups can take it.
class BackKeyRouter final : public Engine::Component {
public:
    static BackKeyRouter& Instance() {
        static Handle<BackKeyRouter> router;
        if (!router) {
            Engine::Object& host =
                Engine::Build("SystemScreens", nullptr, [](Engine::Object& object) { object.Add<BackKeyRouter>(); });
            host.KeepAcrossScenes();
            router = host.Require<BackKeyRouter>();
        }
        return *router;
    }

    void Add(Engine::Object& screen, Action onBack) { _screens.push_back({screen, std::move(onBack)}); }

private:
    struct Screen {
        Handle<Engine::Object> object;
        Action onBack;
    };

    void OnUpdate() override {
        std::erase_if(_screens, [](const Screen& screen) { return !screen.object; });
        if (!_screens.empty() && Engine::Input::ConsumeBack())
            _screens.back().onBack();
    }

    std::vector<Screen> _screens;
};

} // namespace

void PrepareSystemScreens() {
    BackKeyRouter::Instance();
}

Engine::Object& ShowSystemScreen(std::string name, const Kit::Node& content, Action onBack) {
    Engine::Object& screen = Engine::Build(std::move(name), nullptr, [&](Engine::Object& object) {
        content.AddTo(Kit::ScreenCanvas(object, SortingOrder));
    });
    screen.KeepAcrossScenes();
    if (onBack)
        BackKeyRouter::Instance().Add(screen, std::move(onBack));
    return screen;
}

} // namespace App
