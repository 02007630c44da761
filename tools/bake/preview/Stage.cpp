/*
 * Pastes baked sprites onto one picture of a rectangle of the world. A draw finds its sprite by
 * name, works out which pixels its trimmed part covers, and copies that part from its page, which
 * is decoded at first need and kept for later draws. The name index points into the bundle, so the
 * bundle must outlive the stage and keep its sprite list unchanged.
 */
#include "bake/preview/Stage.h"

#include "bake/core/Files.h"
#include "bake/pipeline/Qoi.h"
#include "base/Math.h"

#include <fmt/format.h>

namespace Bake::Preview {

Stage::Stage(const Bundle& bundle, std::filesystem::path output, Rect view, float zoom)
    : _bundle(bundle), _output(std::move(output)), _view(view), _zoom(zoom),
      _picture(Math::FloorToInt(view.width * zoom), Math::FloorToInt(view.height * zoom)) {
    for (const SpriteEntry& sprite : bundle.sprites)
        _sprites[sprite.name] = &sprite;
}

const SpriteEntry& Stage::Find(const std::string& sprite) const {
    return _sprites.contains(sprite) ? *_sprites.at(sprite)
                                     : throw std::runtime_error(fmt::format("there is no sprite '{}'", sprite));
}

Vector2 Stage::SizeOf(const std::string& sprite) const {
    return Vector2(Find(sprite).width, Find(sprite).height);
}

void Stage::Draw(const std::string& name, Vector2 position, Vector2 scale) {
    const SpriteEntry& sprite = Find(name);
    // Sprite coordinates run down and world ones up, hence the swapped subtraction in y.
    const auto toPixel = [&](int x, int y) {
        const Vector2 world = position + Vector2(x - sprite.pivot.x, sprite.pivot.y - y) * scale;
        return Vector2(std::round((world.x - _view.x) * _zoom), std::round((_view.YMax() - world.y) * _zoom));
    };
    const Area trim = sprite.trim;
    const Vector2 first = toPixel(trim.x, trim.y), size = toPixel(trim.x + trim.width, trim.y + trim.height) - first;
    // Mirroring makes the width negative. With pivot 20, a trim from 10 to 40 and a scale of -1 at
    // x = 0 (view at 0, zoom 1), `first.x` is 10 and `size.x` is -30, so the left edge is -20.
    const Rect pixels{std::min(first.x, first.x + size.x), first.y, std::abs(size.x), size.y};
    if (pixels.IsEmpty() || !pixels.Overlaps({0, 0, _view.width * _zoom, _view.height * _zoom}))
        return;

    const Placement place = sprite.placements[_zoom > 1 ? 1 : 0];
    const PageEntry& page = _bundle.pages[place.page];
    if (!_pages.contains(place.page))
        _pages[place.page] = DecodeQoi(ReadFile(_output / page.file));
    const Image image =
        _pages[place.page].Cropped({place.x, place.y, trim.width * page.density, trim.height * page.density});
    const Surface source(image);

    cairo_t* context = _picture.Context();
    cairo_save(context);
    cairo_translate(context, first.x, first.y);
    cairo_scale(context, size.x / image.Width(), size.y / image.Height());
    cairo_set_source_surface(context, source.Target(), 0, 0);
    // Repeats the border pixels outwards, or filtering would blend the sprite's edges with
    // transparency.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_rectangle(context, 0, 0, image.Width(), image.Height());
    cairo_fill(context);
    cairo_restore(context);
}

} // namespace Bake::Preview
