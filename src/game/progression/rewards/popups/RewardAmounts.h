#pragma once

#include "framework/localization/Localization.h"
#include "game/economy/currencies/Currencies.h"
#include "game/interface/kit/Kit.h"

/// The cash and the gold of a reward side by side, each only if there is some.
class RewardAmounts {
public:
    /// With pictures of that size.
    Kit::Node Describe(float size) {
        using namespace Kit;
        const auto amount = [size](Art picture, Group& group) {
            return Row(Icon(picture, size), Heading().FontSize(30).As(&group.text)).Spacing(8).As(&group.object);
        };
        return Row(amount("packs/cash2", _cash), amount("packs/gold2", _gold)).Spacing(36);
    }

    void Show(const TALMOEngine::Currencies& reward) const {
        _cash.Show(reward.GetValue(TALMOEngine::Currencies::Cash));
        _gold.Show(reward.GetValue(TALMOEngine::Currencies::Gold));
    }

private:
    struct Group {
        void Show(Decimal amount) const {
            object->SetActive(amount > 0);
            text->SetLocalizedString(Localization::Integer(amount));
        }

        Handle<Engine::Object> object;
        Handle<LocalizedText> text;
    };

    Group _cash;
    Group _gold;
};
