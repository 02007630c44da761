/*
 * Shows one daily quest as a round button that keeps itself current through events. `Make`
 * attaches the component and builds its widgets, which `Init` needs in place before it binds a
 * quest. From then on, changes to the quest or its level lead to `UpdateVisual`, which redraws
 * everything from their state.
 */
#include "game/progression/quests/DailyQuestButton.h"

#include "framework/localization/Localization.h"
#include "game/interface/kit/Kit.h"
#include "game/progression/quests/QuestSpriteAssetCollection.h"

Kit::Node DailyQuestButton::Make() {
    return Kit::Node("DailyQuest").With([](Engine::Object& object) { object.Add<DailyQuestButton>().Build(); });
}

void DailyQuestButton::Init(Action onClick, Dependency& quest) {
    _quest = quest;
    // The ring follows this one level until `Init` is called again.
    _level = quest.GetFirstIncompledChild();
    const auto update = Bind(this, &DailyQuestButton::UpdateVisual);
    // Drops the previous quest's subscriptions, so that a button given another quest no longer
    // reacts to the old one.
    _subscriptions.clear();
    _subscriptions.push_back(_button->Clicked.Subscribe(std::move(onClick)));
    _subscriptions.push_back(_quest->AchievedChangedEvent.Subscribe(update));
    _subscriptions.push_back(_quest->RewardClaimedEvent.Subscribe(update));
    _subscriptions.push_back(_level->AchievedChangedEvent.Subscribe(update));
    _subscriptions.push_back(_level->ProgressValueChangedEvent.Subscribe(update));
    UpdateVisual();
}

void DailyQuestButton::Build() {
    using namespace Kit;
    const Node face =
        Stack(Picture("ui/circle").Tint(Color::FromRgb(0x352C4E, 0.85f)),
              Picture("ui/ring").Tint(Color::FromRgb(0x7BDC4A)).Fill(Margins::All(2)).As(&_progressImage),
              Icon({}, 34).At(Anchor::MiddleCenter).As(&_questImage),
              Icon("icons/check", 34).At(Anchor::MiddleCenter).As(&_collectedImage),
              Badge(Tone::Green, Localization::Literal("!")).At(Anchor::UpperRight, {-8, -8}).As(&_achievedImage));
    Tappable(face.Size(58, 58)).As(&_button).Furnish(Owner());
    _progressImage->SetFillMethod(Engine::UI::Image::FillMethod::Clockwise);
}

void DailyQuestButton::UpdateVisual() const {
    const bool isClaimed = _quest->RewardClaimed();
    const int maximum = _level->ProgressMaximumValue();
    _questImage->SetSprite(QuestSpriteAssetCollection::Instance()->GetAsset(_quest->SpriteName() + "_small"));
    _questImage->Owner().SetActive(!isClaimed);
    // Progress of 3 out of 4 fills 0.75 of the ring; a maximum of zero leaves it empty instead of
    // dividing by zero.
    _progressImage->SetFillAmount(
        maximum == 0 ? 0 : static_cast<float>(_level->ProgressValue()) / static_cast<float>(maximum));
    // The badge and the check mark exclude each other: achieved but unclaimed shows the badge,
    // achieved and claimed the check, which takes the hidden picture's place.
    _achievedImage->SetActive(_quest->IsAchieved() && !isClaimed);
    _collectedImage->SetActive(_quest->IsAchieved() && isClaimed);
}
