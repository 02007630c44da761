/*
 * Carries one chosen ad from screen to store: it decodes the picture on demand, reports the view
 * and the click to the statistics, and builds the store address with a referrer. TryCreate is the
 * way in that checks what the methods rely on. The view and click flags live in the handle and are
 * never reset, so Release drops the picture without making the ad count again.
 */
#include "packages/cross_promo/CrossPromoAd.h"

#include "base/text/Text.h"
#include "packages/cross_promo/CrossPromoStatistics.h"
#include "platform/Images.h"
#include "platform/Services.h"
#include "platform/Window.h"

namespace CrossPromo {
namespace {

/// What the store's address may be: the server's text goes to the system's opener.
bool IsStoreAddress(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("http://") || address.starts_with("market://");
}

} // namespace

std::shared_ptr<CrossPromoAd> CrossPromoAd::TryCreate(std::shared_ptr<CrossPromoStatistics> statistics,
                                                      std::string appId, std::shared_ptr<const Ad> ad,
                                                      std::shared_ptr<const AdCampaign> campaign) {
    // The other methods dereference the ad and its game without a test, and the constructor does
    // not check them, so both must be present here.
    if (!ad || !ad->Game || !ad->IsDownloaded())
        return nullptr;
    return std::make_shared<CrossPromoAd>(std::move(statistics), std::move(appId), std::move(ad), std::move(campaign));
}

CrossPromoAd::CrossPromoAd(std::shared_ptr<CrossPromoStatistics> statistics, std::string appId,
                           std::shared_ptr<const Ad> ad, std::shared_ptr<const AdCampaign> campaign)
    : _statistics(std::move(statistics)), _currentAppId(std::move(appId)), _ad(std::move(ad)),
      _campaign(std::move(campaign)) {}

bool CrossPromoAd::TryLoadSprite(Engine::Sprite& sprite) {
    // The sprite is kept until Release, so repeated calls neither read nor decode the file again.
    if (!_loadedSprite) {
        std::optional<Platform::Bitmap> pixels;
        try {
            pixels = Platform::Get<Platform::Images>().Decode(Platform::Get<Platform::Files>().Read(_ad->AssetFile()));
        } catch (const Platform::FileError&) {
            // A picture that has gone is one that cannot be shown.
            return false;
        }
        if (!pixels) {
            ForgetUnreadablePicture();
            return false;
        }
        const std::string name = _ad->CreativeName();
        _loadedSprite = Engine::Sprite::FromTexture(name, std::make_shared<Engine::Texture>(std::move(*pixels)));
    }
    // Written on success alone: after a false result the caller's sprite still holds what it held
    // before.
    sprite = _loadedSprite;
    return true;
}

void CrossPromoAd::ForgetUnreadablePicture() const {
    // Gone, it is fetched again with the next rules, which may bring a picture that can be shown under that name.
    CrossPromoDebug.LogWarning(fmt::format("picture {}: It is no picture that can be shown, and is fetched again.",
                                           Text::Quote(_ad->AssetUrl())));
    try {
        // With the file gone IsDownloaded turns false, so the buckets stop offering this ad. A
        // failed deletion is just logged, as the caller skips the ad either way.
        Platform::Get<Platform::Files>().Delete(_ad->AssetFile());
    } catch (const Platform::FileError& error) {
        CrossPromoDebug.LogWarning(error.what());
    }
}

void CrossPromoAd::AddView() {
    // The flag is set before the report, and its old value decides, so further calls add nothing.
    if (std::exchange(_isViewed, true))
        return;
    _statistics->AddAdView(*_ad, _campaign.get());
}

void CrossPromoAd::AddViewIfFullyVisible(const Rect& adRect, const Rect& viewportRect) {
    // A row as wide as its list lies within it too.
    constexpr float Tolerance = 0.01f;
    // All four corners must lie in the widened viewport. An ad that sticks out by 0.005 through
    // rounding still counts, one that is half scrolled out does not.
    const Rect inside = viewportRect.Expanded(Tolerance);
    if (!_isViewed && inside.Contains(adRect.Min()) && inside.Contains(adRect.Max()) &&
        inside.Contains({adRect.x, adRect.YMax()}) && inside.Contains({adRect.XMax(), adRect.y}))
        AddView();
}

void CrossPromoAd::Click() {
    // The view goes first, so a handle never reports a click without a view, even if the ad was
    // tapped before it was fully visible.
    AddView();
    if (!std::exchange(_isClicked, true))
        _statistics->AddAdClick(*_ad, _campaign.get());
    OpenAppInStore();
}

void CrossPromoAd::OpenAppInStore() const {
    const std::string& page = _ad->Game->DownloadUrl;
    if (!IsStoreAddress(page))
        return CrossPromoDebug.LogWarning(fmt::format("Not opening {}: it is no store address.", Text::Quote(page)));
    // The escapes %3D and %26 stand for "=" and "&", which keeps source, campaign and medium
    // together as the value of the one referrer parameter. A page ending in "?id=x" gets
    // "&referrer=...", one without a query gets "?referrer=...".
    Platform::Get<Platform::Window>().OpenAddress(page + (page.find('?') != std::string::npos ? "&" : "?") +
                                                  "referrer=utm_source%3D" + _currentAppId + "%26utm_campaign%3D" +
                                                  _ad->CreativeName() + "%26utm_medium%3Dcrosspromo");
}

} // namespace CrossPromo
