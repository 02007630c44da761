/*
 * Shows how far a festival's deliveries have come as a row of stars, and makes the current star
 * pulse while its delivery is complete. Init picks the current star and settles the others;
 * UpdateProgress and MarkStarAsDone then change only that star, and log an error if no Init has
 * succeeded before them. All three end in UpdateStarHighlight, which starts or stops the pulse.
 */
#include "game/festival/popups/tabs/FestivalDeliveryProgress.h"

#include "base/Log.h"
#include "framework/tweening/Curves.h"
#include "framework/tweening/ObjectTracks.h"
#include "game/festival/assets/FestivalUIAssetCollection.h"
#include "game/interface/kit/Kit.h"

#include <cmath>
#include <limits>

namespace KVBFestivalSystem {

using namespace Kit;

namespace {

constexpr float StarSize = 58;

/// A swell that repeats once played, for the star that can be earned now.
Tweening::Tweener& Shine(Engine::Object& star) {
    // The curve brings the scale from 1 to 1.15 and back to 1, so each loop starts where the last
    // one ended and the star does not jump.
    auto& tweener = star.Add<Tweening::Tweener>(Tweening::TweenerSettings{.loop = true});
    tweener.AddTrack<Tweening::TransformScaleTweenerTrack>(
        star, Vector3(1, 1, 1), Vector3(1.15f, 1.15f, 1),
        Tweening::TrackTiming{.duration = 0.8f, .curve = Tweening::Curves::ThereAndBack()});
    return tweener;
}

Engine::Sprite Star(FestivalUISpriteType kind) {
    return FestivalUIAssetCollection::Instance()->GetAsset(kind);
}

/// Whether the completion is whole, as near as a float can tell.
bool IsComplete(double completion) {
    const double tolerance =
        std::max(0.000001 * std::max(std::abs(completion), 1.0), 8.0 * std::numeric_limits<float>::denorm_min());
    return std::abs(1 - completion) < tolerance;
}

} // namespace

Node FestivalDeliveryProgress::Make() {
    return Node("DeliveryProgress").With([](Engine::Object& object) {
        object.Add<FestivalDeliveryProgress>().Build();
    });
}

void FestivalDeliveryProgress::Build() {
    // Sized before the loop, because the star callbacks and the handles refer to elements of this
    // vector; growing it later would move them and leave those references dangling.
    _deliveryProgressItems.resize(StarCount);
    Nodes stars;
    for (DeliveryProgressItem& item : _deliveryProgressItems) {
        stars.push_back(
            Icon("festival/star_open", StarSize).Named("Star").As(&item.RewardStar).With([&item](Engine::Object& star) {
                item.StarTweener = Shine(star);
            }));
    }
    Row(stars).Spacing(10).Furnish(Owner());
}

void FestivalDeliveryProgress::Init(int deliveryNumber, double completion) {
    // Delivery numbers start at 1 and indices at 0, so delivery 2 is index 1. A number outside the
    // track is logged and leaves the stars and the current index as they were.
    const auto current = static_cast<std::size_t>(deliveryNumber - 1);
    if (deliveryNumber < 1 || current >= _deliveryProgressItems.size()) {
        Log::Error("Missing DeliveryProgressItem for delivery number {}", deliveryNumber);
        return;
    }
    for (std::size_t index = 0; index < _deliveryProgressItems.size(); ++index) {
        // The current star is left to UpdateProgress, so a pulse that should go on is not cut
        // short and restarted.
        if (index == current)
            continue;
        const DeliveryProgressItem& item = _deliveryProgressItems[index];
        // With delivery 2 current, the star at index 0 shows as done and the one at index 2 as
        // open.
        item.RewardStar->SetSprite(Star(index < current ? FestivalUISpriteType::ProgressBarStarDone
                                                        : FestivalUISpriteType::ProgressBarStarOpen));
        if (item.StarTweener->IsPlaying())
            item.StarTweener->StopAndReset();
    }
    // Must be set before UpdateProgress, which refuses to work without it.
    _currentDeliveryProgressItem = current;
    UpdateProgress(completion);
}

void FestivalDeliveryProgress::UpdateProgress(double completion) {
    if (!_currentDeliveryProgressItem)
        return Log::Error("Did you forget to call Init?");
    _deliveryProgressItems[*_currentDeliveryProgressItem].RewardStar->SetSprite(
        Star(FestivalUISpriteType::ProgressBarStarReady));
    UpdateStarHighlight(completion);
}

// Changes only the picture to done; whether the star pulses still depends on the completion passed
// in.
void FestivalDeliveryProgress::MarkStarAsDone(double completion) {
    if (!_currentDeliveryProgressItem)
        return Log::Error("Did you forget to call Init?");
    _deliveryProgressItems[*_currentDeliveryProgressItem].RewardStar->SetSprite(
        Star(FestivalUISpriteType::ProgressBarStarDone));
    UpdateStarHighlight(completion);
}

// Reads the current index unchecked, so callers must have made sure that it is set.
void FestivalDeliveryProgress::UpdateStarHighlight(double completion) const {
    Tweening::Tweener& tweener = *_deliveryProgressItems[*_currentDeliveryProgressItem].StarTweener;
    if (IsComplete(completion)) {
        // Play is called only on a tweener at rest, so repeated updates at full completion leave a
        // running pulse alone.
        if (!tweener.IsPlaying())
            tweener.Play();
    } else if (tweener.IsPlaying()) {
        tweener.StopAndReset();
    }
}

} // namespace KVBFestivalSystem
