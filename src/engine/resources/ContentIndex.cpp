#include "engine/resources/ContentIndex.h"

#include "base/Log.h"
#include "base/text/ParsingUtils.h"
#include "base/text/Text.h"
#include "engine/Time.h"
#include "platform/Images.h"
#include "platform/Memory.h"
#include "platform/Qoi.h"
#include "platform/Services.h"

namespace Engine {
namespace {

/// Takes the fields off a line, one at a time.
class Fields {
public:
    explicit Fields(std::string_view line) : _rest(line) {}

    std::string_view Word() {
        const auto [word, rest] = Text::SplitAtFirst(_rest, ' ');
        _rest = rest;
        return word;
    }
    int Whole() { return ParsingUtils::ParseInt(Word()); }
    float Number() { return ParsingUtils::ParseFloat(Word()); }
    Vector2 Pair() { return {Number(), Number()}; }
    std::string_view Rest() const { return _rest; }

private:
    std::string_view _rest;
};

/// An atlas page's file, read again for the bands of it that are drawn after they were let go.
class PageFile final : public Platform::BandSource {
public:
    PageFile(Platform::Path file, Platform::PixelSize size)
        : _file(std::move(file)), _bands(size, Platform::PixelBands::Rows) {}

    bool Decode(const std::vector<bool>& wanted, Platform::Bitmap& pixels) override {
        const auto read = [&](std::size_t from, std::size_t length) {
            return Platform::Get<Platform::Files>().ReadPart(_file, from, length);
        };
        try {
            if (Platform::Get<Platform::Images>().DecodeAtlasBands(_bands, read, wanted, pixels))
                return true;
        } catch (const Platform::FileError& error) {
            Log::Error(error.what());
        }
        Log::Error("The atlas page '{}' is damaged.", _file.string());
        return false;
    }

private:
    Platform::Path _file;
    Platform::QoiBands _bands;
};

} // namespace

ContentIndex::ContentIndex(const Platform::Path& folder)
    : _text(Platform::Get<Platform::Files>().Read(folder / "index.txt")) {
    for (const std::string_view line : Text::Split(_text, '\n')) {
        Fields fields(line);
        const std::string_view kind = fields.Word();
        const std::string name(fields.Word());
        if (kind == "page")
            _shelf->pages.push_back(std::make_shared<Page>(
                Page{folder / name, {fields.Whole(), fields.Whole()}, fields.Whole(), _shelf.get()}));
        else if (kind == "sprite")
            _sprites.Add(name, {fields.Rest()});
        else if (kind == "sound")
            _clips.Add(name, {name, folder / fields.Word(), fields.Number()});
    }
}

Sprite ContentIndex::FindSprite(std::string_view name) {
    SpriteEntry* entry = _sprites.Find(name);
    if (entry && !entry->sprite)
        entry->sprite = ReadSprite(name, entry->fields);
    return entry ? entry->sprite : Sprite();
}

AudioClip ContentIndex::FindClip(std::string_view name) const {
    const AudioClip* clip = _clips.Find(name);
    return clip ? *clip : AudioClip();
}

void ContentIndex::UnloadUnused() {
    _shelf->unloadAfter = Time::FrameCount();
}

void ContentIndex::FrameDrawn() {
    // What is unloaded during a frame, a scene above all, goes only at the start of the next one.
    if (!_shelf->unloadAfter || Time::FrameCount() <= *_shelf->unloadAfter)
        return;
    _shelf->unloadAfter.reset();
    for (const auto& page : _shelf->pages)
        if (page->lastDrawn != Time::FrameCount())
            page->texture.reset();
    // A scene has gone, and with it much of what the heap held.
    Platform::GiveBackFreePages();
}

void ContentIndex::SetCovered(bool covered) {
    _shelf->isCovered = covered;
    if (!covered) {
        for (Page* page : std::exchange(_shelf->awaited, {}))
            page->isAwaited = false;
    }
}

bool ContentIndex::LoadAwaited(std::int64_t pixels) {
    std::vector<Page*>& awaited = _shelf->awaited;
    std::size_t loaded = 0;
    for (; loaded < awaited.size() && (loaded == 0 || pixels > 0); ++loaded) {
        awaited[loaded]->Load();
        pixels -= Platform::PixelRect::Of(awaited[loaded]->size).Area();
    }
    awaited.erase(awaited.begin(), awaited.begin() + static_cast<std::ptrdiff_t>(loaded));
    return !awaited.empty();
}

TexturePtr ContentIndex::Page::Get() {
    lastDrawn = Time::FrameCount();
    if (!texture && shelf->isCovered) {
        // Left out of the frame, which nobody sees, until it is loaded ahead.
        if (!std::exchange(isAwaited, true))
            shelf->awaited.push_back(this);
        return nullptr;
    }
    // Drawn at once, it is decoded only where drawn from.
    if (!texture)
        texture = std::make_shared<Texture>(
            std::make_unique<Platform::PixelBands>(size, std::make_unique<PageFile>(file, size)));
    return texture;
}

void ContentIndex::Page::Load() {
    isAwaited = false;
    if (texture)
        return;
    // Loaded ahead, it is decoded whole, since nobody knows yet what will be drawn from it.
    auto bands = std::make_unique<Platform::PixelBands>(size, std::make_unique<PageFile>(file, size));
    bands->DecodeAhead();
    texture = std::make_shared<Texture>(std::move(bands));
}

Sprite ContentIndex::ReadSprite(std::string_view name, std::string_view text) const {
    Fields fields(text);
    Sprite::Data data{.name = std::string(name), .size = fields.Pair()};
    // The index counts from the top.
    const Affine flip = Affine::From({0, data.size.y}, 0, {1, -1});
    data.pivot = flip.MapPoint(fields.Pair());
    const Platform::PixelRect trim{fields.Whole(), fields.Whole(), fields.Whole(), fields.Whole()};
    for (float* edge : {&data.border.left, &data.border.top, &data.border.right, &data.border.bottom})
        *edge = fields.Number();

    for (int i = 0; i < 2; ++i) {
        const std::shared_ptr<Page> page = _shelf->pages.at(static_cast<std::size_t>(fields.Whole()));
        const Platform::PixelRect source{fields.Whole(), fields.Whole(), trim.width * page->density,
                                         trim.height * page->density};
        if (!source.IsEmpty())
            data.versions.push_back({[page] { return page->Get(); }, source, flip.MapBounds(trim.ToRect())});
    }

    // The canvas finds out for itself what is opaque.
    fields.Word();
    for (int corners = fields.Whole(); corners > 0; --corners)
        data.outline.push_back(flip.MapPoint(fields.Pair()));
    return Sprite(std::move(data));
}

} // namespace Engine
