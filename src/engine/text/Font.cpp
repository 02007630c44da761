/*
 * Shapes text with HarfBuzz and draws glyphs with FreeType, both reading the same font file. A
 * caller picks a face for a code point, shapes a run of text into glyph indices with advances and
 * offsets in ems, and then asks for the pixels of each index at a given size. Rendered glyphs are
 * cached per font under their rounded measurements. Rendering sets the size on the shared face and
 * the radius on the shared stroker, so each render sets what it needs anew.
 */
#include "engine/text/Font.h"

#include "platform/Files.h"
#include "platform/Services.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <map>

namespace Engine {
namespace {

/// In the order in which they are tried. Each is opened only when a text needs it.
constexpr std::array FontFiles{"fonts/latin.ttf", "fonts/arabic.ttf", "fonts/chinese.ttc"};
constexpr std::size_t MaxCachedGlyphs = 4096;

/// FreeType's 64ths of a pixel, in steps of a quarter pixel so that glyphs can be reused.
long Quantized(float pixels) {
    // 12.3 pixels become 49 quarters and so 784, which is 12.25 pixels.
    return std::lround(pixels * 4) * 16;
}

/// Lets a regular face stand beside the bold ones.
void Embolden(FT_Outline& outline, long size) {
    // At 32 pixels the size is 2048, which gives a strength of 64, or one pixel. FreeType grows
    // the outline to the right and upwards, so moving it back by half spreads the growth evenly on
    // both sides.
    const FT_Pos strength = size / 32;
    FT_Outline_Embolden(&outline, strength);
    FT_Outline_Translate(&outline, -strength / 2, -strength / 2);
}

// The function to call is part of the deleter's type, so the pointer carries no extra field for
// it.
template <class T, auto Destroy>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Destroy), Destroy>>;

} // namespace

struct Font::Libraries {
    explicit Libraries(const std::filesystem::path& file) {
        FT_Library newLibrary = nullptr;
        FT_Face newFace = nullptr;
        FT_Stroker newStroker = nullptr;
        // The first failure skips the calls after it and leaves their pointers null. What was made
        // is handed to its owners before the throw, so it is still released.
        const bool failed = FT_Init_FreeType(&newLibrary) || FT_New_Face(newLibrary, file.c_str(), 0, &newFace) ||
                            FT_Stroker_New(newLibrary, &newStroker);
        library.reset(newLibrary);
        stroker.reset(newStroker);
        face = newFace;
        if (failed)
            throw Error("Could not open the font '" + file.string() + "'.");

        // HarfBuzz counts references: the font keeps its face and the face its blob, so both local
        // owners may let go when the constructor ends.
        const Owned<hb_blob_t, &hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
        const Owned<hb_face_t, &hb_face_destroy> shapingFace(hb_face_create(blob.get(), 0));
        shaper.reset(hb_font_create(shapingFace.get()));
    }

    Coverage Render(std::uint32_t index, long size, long outline, long shift) const {
        FT_Glyph glyph = nullptr;
        // At 72 dots per inch a point is a pixel, so the size can be given in 64ths of a pixel.
        if (FT_Set_Char_Size(face, 0, size, 72, 72) ||
            FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
            return {};
        if (!(face->style_flags & FT_STYLE_FLAG_BOLD))
            Embolden(face->glyph->outline, size);
        if (FT_Get_Glyph(face->glyph, &glyph))
            return {};
        if (outline > 0) {
            FT_Stroker_Set(stroker.get(), outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_Stroke(&glyph, stroker.get(), true);
        }
        FT_Vector origin{shift, 0};
        const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true);
        // The conversion replaces the glyph with its bitmap on success and leaves it in place on
        // failure, so ownership is taken only afterwards, of whichever one it is.
        const Owned<FT_GlyphRec, &FT_Done_Glyph> owner(glyph);
        if (failed)
            return {};

        const auto& [root, left, top, bitmap] = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        // FreeType measures the top upwards from the baseline, while the area counts downwards: a
        // top of 10 becomes a y of -10. The rows are copied one by one because the pitch may be
        // wider than the row.
        Coverage coverage{{left, -top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)}};
        for (int row = 0; row < coverage.area.height; ++row)
            std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, std::back_inserter(coverage.values));
        return coverage;
    }

    // Declared before the stroker so that it is destroyed after it.
    Owned<FT_LibraryRec_, &FT_Done_FreeType> library;
    Owned<FT_StrokerRec_, &FT_Stroker_Done> stroker;
    /// Goes with the library.
    FT_Face face = nullptr;
    Owned<hb_font_t, &hb_font_destroy> shaper;
    // The key is glyph index, size, outline and shift, in the order of Render's parameters.
    std::map<std::tuple<std::uint32_t, long, long, long>, Coverage> cache;
};

