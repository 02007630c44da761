#pragma once

#include <string_view>

/// The web pages that the game can open, by the names of the settings that hold their addresses.
namespace Links {

inline constexpr std::string_view Facebook = "links.facebook";
inline constexpr std::string_view GameFacebook = "links.game_facebook";
inline constexpr std::string_view Telegram = "links.telegram";
inline constexpr std::string_view Twitter = "links.twitter";
inline constexpr std::string_view Website = "links.website";
inline constexpr std::string_view Partner = "links.partner";
inline constexpr std::string_view Forum = "links.forum";
inline constexpr std::string_view TermsOfService = "links.terms_of_service";
inline constexpr std::string_view PrivacyPolicy = "links.privacy_policy";
/// The store's page of an app, on which the game is rated.
inline constexpr std::string_view StoreAppPage = "links.store_app_page";

/// A link without an address gets no button.
bool HasAddress(std::string_view link);
void Open(std::string_view link);

} // namespace Links
