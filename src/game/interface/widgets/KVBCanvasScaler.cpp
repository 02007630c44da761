/*
 * Turns the screen's size and density into one scale and hands it to the canvas on the same
 * object. ScaleFor only calculates, while Write passes on a scale that has changed, and only to a
 * canvas drawn in screen space. The density is read in OnStart; until then it is 0 and counts as
 * unknown.
 */
#include "game/interface/widgets/KVBCanvasScaler.h"

#include "engine/Screen.h"

namespace KVB {

float KVBCanvasScaler::ScaleFor(Vector2 screenSize, float dpi) const {
    const float density = dpi > 0 ? dpi : referenceDPI;
    // A blend of the logarithms, so that twice the width and half the height cancel out.
    const float match = Math::Clamp01(matchWidthOrHeight);
    const float bySize = std::pow(screenSize.x / referenceResolution.x, 1 - match) *
                         std::pow(screenSize.y / referenceResolution.y, match);
    switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize: return scaleFactor;
    case ScaleMode::ScaleWithScreenSize: return bySize;
    case ScaleMode::ConstantPhysicalSize: return density / referenceDPI * scaleFactor;
    case ScaleMode::ScaleWithDPIScreenSize: break;
    }
    // With the defaults, a screen 1200 pixels high at 96 DPI is 12.5 inches, 9.81 above the
    // threshold, so the scale by size is multiplied by 1 - 9.81 * 0.025, about 0.755.
    const float inches = Math::Lerp(screenSize.x, screenSize.y, match) / density;
    const float damping = 1 - std::max(inches - largeScreenThresholdInches, 0.0f) * largeScreenDampeningFactor;
    return std::max(minimumCanvasScale, bySize * damping);
}

void KVBCanvasScaler::OnStart() {
    _currentDPI = Engine::Screen::Dpi();
}

void KVBCanvasScaler::OnUpdate() {
    Write(ScaleFor(Engine::Screen::Size(), _currentDPI));
}

void KVBCanvasScaler::Write(float scale) {
    auto* canvas = Owner().Get<Engine::UI::Canvas>();
    // Before the first write the previous scale is empty, which differs from any number, so the
    // first one gets through.
    if (canvas && canvas->DrawSpace() == Engine::Space::Screen && std::exchange(_prevScaleFactor, scale) != scale)
        canvas->SetScaleFactor(scale);
}

} // namespace KVB
