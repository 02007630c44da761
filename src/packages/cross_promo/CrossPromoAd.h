#pragma once

#include "base/geometry/Rect.h"
#include "engine/render/Sprite.h"
#include "packages/cross_promo/Ads.h"

namespace CrossPromo {

/// One ad that a screen shows: it loads the picture, counts one view and one click, and opens the promoted game's
/// page in the store. Each handle counts for itself, so a screen that asks again counts again.
class CrossPromoAd {
public:
    /// Nothing without an ad or its picture.
    static std::shared_ptr<CrossPromoAd> TryCreate(std::shared_ptr<CrossPromoStatistics> statistics, std::string appId,
                                                   std::shared_ptr<const Ad> ad,
                                                   std::shared_ptr<const AdCampaign> campaign);

    CrossPromoAd(std::shared_ptr<CrossPromoStatistics> statistics, std::string appId, std::shared_ptr<const Ad> ad,
                 std::shared_ptr<const AdCampaign> campaign);

    std::uint32_t Id() const { return _ad->Id; }
    const std::string& DisplayName() const { return _ad->Game->Name; }
    bool IsViewed() const { return _isViewed; }
    bool IsClicked() const { return _isClicked; }
    bool IsInstalled() const { return _ad->Game->IsInstalled(); }
    const Ad& Advertisement() const { return *_ad; }

    /// False when the picture is gone or cannot be decoded, which the screen takes as a reason to skip the ad. One that
    /// cannot be decoded is removed from the cache.
    bool TryLoadSprite(Engine::Sprite& sprite);
    /// Lets go of the picture; the next load reads it again.
    void Release() { _loadedSprite = {}; }

    void AddView();
    /// Counts the view once the ad lies wholly within the viewport. Both are in the same space.
    void AddViewIfFullyVisible(const Rect& adRect, const Rect& viewportRect);
    /// Counts a view too, if there was none, and opens the store page every time.
    void Click();
    void OpenAppInStore() const;

private:
    void ForgetUnreadablePicture() const;

    std::shared_ptr<CrossPromoStatistics> _statistics;
    std::string _currentAppId;
    std::shared_ptr<const Ad> _ad;
    std::shared_ptr<const AdCampaign> _campaign;
    Engine::Sprite _loadedSprite;
    bool _isViewed = false;
    bool _isClicked = false;
};

} // namespace CrossPromo
