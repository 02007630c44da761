#pragma once

#include "engine/ui/graphics/Image.h"
#include "framework/localization/LocalizedText.h"
#include "game/interface/kit/Node.h"
#include "game/world/buildings/BuildingProperty.h"

#include <map>

/// One figure of a building: an icon, a title, the amount and what an upgrade would add to it.
class InfoLine {
public:
    /// Building the piece ties this line to it.
    Kit::Node Describe(Kit::Art icon, std::string titleKey);

    void SetActive(bool active) const { _root->SetActive(active); }
    void SetValue(LocalizedString value) const { _infoAmount->SetLocalizedString(std::move(value)); }
    void SetBonus(LocalizedString bonus) const;
    void SetValueAndBonus(LocalizedString value, LocalizedString bonus) const;
    void SetIcon(const Engine::Sprite& icon) const { _icon->SetSprite(icon); }

private:
    Handle<Engine::Object> _root;
    Handle<Engine::UI::Image> _icon;
    Handle<LocalizedText> _infoAmount;
    Handle<LocalizedText> _infoBonusAmount;
};

/// A column with a line for every figure that a building may show.
class InfoContainer {
public:
    Kit::Node Describe();

    void HideAllLines() const;
    /// Null, with a warning, for a property that has none.
    const InfoLine* GetInfoLine(KVBEnums::BuildingProperty property) const;
    void SetInfo(KVBEnums::BuildingProperty property, LocalizedString value, LocalizedString bonus) const;

private:
    std::map<KVBEnums::BuildingProperty, InfoLine> _lines;
};
