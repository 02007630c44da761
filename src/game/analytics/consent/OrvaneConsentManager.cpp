/*
 * Asks for consent through the ConsentRequester singleton, which holds the answer and its time;
 * nothing is kept here but the API client. The routine shows the dialog only while there is no
 * consent, and it does not send the answer on. That is left to a caller of TrySendDataToServer,
 * which reads the current answer afresh and reports it to two receivers with the same timestamp.
 */
#include "game/analytics/consent/OrvaneConsentManager.h"

#include "base/Immortal.h"
#include "framework/localization/Localization.h"
#include "game/analytics/InstallId.h"
#include "game/analytics/consent/Reply.h"
#include "game/online/KVBWebService.h"
#include "game/shell/KVBGameConstants.h"
#include "game/shell/cloud/StorageController.h"
#include "packages/consent_api/ConsentAPI.h"
#include "packages/consent_requester/ConsentRequester.h"
#include "packages/ferrow_analytics/FerrowAnalytics.h"
#include "packages/native_bindings/NativeBindings.h"

namespace KVB::OrvaneConsentManager {
namespace {

namespace ConsentRequester = Orvane::Consent::ConsentRequester;

OrvaneConsent::ConsentAPI& Api() {
    static Immortal<OrvaneConsent::ConsentAPI> api{std::string(KVBGameConstants::GameShortcode)};
    return *api;
}

} // namespace

bool HasConsent() {
    return ConsentRequester::Instance().HasConsent();
}

bool RequestConsent() {
    const auto text = [](const char* key) { return Localization::Key(key).Translate(); };
    return ConsentRequester::Instance().ShowConsentDialog(text("important"), text("by_choosing_accept_tos_privacy"),
                                                          text("OVP_TOS"), text("social_option_accept"));
}

Routine RequestConsentRoutine() {
    if (HasConsent())
        co_return;
    Reply reply;
    // Subscribed before the dialog opens, so that an answer given at once is not missed.
    const Subscription subscription = ConsentRequester::ConsentReceivedEvent().Subscribe(reply.Callback());
    // Without a dialog no answer would come and the loop would never end, so the routine then
    // finishes unanswered.
    if (RequestConsent())
        while (!reply.HasCome())
            co_yield NextFrame;
}

void TrySendDataToServer() {
    // The requester's stamp counts milliseconds from the Unix origin: 1500 becomes one and a half
    // seconds after it.
    const DateTime timestamp =
        KVBGameConstants::UnixOriginTimestamp +
        TimeSpan::FromMilliseconds(static_cast<double>(ConsentRequester::Instance().ConsentRequestTimeStamp()));
    auto& device = OrvaneNativeBindings::NativeBindings::Instance();
    OrvaneConsent::ConsentIds::Builder ids(InstallId::UniqueInstallId());
    ids.SetAdvertisingId(device.AdvertisingID())
        .SetSaveId(StorageController::CloudStorage().SaveGuid())
        .SetVendorId(device.VendorID())
        .SetQuillonApiFriendCode(KVBWebService::Instance()->UserKey());
    Api().SetConsentStatus(HasConsent(), timestamp, ids);
    FerrowAnalyticsPackage::FerrowAnalytics::TrySendConsent(HasConsent(), timestamp);
}

} // namespace KVB::OrvaneConsentManager
