#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/interface/kit/Node.h"
#include "game/progression/tree/Dependency.h"

/// The HUD's button for one daily quest: its picture in a ring that fills with its progress.
class DailyQuestButton final : public Engine::Component {
public:
    using Dependency = Engine::DependencyTree::Dependency;

    /// A button with this component on it.
    static Kit::Node Make();

    void Init(Action onClick, Dependency& quest);

private:
    void Build();
    void UpdateVisual() const;

    Handle<Engine::UI::Button> _button;
    Handle<Engine::UI::Image> _questImage;
    Handle<Engine::UI::Image> _progressImage;
    Handle<Engine::Object> _achievedImage;
    Handle<Engine::Object> _collectedImage;

    Handle<Dependency> _quest;
    Handle<Dependency> _level;
    std::vector<Subscription> _subscriptions;
};
