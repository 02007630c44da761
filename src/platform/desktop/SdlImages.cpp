/*
 * Turns PNG or JPEG bytes into premultiplied bitmaps, has atlas bands decoded under the same limit
 * on size, and writes bitmaps out as PNG. Decode picks the decoder from the leading bytes, and
 * DecodeWith runs it over a read-only memory stream.
 */
#include "platform/desktop/SdlImages.h"

#include "base/Errors.h"
#include "platform/Qoi.h"
#include "platform/desktop/Sdl.h"

#include <SDL_image.h>

namespace Platform {
namespace {

constexpr int LongestSide = 8192;

using Stream = Sdl::Owned<SDL_RWops, SDL_RWclose>;

std::optional<Bitmap> DecodeWith(SDL_Surface* (*decoder)(SDL_RWops*), std::string_view bytes) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const Sdl::Surface loaded(stream ? decoder(stream.get()) : nullptr);
    if (!loaded || loaded->w > LongestSide || loaded->h > LongestSide)
        return std::nullopt;
    const Sdl::Surface converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted)
        return std::nullopt;

    Bitmap bitmap({converted->w, converted->h});
    // The surface's rows may be padded, so its pitch is passed separately from the bitmap's, which
    // is exactly 4 bytes a pixel.
    SDL_ConvertPixels(converted->w, converted->h, SDL_PIXELFORMAT_ARGB8888, converted->pixels, converted->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.Pixels().data(), bitmap.Width() * 4);
    bitmap.Premultiply();
    return bitmap;
}

} // namespace

std::optional<Bitmap> SdlImages::Decode(std::string_view bytes) {
    // Pictures also come from servers, which get no say in which of the library's many decoders runs.
    return DecodeWith(bytes.starts_with("\x89PNG") ? IMG_LoadPNG_RW : IMG_LoadJPG_RW, bytes);
}

bool SdlImages::DecodeAtlasBands(QoiBands& bands, const QoiBands::Reader& read, const std::vector<bool>& wanted,
                                 Bitmap& pixels) {
    // The size is tested first, so a bitmap with too long a side gives false before any band is
    // decoded.
    return pixels.Width() <= LongestSide && pixels.Height() <= LongestSide && bands.Decode(read, wanted, pixels);
}

std::string SdlImages::EncodePng(const Bitmap& bitmap) {
    // Even noise does not compress to more than this.
    std::string bytes(bitmap.Pixels().size_bytes() * 2 + 4096, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    if (IMG_SavePNG_RW(Sdl::OpaqueView(bitmap).get(), stream.get(), 0) != 0)
        throw Error(std::string("Could not encode a picture: ") + SDL_GetError());
    // The stream's position after saving is the number of bytes written; the unused rest of the
    // buffer is cut off.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

} // namespace Platform
