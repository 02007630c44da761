#pragma once

#include "base/Handle.h"
#include "platform/services/ConsentDialog.h"

namespace Engine {
class Object;
}

namespace App {

/// The consent dialog, drawn by the game itself over whatever is on the screen. "Not now" and the back key refuse. The
/// answer and its time are kept in the preferences.
class DrawnConsentDialog final : public Platform::ConsentDialog, public Tracked {
public:
    /// Nothing here can tell, so the strictest rules apply.
    bool IsLocatedInEU() override { return true; }
    bool HasRequestedConsent() override;
    bool HasConsent() override;
    std::int64_t ConsentTimeStamp() override;
    bool IsShowing() override;
    void Reset() override;
    void Show(const Texts& texts, Delegate<void(const std::string&)> answer) override;

private:
    void Answer(bool accepted);

    Handle<Engine::Object> _screen;
    std::vector<Delegate<void(const std::string&)>> _waiting;
};

} // namespace App
