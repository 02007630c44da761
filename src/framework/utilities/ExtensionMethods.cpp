/*
 * Implements the helpers for text and scene objects: raising a first letter, keeping an object
 * across scenes, and placing a child on its parent's sprite.
 */
#include "framework/utilities/ExtensionMethods.h"

#include "base/text/Utf8.h"
#include "engine/render/SpriteRenderer.h"

#include <unicode/uchar.h>

namespace WEXA::ExtensionMethods {
namespace {

/// In widths and heights of the sprite.
Vector2 OffsetOf(Alignment alignment) {
    // The origin is the middle of the bottom edge, so x runs from -0.5 to 0.5 and y from 0 to 1.
    // `BottomCenter` and `Custom` take the default, the origin itself.
    switch (alignment) {
    case Alignment::Center: return {0, 0.5f};
    case Alignment::TopLeft: return {-0.5f, 1};
    case Alignment::TopCenter: return {0, 1};
    case Alignment::TopRight: return {0.5f, 1};
    case Alignment::LeftCenter: return {-0.5f, 0.5f};
    case Alignment::RightCenter: return {0.5f, 0.5f};
    case Alignment::BottomLeft: return {-0.5f, 0};
    case Alignment::BottomRight: return {0.5f, 0};
    default: return {0, 0};
    }
}

} // namespace

std::string ToFirstUpper(std::string_view text) {
    std::string result;
    // `Take` also removes the character from `text`, so the append below adds only the rest.
    if (!text.empty())
        Utf8::Append(result, static_cast<char32_t>(u_toupper(static_cast<UChar32>(Utf8::Take(text)))));
    return result.append(text);
}

void DontDestroyObjectOnLoad(Engine::Object& target, KVBEnums::DontDestroyObjectOnLoadMode mode) {
    (mode == KVBEnums::DontDestroyObjectOnLoadMode::DontDestroyTopParent ? target.Root() : target).KeepAcrossScenes();
}

void AttachChildTransform(Engine::Object& parent, Engine::Object& child, Alignment alignment) {
    const auto* renderer = parent.Get<Engine::SpriteRenderer>();
    // Without a renderer the size is zero, so every alignment puts the child at the parent's
    // origin.
    const Vector2 size = renderer ? renderer->GetSprite().Size() : Vector2{};
    const Vector2 offset = OffsetOf(alignment);
    child.SetParent(&parent);
    child.SetLocalPosition({offset.x * size.x, offset.y * size.y, -0.0001f});
}

} // namespace WEXA::ExtensionMethods