Font& Font::For(char32_t codePoint) {
    static std::array<std::unique_ptr<Font>, FontFiles.size()> fonts;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        if (!fonts[i])
            fonts[i] = std::make_unique<Font>(Platform::Get<Platform::Files>().ContentFolder() / FontFiles[i]);
        // Spaces and control characters take the first face without a lookup, so they never cause
        // another file to be opened.
        if (codePoint <= U' ' || fonts[i]->Has(codePoint))
            return *fonts[i];
    }
    return *fonts.front();
}

Font::Font(const std::filesystem::path& file) : _libraries(std::make_unique<Libraries>(file)) {}

Font::~Font() = default;

bool Font::Has(char32_t codePoint) const {
    // FreeType gives index 0 for a code point the face lacks.
    return FT_Get_Char_Index(_libraries->face, codePoint) != 0;
}

std::vector<Font::Glyph> Font::Shape(std::u32string_view text, std::size_t start, std::size_t count,
                                     bool isRightToLeft) const {
    const Owned<hb_buffer_t, &hb_buffer_destroy> buffer(hb_buffer_create());
    // The whole text goes in, with the run marked inside it, so letters at its ends can join to
    // their neighbours. Clusters therefore count from the start of the text, not of the run.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(start), static_cast<int>(count));
    hb_buffer_set_direction(buffer.get(), isRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in the script and language; the direction set above stays.
    hb_buffer_guess_segment_properties(buffer.get());
    // Optional ligatures would tie letters together that a caret or a change of colour must be able to part.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    // The last argument is the number of features, so right-to-left text is shaped with its
    // ligatures left on.
    hb_shape(_libraries->shaper.get(), buffer.get(), &noLigatures, isRightToLeft ? 0 : 1);
    // HarfBuzz returns such a run from left to right as seen, so it is turned round into reading
    // order.
    if (isRightToLeft)
        hb_buffer_reverse(buffer.get());

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // The shaper was given no scale of its own, so its positions are in font units: 500 in a face
    // of 1000 units per em is half an em.
    const auto ems = [this](hb_position_t units) { return static_cast<float>(units) / _libraries->face->units_per_EM; };
    std::vector<Glyph> glyphs;
    glyphs.reserve(length);
    for (unsigned i = 0; i < length; ++i)
        glyphs.push_back({infos[i].codepoint,
                          infos[i].cluster,
                          ems(positions[i].x_advance),
                          {ems(positions[i].x_offset), ems(positions[i].y_offset)}});
    return glyphs;
}

const Font::Coverage& Font::Rasterize(std::uint32_t glyph, float size, float outline, float shift) {
    auto& cache = _libraries->cache;
    // Clearing is what ends the life of references handed out earlier; adding to a map leaves them
    // valid.
    if (cache.size() > MaxCachedGlyphs)
        cache.clear();
    const auto [entry, isNew] = cache.try_emplace({glyph, Quantized(size), Quantized(outline), Quantized(shift)});
    // The key's parts become Render's arguments. A glyph that fails to render stays in the cache
    // as an empty coverage and is not tried again until the cache is cleared.
    if (isNew)
        entry->second = std::apply(std::bind_front(&Libraries::Render, _libraries.get()), entry->first);
    return entry->second;
}

} // namespace Engine
