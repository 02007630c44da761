/*
 * Puts together the version text and the account deletion mail, and reads the store page and the
 * app identifier from the platform settings.
 */
#include "game/shell/KVBGameConstants.h"

#include "base/text/Text.h"
#include "engine/Application.h"
#include "framework/localization/Cultures.h"
#include "platform/Services.h"
#include "platform/Settings.h"

// A development build reads "2.9.2 (Debug Build 113127)".
std::string KVBGameConstants::VersionString() {
    return fmt::format("{0} ({1}Build {2})", Version, Engine::Application::IsDevelopmentBuild ? "Debug " : "",
                       BuildNumber);
}

const std::string& KVBGameConstants::UpdateUrl() {
    return Platform::Get<Platform::Settings>()["links.store_page"];
}

const std::string& KVBGameConstants::AppIdentifier() {
    return Platform::Get<Platform::Settings>()["app_identifier"];
}

std::string KVBGameConstants::GetSupportEmailString(std::string_view userName, std::string_view friendCode,
                                                    std::string_view uuid) {
    const auto translate = [](std::string_view key) { return KVB::Translation::Localization::TranslateInternal(key); };
    // The body is assembled raw, with the CRLF breaks that mailto bodies use, and escaped as a
    // whole below. Without that, an ampersand in a user name would end the body field early. The
    // labels of the three ids stay the same in every language.
    const std::string body = fmt::format(
        "{}\r\n\r\n{}\r\n\r\n###{}###\r\nusername: {}\r\nFriendCode: {}\r\nuuid: {}\r\n\r\n", translate("hi_orvane"),
        translate("please_delete_my_data"), translate("dont_remove_support_ids"), userName, friendCode, uuid);
    return fmt::format("mailto:{}?subject={}&body={}",
                       Platform::Get<Platform::Settings>()["links.account_deletion_mail"],
                       Text::EscapeUrl(translate("request_account_deletion")), Text::EscapeUrl(body));
}
