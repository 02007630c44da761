/*
 * Shows the two cities as cards of equal width, each with its level and the button that keeps it.
 * Build leaves the level labels empty, and the state fills them through Set whenever the popup
 * opens. The buttons lead back to the state, which carries out the choice.
 */
#include "game/interface/settings/CloudSaveConflictPopupView.h"

#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedText.h"
#include "game/interface/kit/Kit.h"
#include "game/interface/settings/CloudSaveConflictPopupState.h"

using namespace Kit;

void CloudSaveConflictPopupView::Build() {
    // The handle is taken by reference because As writes through its address. With a copy, the
    // member would stay null and Set would fail.
    const auto city = [](Wording name, Art icon, Handle<LocalizedText>& level, const Node& button) {
        return Card(Tone::Cream, Heading(name), Icon(icon, 112),
                    Row(Icon("icons/level", 40), Line("conflict_level"), Line().As(&level)).Spacing(6), button)
            .EqualWidth();
    };
    const Node local = GreenButton("conflict_keep_local", Bind(this, &CloudSaveConflictPopupView::OnLocalClicked));
    const Node cloud = BlueButton("conflict_load_cloud", Bind(this, &CloudSaveConflictPopupView::OnCloudClicked));
    const Node body =
        Column(Body("conflict_body"), Row(city("conflict_local", "icons/device_big", _currentLevelLabel, local),
                                          city("conflict_cloud", "icons/cloud_save_big", _cloudLevelLabel, cloud)));
    Popup(*this, DialogPanel({.width = 700}, Title("conflict_title"), {}, body.Spacing(16).Padding({26, 26, 14, 24})))
        .Furnish(Owner());
}

// The cloud comes first here but second on the screen: Set(12, 9) puts 12 on the right-hand
// argument of the row, the cloud card, and 9 on the local one.
void CloudSaveConflictPopupView::Set(int cloudLevel, int playerLevel) {
    _cloudLevelLabel->SetLocalizedString(Localization::Integer(cloudLevel));
    _currentLevelLabel->SetLocalizedString(Localization::Integer(playerLevel));
}

void CloudSaveConflictPopupView::OnCloudClicked() {
    StateAs<CloudSaveConflictPopupState>().ChooseCloud();
}

void CloudSaveConflictPopupView::OnLocalClicked() {
    StateAs<CloudSaveConflictPopupState>().ChooseLocal();
}
