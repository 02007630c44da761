/*
 * Asks for consent in a dialog drawn by the game and keeps the answer in the preferences. Show
 * queues the caller's callback and opens the dialog unless one is already up; both buttons and the
 * back key end in Answer, which closes it, stores the result and calls everyone in the queue. The
 * screen handle doubles as the flag for whether the dialog is showing.
 */
#include "app/stand_ins/DrawnConsentDialog.h"

#include "app/stand_ins/SystemScreen.h"
#include "framework/localization/Localization.h"
#include "game/interface/kit/Kit.h"
#include "packages/prefs/PlayerProjectPrefs.h"
#include "platform/Clocks.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/Window.h"

namespace App {
namespace {

namespace Prefs = ProjectPrefsTool::PlayerProjectPrefs;

constexpr std::string_view AnswerKey = "consent_accepted";
constexpr std::string_view TimeKey = "consent_timestamp";

} // namespace

bool DrawnConsentDialog::HasRequestedConsent() {
    // Looks for the key, not its value: a refusal is stored as false and still counts as having
    // been asked.
    return Prefs::HasKey(AnswerKey);
}

bool DrawnConsentDialog::HasConsent() {
    return Prefs::GetBool(AnswerKey);
}

std::int64_t DrawnConsentDialog::ConsentTimeStamp() {
    return Prefs::GetLong(TimeKey);
}

bool DrawnConsentDialog::IsShowing() {
    return static_cast<bool>(_screen);
}

void DrawnConsentDialog::Reset() {
    // Forgets the stored answer only; a dialog on the screen stays, and so do the callbacks
    // waiting for it.
    Prefs::DeleteKey(AnswerKey);
    Prefs::DeleteKey(TimeKey);
}

void DrawnConsentDialog::Show(const Texts& texts, Delegate<void(const std::string&)> answer) {
    using namespace Kit;
    using Localization::Literal;
    // Queued before the check, so a second caller shares the open dialog and its answer. The texts
    // of that second call are not used.
    _waiting.push_back(std::move(answer));
    if (IsShowing())
        return;

    const Action refuse = Bind(this, [this] { Answer(false); });
    Nodes buttons;
    if (const std::string terms = Platform::Get<Platform::Settings>()["links.terms_of_service"]; !terms.empty())
        buttons.push_back(BlueButton(Literal(texts.termsButton), [terms] {
                              Platform::Get<Platform::Window>().OpenAddress(terms);
                          }).Named("Terms"));
    // A cross would not say that it refuses; the back key still does.
    buttons.push_back(BlueButton("consent_not_now", refuse).Named("NotNow"));
    buttons.push_back(GreenButton(Literal(texts.acceptButton), Bind(this, [this] { Answer(true); })).Named("Accept"));

    Handle<Tweening::Tweener> opening;
    const Node body = Column(Body(Literal(texts.message)), Row(buttons)).Spacing(20).Padding({32, 32, 20, 24});
    _screen = ShowSystemScreen("ConsentDialog",
                               Modal(DialogPanel({.width = 620}, Title(Literal(texts.title)), {}, body)).As(&opening),
                               refuse);
    opening->Play();
}

void DrawnConsentDialog::Answer(bool accepted) {
    if (!IsShowing())
        return;
    // Clears the handle before destroying, so that a further call to Answer stops at the check
    // above.
    std::exchange(_screen, nullptr)->Destroy();
    const TimeSpan sinceEpoch = Platform::Get<Platform::Clocks>().UtcNow() - DateTime::UnixEpoch();
    // Stored before the callbacks run, so that one which asks HasConsent sees the new answer.
    Prefs::SetBool(AnswerKey, accepted);
    // Whole milliseconds since the Unix epoch: one minute after it is stored as 60000.
    Prefs::SetLong(TimeKey, sinceEpoch.Ticks() / TimeSpan::TicksPerMillisecond);
    // The queue is emptied first, so a callback may call Show again and its new entry waits for
    // the next answer.
    for (const auto& answer : std::exchange(_waiting, {}))
        answer(accepted ? "true" : "false");
}

} // namespace App
