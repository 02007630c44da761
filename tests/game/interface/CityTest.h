#pragma once

#include "game/interface/popups/PopupManager.h"
#include "support/EngineTest.h"
#include "support/Playing.h"

/// A test of the interface in the running game, which begins in the city.
class CityTest : public Support::EngineTest {
protected:
    void SetUp() override { Support::Playing::StartToCity(*this); }

    /// Taps a "text" or an object by its name, and lets any popup finish opening or closing.
    void TapOn(std::string_view what) {
        Support::Playing::Tap(*this, what);
        Settle();
    }
    void Back() {
        Press(Platform::Key::Back);
        Settle();
    }
    void Open(auto request) {
        PopupManager::Instance()->RequestPopup(std::move(request));
        Settle();
    }
    void Settle() { Wait(0.7); }

    static bool Sees(std::string_view what) { return !Support::Sight::Find(what).empty(); }
    /// The texts on show in the object of that name, joined by spaces.
    static std::string TextOf(std::string_view name) {
        const Engine::Object* object = Engine::Object::Find("Interface")->FindDescendant(name, Engine::Inactive::Skip);
        std::vector<std::string> texts;
        for (const Support::Sight::Seen& seen : Support::Sight::All())
            if (object && !seen.text.empty() && seen.element->Owner().IsDescendantOf(*object))
                texts.push_back(seen.text);
        return fmt::to_string(fmt::join(texts, " "));
    }
};
