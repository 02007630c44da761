#pragma once

#include "base/Event.h"
#include "engine/ui/graphics/Image.h"
#include "framework/localization/LocalizedText.h"
#include "framework/tweening/Tweener.h"
#include "game/festival/currencies/FestivalCurrencyType.h"
#include "game/festival/properties/FestivalEnums.h"
#include "game/interface/kit/Node.h"

namespace KVB {
class TextTyper;
}

namespace KVBFestivalSystem {

/// One character's speech bubble in the delivery intro: it springs in, types its message, and goes again.
class FestivalDeliveryCharacterMessageView final : public Engine::Component {
public:
    /// With the character on the left of the bubble, or on the right.
    static Kit::Node Make(bool characterOnLeft);

    /// Raised once the bubble has typed all of its message, or has gone.
    Event<FestivalDeliveryCharacterMessageView&> AnimationFinishedEvent;

    bool IsPlayingAnimation() const;
    bool IsPlayingHideAnimation() const;

    void Init(FestivalCharacterType characterType, LocalizedString message, FestivalCurrencyType currencyType);
    void Show();
    void Hide();
    void StopAnimations();
    void SkipAnimations();

private:
    void Build(bool characterOnLeft);
    void OnDestroy() override;
    void OnSlideInFinished();
    void OnTypingFinished();
    void OnSlideOutFinished();
    void UnsubscribeSlides();

    Handle<Engine::UI::Image> _characterImage;
    Handle<LocalizedText> _characterName;
    Handle<LocalizedText> _messageLabel;
    Handle<Engine::UI::Image> _icon;
    Handle<Tweening::Tweener> _tweener;
    Handle<KVB::TextTyper> _textTyper;
    LocalizedString _message;
    bool _showsMessage = false;
};

} // namespace KVBFestivalSystem
