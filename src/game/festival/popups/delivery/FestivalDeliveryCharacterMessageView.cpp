/*
 * Takes one speech bubble through sliding in, typing and sliding out. Init sets the content and
 * rewinds, and Show plays the tween forwards; its end starts the typing, and the end of the typing
 * raises AnimationFinishedEvent. Hide plays the same tween backwards and raises the same event
 * when it is done. Both slides share one FinishedPlaying event, so each subscribes its own handler
 * just before it plays, and that handler removes itself when it runs.
 */
#include "game/festival/popups/delivery/FestivalDeliveryCharacterMessageView.h"

#include "framework/localization/Localization.h"
#include "game/festival/assets/FestivalCharacterAssetCollection.h"
#include "game/festival/assets/FestivalCurrencyAssetCollection.h"
#include "game/interface/kit/Kit.h"
#include "game/interface/widgets/TextTyper.h"

namespace KVBFestivalSystem {

using namespace Kit;

Node FestivalDeliveryCharacterMessageView::Make(bool characterOnLeft) {
    return Node("CharacterMessage").With([characterOnLeft](Engine::Object& object) {
        object.Add<FestivalDeliveryCharacterMessageView>().Build(characterOnLeft);
    });
}

void FestivalDeliveryCharacterMessageView::Build(bool characterOnLeft) {
    const Node portrait = Picture().Named("Character").Size(112, 137).As(&_characterImage);
    const Node bubble =
        Card(Tone::Cream,
             Column(Row(Line().Named("Name").As(&_characterName).Align(Anchor::MiddleLeft).Grow(),
                        Icon({}, 44).Named("Currency").As(&_icon))
                        .Spacing(8),
                    TypedBody().Named("Message").As(&_messageLabel).As(&_textTyper).Grow().Align(Anchor::UpperLeft))
                 .Spacing(4)
                 .Padding(16, 10))
            .Grow();
    const Node row = characterOnLeft ? Row(portrait, bubble) : Row(bubble, portrait);
    row.Spacing(12).Furnish(Owner());
    _tweener = Motions::PopIn(Owner());
}

// Takes back the handlers bound to this view, so that neither the tweener nor the typer can call
// into it after its end.
void FestivalDeliveryCharacterMessageView::OnDestroy() {
    UnsubscribeSlides();
    _textTyper->TypingFinishedEvent -= Bind(this, &FestivalDeliveryCharacterMessageView::OnTypingFinished);
}

bool FestivalDeliveryCharacterMessageView::IsPlayingAnimation() const {
    return _tweener->IsPlaying() || !_textTyper->IsShowingFullText();
}

bool FestivalDeliveryCharacterMessageView::IsPlayingHideAnimation() const {
    // Show and Hide use the same tween, so its direction is what tells a leaving bubble from an
    // arriving one.
    return IsPlayingAnimation() && _tweener->IsPlaybackReversed();
}

void FestivalDeliveryCharacterMessageView::Init(FestivalCharacterType characterType, LocalizedString message,
                                                FestivalCurrencyType currencyType) {
    // Kept aside rather than shown, because the label stays empty until the bubble has slid in.
    _message = std::move(message);
    const FestivalCharacter look = FestivalCharacterAssetCollection::Instance()->GetAsset(characterType);
    _characterImage->SetSprite(look.CharacterSprite());
    _characterName->SetLocalizedString(look.ColoredCharacterNameWithSemiColonSpace());
    _icon->SetSprite(FestivalCurrencyAssetCollection::Instance()->GetAsset(currencyType));
    _messageLabel->SetLocalizedString(Localization::EmptyLocalizedString);
    _showsMessage = false;
    StopAnimations();
    _tweener->Reset();
}

void FestivalDeliveryCharacterMessageView::Show() {
    // Stopping first drops the handler of an interrupted slide. Without this, a Hide during a
    // slide in would leave both slide handlers waiting for the same end.
    StopAnimations();
    _tweener->FinishedPlaying += Bind(this, &FestivalDeliveryCharacterMessageView::OnSlideInFinished);
    _tweener->Play();
}

void FestivalDeliveryCharacterMessageView::Hide() {
    StopAnimations();
    _tweener->FinishedPlaying += Bind(this, &FestivalDeliveryCharacterMessageView::OnSlideOutFinished);
    _tweener->PlayReverse();
}

void FestivalDeliveryCharacterMessageView::StopAnimations() {
    if (_tweener->IsPlaying()) {
        UnsubscribeSlides();
        _tweener->Stop();
    }
    if (!_textTyper->IsShowingFullText())
        _textTyper->TypingFinishedEvent -= Bind(this, &FestivalDeliveryCharacterMessageView::OnTypingFinished);
}

void FestivalDeliveryCharacterMessageView::SkipAnimations() {
    if (_tweener->IsPlaying()) {
        UnsubscribeSlides();
        // The argument follows the direction: true for a slide in, false for a slide out.
        _tweener->StopAndReset(!_tweener->IsPlaybackReversed());
    }
    // A slide in that is cut short never reaches OnSlideInFinished, so the message is put up here
    // instead. The flag keeps a message that is already being typed from being set again.
    if (!_showsMessage) {
        _showsMessage = true;
        _messageLabel->SetLocalizedString(_message);
    }
    // Tested after the text is set, since that may have just started the typer. The handler is
    // removed before the typing is finished, so one skip raises AnimationFinishedEvent once, at
    // the end.
    if (!_textTyper->IsShowingFullText()) {
        _textTyper->TypingFinishedEvent -= Bind(this, &FestivalDeliveryCharacterMessageView::OnTypingFinished);
        _textTyper->FinishTyping();
    }
    AnimationFinishedEvent(*this);
}

void FestivalDeliveryCharacterMessageView::OnSlideInFinished() {
    _tweener->FinishedPlaying -= Bind(this, &FestivalDeliveryCharacterMessageView::OnSlideInFinished);
    // Subscribed before the text is set, so that even a message that is finished at once reports
    // its end.
    _textTyper->TypingFinishedEvent += Bind(this, &FestivalDeliveryCharacterMessageView::OnTypingFinished);
    _showsMessage = true;
    _messageLabel->SetLocalizedString(_message);
}

void FestivalDeliveryCharacterMessageView::OnTypingFinished() {
    _textTyper->TypingFinishedEvent -= Bind(this, &FestivalDeliveryCharacterMessageView::OnTypingFinished);
    AnimationFinishedEvent(*this);
}

void FestivalDeliveryCharacterMessageView::OnSlideOutFinished() {
    // Dropped before the event goes out, since a listener may close the popup and destroy this
    // bubble with it.
    _tweener->FinishedPlaying -= Bind(this, &FestivalDeliveryCharacterMessageView::OnSlideOutFinished);
    AnimationFinishedEvent(*this);
}

// Removes both handlers without asking which slide is running, so callers need not know the
// direction.
void FestivalDeliveryCharacterMessageView::UnsubscribeSlides() {
    _tweener->FinishedPlaying -= Bind(this, &FestivalDeliveryCharacterMessageView::OnSlideInFinished);
    _tweener->FinishedPlaying -= Bind(this, &FestivalDeliveryCharacterMessageView::OnSlideOutFinished);
}

} // namespace KVBFestivalSystem
