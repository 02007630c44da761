/*
 * Builds a row of building cards inside a scroll view and moves it so that one card stands in the
 * middle. SetBuildings replaces the cards and locks scrolling, Reveal pops them in one after
 * another, and Finish ends the pop-ins and unlocks scrolling. Both of the latter, and the end of a
 * drag, go through SnapTo, which keeps a single slide alive in _snap. Size and fade aren't part of
 * any slide: OnLateUpdate works them out from where the cards stand, so they follow a drag as
 * well.
 */
#include "game/progression/rewards/popups/LevelUpCarousel.h"

#include "engine/routines/Waits.h"
#include "engine/ui/Element.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/localization/Cultures.h"
#include "game/interface/buildings/BuildingPicture.h"
#include "game/interface/kit/Kit.h"

namespace {

using namespace Kit;

constexpr Vector2 CardSize{200, 230};
constexpr Vector2 PictureRoom{168, 150};
constexpr float ViewWidth = 680;
/// A card fades out from where it stands beside the middle one to where the view's edge cuts it in half, so that no
/// sliver of one is left at the edge.
constexpr float FadeStart = CardSize.x;
constexpr float FadeEnd = ViewWidth / 2;
constexpr float SlideInSnapSeconds = 0.3f;
constexpr float DragSnapSeconds = 0.2f;
constexpr float BackToCenterSeconds = 0.4f;
constexpr float DelayBetweenCards = 0.1f;

} // namespace

Node LevelUpCarousel::Make() {
    // The padding lets the first and the last card reach the middle. The first stands where the language reads from.
    const Node row = Row().Spacing(0).Padding((ViewWidth - CardSize.x) / 2, 0).Add<Engine::UI::SizeFitter>(true, false);
    return ScrollFrame(Axis::X, row, Bar::None,
                       [](Engine::Object& viewport, Engine::UI::RectTransform& content) {
                           // The component goes on the viewport itself, so that Owner() gives
                           // OffsetOf the space in which the middle is measured.
                           auto& scroll = viewport.Add<Engine::UI::ScrollView>(content, Axis::X);
                           viewport.Add<LevelUpCarousel>()._scroll = scroll;
                       })
        .Size(ViewWidth, CardSize.y);
}

void LevelUpCarousel::SetBuildings(const std::vector<LevelUpBuilding>& buildings) {
    _snap.Stop();
    for (const Card& card : std::exchange(_cards, {})) {
        card.object->SetActive(false);
        card.object->Destroy();
    }
    for (const LevelUpBuilding& building : buildings) {
        // This reference, which the lambda below captures too, holds only until the next
        // emplace_back, which may move the cards.
        Card& card = _cards.emplace_back();
        Handle<Engine::UI::Image> image;
        Node picture = Node("Picture").Size(180, 180).Holding(Picture().As(&image));
        if (building.isNew)
            picture = picture.Holding(SaleBadge("new_building", 60).At(Anchor::UpperRight, {-24, -32}));
        const Node face = Column(picture.As(&card.picture), Line(building.name).Width(CardSize.x - 12)).Spacing(4);
        card.object = Stack(face.With([&](Engine::Object& object) { card.slideIn = Motions::PopIn(object); }))
                          .Size(CardSize.x, CardSize.y)
                          .Add<Engine::UI::CanvasGroup>()
                          .AddTo(_scroll->Content().Owner());
        card.fade = card.object->Get<Engine::UI::CanvasGroup>();
        ShowCentred(*image, building.picture, PictureRoom);
        card.slideIn->Reset();
    }
    _scroll->SetInteractable(false);
    // In a right-to-left language the first card stands at the right end, which is position 1.
    _scroll->SetNormalizedPosition(KVB::Translation::Localization::CurrentCultureInfo().IsRightToLeft() ? 1 : 0);
}

// The loop keeps a reference into _cards from frame to frame, so it has to be stopped before
// SetBuildings replaces them.
Routine LevelUpCarousel::Reveal() {
    for (const Card& card : _cards) {
        card.slideIn->Play();
        SnapTo(card, SlideInSnapSeconds);
        while (card.slideIn->IsPlaying())
            co_yield NextFrame;
        co_yield Seconds(DelayBetweenCards);
    }
}

void LevelUpCarousel::Finish() {
    for (const Card& card : _cards)
        card.slideIn->StopAndReset(true);
    // With three cards this is the second, with four the third.
    if (!_cards.empty())
        SnapTo(_cards[_cards.size() / 2], BackToCenterSeconds);
    _scroll->SetInteractable(true);
}

void LevelUpCarousel::OnLateUpdate() {
    for (const Card& card : _cards) {
        const float distance = std::abs(OffsetOf(card));
        // A card in the middle has its full size, and one 200 away, the next in the row, has 0.72
        // of it. The picture alone is scaled, so the name and the card's place in the row stay as
        // they are.
        const float scale = Math::SmoothStep(1, 0.72f, distance / CardSize.x);
        card.picture->SetLocalScale({scale, scale});
        // The fade runs over distances from 200 to 340, so at 270 a card is half transparent.
        card.fade->SetAlpha(Math::SmoothStep(1, 0, (distance - FadeStart) / (FadeEnd - FadeStart)));
    }
}

void LevelUpCarousel::OnEndDrag(const Engine::UI::Pointer&) {
    // The smallest of an empty range is undefined, hence the check.
    if (!_cards.empty())
        SnapTo(std::ranges::min(_cards, {}, [this](const Card& card) { return std::abs(OffsetOf(card)); }),
               DragSnapSeconds);
}

float LevelUpCarousel::OffsetOf(const Card& card) const {
    return Owner().ToLocal(card.object->Position().XY()).x - _scroll->Viewport().LocalRect().Center().x;
}

void LevelUpCarousel::SnapTo(const Card& card, float seconds) {
    _snap.Stop();
    // A card 200 to the right of the middle needs the content to move by -200.
    _snap = StartRoutine(Slide(-OffsetOf(card), seconds));
}

Routine LevelUpCarousel::Slide(float distance, float seconds) {
    const Vector2 start = _scroll->Content().AnchoredPosition();
    for (float time = 0; time < seconds;) {
        time += Engine::Time::DeltaTime();
        // Stops the scroll view's own movement in each frame, which would otherwise pull against
        // the slide.
        _scroll->StopMovement();
        _scroll->Content().SetAnchoredPosition(start + Vector2(Math::SmoothStep(0, distance, time / seconds), 0));
        co_yield NextFrame;
    }
}
