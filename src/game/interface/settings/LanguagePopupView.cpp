/*
 * Fills a grid with one flag button for each available language. Build makes just the empty grid,
 * and the first Open adds the items, each tied to the popup's state and to its culture. A tap goes
 * from the button through LanguageItem to the state, which asks before it switches.
 */
#include "game/interface/settings/LanguagePopupView.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/localization/Cultures.h"
#include "game/interface/kit/Kit.h"
#include "game/interface/settings/LanguagePopupState.h"
#include "game/shell/assets/FlagSpriteAssetCollection.h"

using namespace Kit;
using KVB::Translation::Localization::Culture;
namespace Cultures = KVB::Translation::Localization;

void LanguageItem::Initialize(LanguagePopupState& languagePopupState, const Culture& culture) {
    _languagePopupState = languagePopupState;
    // Only the address is kept, so the culture must outlive the item.
    _linkedCulture = &culture;
    _flag->Require<Engine::UI::Image>().SetSprite(
        FlagSpriteAssetCollection::Instance()->GetAsset(culture.Names.front()));
}

void LanguageItem::OnClick() {
    // A tap during the closing animation must not bring up the question.
    if (!_languagePopupState->Closed())
        _languagePopupState->SelectLanguage(*_linkedCulture);
}

void LanguagePopupView::Build() {
    Dialog(*this, {.width = 560}, Title("language"), Grid(3, {148, 116}).As(&_container)).Furnish(Owner());
}

void LanguagePopupView::Open() {
    PopupBaseView::Open();
    // The items stay in the grid after a close, so filling it again would double every flag.
    if (std::exchange(_initialized, true))
        return;
    // Has to bind by reference: the address is compared with the current culture and kept by the
    // item, and a copy would be gone after its turn of the loop.
    for (const Culture& culture : Cultures::AvailableCultures()) {
        Handle<Engine::Object> flag;
        const Tone tone = &culture == Cultures::CurrentCulture() ? Tone::Green : Tone::Cream;
        Engine::Object& button =
            Tappable(Card(tone, Picture().Size(96, 72).As(&flag))).Named(culture.Identifier).AddTo(*_container);
        // The flag handle is copied into the item, so this has to wait until the button, and with
        // it the flag, has been made.
        auto& item = button.Add<LanguageItem>(flag);
        item.Initialize(StateAs<LanguagePopupState>(), culture);
        button.Require<Engine::UI::Button>().Clicked += Bind(&item, &LanguageItem::OnClick);
    }
}

void LanguagePopupView::OnLanguageSelected(const Culture& culture) {
    if (!std::exchange(_switchingLanguage, true))
        StateAs<LanguagePopupState>().SelectLanguage(culture);
}
