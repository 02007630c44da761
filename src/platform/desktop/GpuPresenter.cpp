/*
 * Draws frames through SDL's accelerated renderer, and tells whether the machine has a GPU worth
 * using for it. A frame that the damage tracker finds unchanged is skipped; any other is redrawn
 * whole, quad by quad in the frame's order. Each quad becomes two triangles, with its texture
 * uploaded on first use and kept by object id until that object is gone. Colours are premultiplied
 * by alpha throughout, so the renderer and each texture are set to the same custom blend mode.
 */
#include "platform/desktop/Presenter.h"

#include "platform/canvas/DamageTracker.h"
#include "platform/desktop/Sdl.h"

#include <unistd.h>

#include <filesystem>
#include <map>

namespace Platform {
namespace {

using Renderer = Sdl::Owned<SDL_Renderer, SDL_DestroyRenderer>;
using GpuTexture = Sdl::Owned<SDL_Texture, SDL_DestroyTexture>;

// The source is added as it is, and the target is scaled by one minus the source's alpha.
// Half-transparent white, stored as 128 in all four channels, thus gives 128 over black, where
// ordinary alpha blending would halve it again to 64.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// A pixel is 0xAARRGGBB: 0x80402010 gives red 0x40, green 0x20, blue 0x10 and alpha 0x80.
SDL_Color ToSdl(Pixel pixel) {
    const auto channel = [&](int shift) { return static_cast<Uint8>(pixel >> shift); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

/// Upright quads lie on whole pixels, as they do in software, which keeps text sharp and tiles seamless.
Affine Snapped(const Quad& quad) {
    if (!quad.placement.IsUpright())
        return quad.placement;
    const Rect bounds = quad.Bounds().ToRect();
    // The bounds have lost any mirroring, so the signs of the axes bring it back. Mirrored bounds
    // from x 10 to 30 get a width of -20 and start at 20 + 10 = 30, so the quad runs back to 10.
    const Vector2 size =
        bounds.Size() * Vector2(Math::Sign(quad.placement.xAxis.x), Math::Sign(quad.placement.yAxis.y));
    return Affine::From(bounds.Center() - size / 2, 0, size);
}

/// The source as fractions of its texture. A scaled one is inset by half a pixel, or its neighbours would bleed in.
Rect TextureArea(const Quad& quad) {
    if (!quad.texture)
        return {};
    // Drawn at its own size or with nearest filtering, a source samples no neighbours and needs no
    // inset. Otherwise 32 pixels from x 64 in a texture 256 wide become 64.5/256 to 95.5/256.
    const bool isExact = quad.texture->Filtering() == Filter::Nearest || quad.Bounds().Size() == quad.source.Size();
    const Vector2 size = quad.texture->Size().ToVector();
    return Affine::From({}, 0, {1 / size.x, 1 / size.y}).MapBounds(quad.source.ToRect().Expanded(isExact ? 0 : -0.5f));
}

class GpuPresenter final : public Presenter {
public:
    explicit GpuPresenter(Renderer renderer) : _renderer(std::move(renderer)) {}

    void Present(const Frame& frame) override {
        if (_damage.Compare(frame).empty())
            return;
        // Dropping dead entries frees their GPU memory. It happens only on frames that are drawn.
        std::erase_if(_textures, [](const auto& entry) { return !entry.first.IsAlive(); });

        const SDL_Color background = ToSdl(frame.background);
        SDL_SetRenderDrawColor(_renderer.get(), background.r, background.g, background.b, 0xFF);
        // Clearing ignores the clip rectangle, so the one left by the last quad does not matter.
        SDL_RenderClear(_renderer.get());
        for (const Quad& quad : frame.quads)
            Draw(quad);
        SDL_RenderPresent(_renderer.get());
    }

    void Invalidate() override { _damage.Forget(); }

private:
    void Draw(const Quad& quad) {
        static constexpr std::array<Vector2, 4> Corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        // Both triangles share the diagonal from corner 0 to corner 2.
        static constexpr std::array Triangles{0, 1, 2, 0, 2, 3};

        const Affine placement = Snapped(quad);
        const Rect area = TextureArea(quad);
        std::array<SDL_Vertex, 4> vertices;
        // The same unit corner picks both the place on the screen and the texel, so a mirrored
        // placement mirrors the picture.
        std::ranges::transform(Corners, vertices.begin(), [&](Vector2 corner) {
            const Vector2 position = placement.MapPoint(corner);
            const Vector2 texel = area.Min() + area.Size() * corner;
            return SDL_Vertex{{position.x, position.y}, ToSdl(quad.tint), {texel.x, texel.y}};
        });
        const SDL_Rect clip = Sdl::ToSdl(quad.clip);
        SDL_RenderSetClipRect(_renderer.get(), &clip);
        // Without a texture SDL fills with the tint, using the renderer's blend mode set in
        // `MakeGpuPresenter`; with one it uses the mode set in `Upload`.
        SDL_RenderGeometry(_renderer.get(), quad.texture ? Upload(*quad.texture) : nullptr, vertices.data(),
                           vertices.size(), Triangles.data(), Triangles.size());
    }

    // Pixels are sent once per id, so a change to them under the same id would not show.
    SDL_Texture* Upload(const Texture& texture) {
        GpuTexture& uploaded = _textures[texture.Id()];
        if (!uploaded) {
            const Bitmap& pixels = texture.Pixels();
            uploaded.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             pixels.Width(), pixels.Height()));
            // The pitch is in bytes, four to a pixel: a row of 100 pixels takes 400.
            SDL_UpdateTexture(uploaded.get(), nullptr, pixels.Pixels().data(), pixels.Width() * 4);
            SDL_SetTextureBlendMode(uploaded.get(), PremultipliedBlending());
            SDL_SetTextureScaleMode(uploaded.get(),
                                    texture.Filtering() == Filter::Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
        return uploaded.get();
    }

    Renderer _renderer;
    // Declared after `_renderer` so that the textures are destroyed first, while their renderer
    // still exists.
    std::map<ObjectId, GpuTexture> _textures;
    DamageTracker _damage;
};

} // namespace

std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window* window) {
    Renderer renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Not every SDL backend supports a custom blend mode, so this is tried before the presenter is
    // made. Null tells the caller that this way of drawing is not available.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlending()) != 0)
        return nullptr;
    return std::make_unique<GpuPresenter>(std::move(renderer));
}

bool HasRealGpu() {
    // Asking OpenGL would load its whole emulator just to learn that it is one, so the kernel's devices are asked
    // instead.
    std::error_code error;
    // With an error code given, a missing folder yields no entries instead of throwing. A node
    // such as renderD128 counts only if this user may read and write it; card0 does not count.
    for (const auto& device : std::filesystem::directory_iterator("/dev/dri", error))
        if (device.path().filename().string().starts_with("renderD") &&
            ::access(device.path().c_str(), R_OK | W_OK) == 0)
            return true;
    return ::access("/dev/nvidiactl", R_OK | W_OK) == 0;
}

} // namespace Platform
