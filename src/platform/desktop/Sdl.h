#pragma once

#include "platform/canvas/Bitmap.h"

#include <SDL.h>

#include <memory>

/// Owning pointers to SDL's objects, and views of ours as SDL's.
namespace Platform::Sdl {

template <auto Destroy>
struct Deleter {
    void operator()(auto* object) const { Destroy(object); }
};

template <class T, auto Destroy>
using Owned = std::unique_ptr<T, Deleter<Destroy>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

inline SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

/// The same pixels, without their alpha.
inline Surface OpaqueView(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels().data()), bitmap.Width(),
                                                      bitmap.Height(), 32, bitmap.Width() * 4,
                                                      SDL_PIXELFORMAT_XRGB8888));
}

} // namespace Platform::Sdl
