#pragma once

#include "engine/ui/Element.h"
#include "framework/localization/LocalizedText.h"
#include "game/interface/layout/LayoutRebuilder.h"
#include "game/social/cross_promo/MoreGamesIcon.h"

namespace KVB {

/// The welcome screen's corner with another game of the maker's: one icon, those already installed first.
class LoadingScreenController final : public Engine::Component {
public:
    struct Parts {
        Handle<Engine::Object> root;
        Handle<Engine::Object> grid;
        Handle<LocalizedText> MoreGamesText;
        /// The area within which an icon counts as seen.
        Handle<Engine::UI::Element> rootCompareRect;
    };

    Parts parts;

    void Show();
    void Hide();
    void ShowSingle();
    bool TryCreateMoreGameItem(const std::shared_ptr<CrossPromo::CrossPromoAd>& ad);
    void AddViewsWhenFullyVisible();
    void OnScroll() { AddViewsWhenFullyVisible(); }

private:
    void OnStart() override;
    void OnDestroy() override;

    std::unique_ptr<LayoutRebuilder> _layoutRebuilder;
    std::vector<std::shared_ptr<CrossPromo::CrossPromoAd>> _ads;
    std::vector<Handle<MoreGamesIcon>> _moreGamesIconViews;
};

} // namespace KVB
