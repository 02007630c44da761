#pragma once

#include "base/Event.h"
#include "engine/ui/graphics/Image.h"
#include "framework/localization/LocalizedText.h"
#include "game/festival/currencies/FestivalCurrencyType.h"
#include "game/festival/properties/FestivalEnums.h"
#include "game/interface/kit/Node.h"

namespace KVBFestivalSystem {

class FestivalDeliveryProperties;
class FestivalWallet;

/// One currency that a delivery asks for: who asks, what they say, and how much of it the wallet holds.
class FestivalDeliveryItemView final : public Engine::Component {
public:
    static Kit::Node Make();

    /// Follows the wallet until `Deinit`.
    void Init(std::shared_ptr<const FestivalDeliveryProperties> deliveryProps, FestivalWallet& wallet);
    void Deinit();
    void OnHelpClicked();

private:
    void Build();
    void OnDestroy() override { Deinit(); }
    void UpdateProgress();

    Handle<Engine::UI::Image> _characterImage;
    Handle<LocalizedText> _characterNameLabel;
    Handle<LocalizedText> _messageLabel;
    Handle<Engine::UI::Image> _currencyIcon;
    Handle<LocalizedText> _currencyNameLabel;
    Handle<LocalizedText> _progressLabel;
    Handle<Engine::UI::Image> _progressBarFill;
    Handle<Engine::Object> _progressCompleted;
    FestivalCurrencyType _currencyType = FestivalCurrencyType::Crate;
    Handle<FestivalWallet> _wallet;
    std::shared_ptr<const FestivalDeliveryProperties> _deliveryProperties;
    LocalizedString _inProgressMessage;
    LocalizedString _helperMessage;
    Subscription _balanceChanges;
};

/// A character's thanks once their delivery is made.
class FestivalDeliveryCompletedItemView final : public Engine::Component {
public:
    static Kit::Node Make();

    void Init(const FestivalDeliveryProperties& deliveryProps);

private:
    void Build();

    Handle<Engine::UI::Image> _characterImage;
    Handle<LocalizedText> _characterNameLabel;
    Handle<LocalizedText> _messageLabel;
};

/// Shows a festival character's portrait and name, in the name's colour, on a row's image and label.
void ShowCharacter(FestivalCharacterType character, Engine::UI::Image& image, LocalizedText& name);

} // namespace KVBFestivalSystem
