/*
 * Builds the splash scene, in which the mark fades and grows in, rests, and then tells
 * SplashOrvane that it has finished. A click anywhere on the backdrop goes to SplashOrvane, whose
 * Skip event comes back to the animation and moves its clock to the end.
 */
#include "app/scenes/SceneBuilders.h"

#include "app/scenes/TitlePieces.h"
#include "engine/resources/Resources.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/shell/loading/SplashOrvane.h"

namespace App {

using namespace Engine;
using namespace Engine::UI;

namespace {

/// Brings the maker's mark in and holds it for a moment.
class SplashAnimation final : public Component {
public:
    SplashAnimation(Image& mark, KVB::SplashOrvane& splash) : _mark(mark), _splash(splash) {}

private:
    static constexpr float EntranceSeconds = 0.6f;
    static constexpr float TotalSeconds = 1.4f;

    void OnCreate() override {
        // Skipping only moves the clock; the next update draws the final look and finishes by the
        // same path as an unskipped run.
        _splash->Skip += Bind(this, [this] { _time = TotalSeconds; });
    }

    void OnUpdate() override {
        _time += Time::DeltaTime();
        // Halfway, at 0.3 seconds, the value is 0.5, which gives half opacity and a scale of
        // 0.925. From 0.6 seconds the mark stands still for the remaining 0.8.
        const float entrance = Math::SmoothStep(0, 1, _time / EntranceSeconds);
        _mark->SetColor(Color::White.WithAlpha(entrance));
        _mark->Owner().SetLocalScale(Math::Lerp(Vector2(0.85f, 0.85f), Vector2(1, 1), entrance));
        if (_time >= TotalSeconds) {
            _splash->FinishedPlaying();
            // Stops further updates, so that the end is reported once.
            SetEnabled(false);
        }
    }

    Handle<Image> _mark;
    Handle<KVB::SplashOrvane> _splash;
    float _time = 0;
};

} // namespace

void BuildSplashScene(Scene& scene) {
    // These handles are filled while AddTitleScreen builds the nodes, so they may be dereferenced
    // only after that call.
    Handle<Button> skip;
    Handle<Image> mark;
    Handle<Slider> bar;
    const Kit::Node backdrop = Kit::Node("Skip").Add<Image>(Color::FromRgb(0x1D2B52)).Add<Button>().As(&skip);
    const Kit::Node logo = Kit::Picture("brand/orvane").At(Anchor::MiddleCenter, {0, 16}).As(&mark);
    Object& canvas = AddTitleScreen(scene, "Splash", LoaderSortingOrder, backdrop,
                                    Kit::Node().Holding(logo, LoadingBar().Pin(Anchor::LowerCenter, {0, 56}).As(&bar)));

    auto& sound = canvas.Add<AudioPlayer>(Resources::GetClip("Splash"));
    auto& splash = canvas.Add<KVB::SplashOrvane>(sound, canvas.Add<CanvasGroup>(), *bar);
    canvas.Add<SplashAnimation>(*mark, splash);
    skip->Clicked += Bind(&splash, &KVB::SplashOrvane::SkipAnimation);
}

} // namespace App
