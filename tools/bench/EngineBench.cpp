/*
 * Times a step and a draw of a scene in which nothing changes, then adds up the areas the window
 * lists as redrawn. The first step and draw come before the timings, so setting up the 10,000
 * sprites is not counted.
 */
#include "bench/Bench.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace Engine;

void Measure(Support::HeadlessEngine& engine) {
    const Sprite sprite =
        Sprite::FromTexture("tile", std::make_shared<Texture>(Platform::Bitmap({100, 80}, 0x80406020)));
    Object::Create("Camera").Add<Camera>();
    for (int row = -50; row < 50; ++row) {
        for (int column = -50; column < 50; ++column) {
            Object& object = Object::Create("Idle");
            object.SetPosition(Platform::PixelSize{column * 80, row * 60}.ToVector());
            // Tiles of 100 by 80 stand 80 by 60 apart and so overlap; negating the row gives those
            // with lower y the higher order.
            object.Add<SpriteRenderer>(sprite, -row);
        }
    }
    engine.Step();
    engine.Draw();

    Bench::Report("engine.idle_10000_objects", Bench::Timings(500, [&] { engine.Step(); }).Median(), "ms");
    Bench::Report("engine.unchanged_frame", Bench::Timings(200, [&] { engine.Draw(); }).Median(), "ms");
    std::int64_t redrawn = 0;
    for (const Platform::PixelRect& area : engine.window.redrawn)
        redrawn += area.Area();
    Bench::Report("engine.unchanged_frame_redrawn", static_cast<double>(redrawn), "pixels");
}

const Bench::Group group("engine", Measure);

} // namespace
