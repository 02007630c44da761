/*
 * Builds POST requests and looks up reply headers. PostForm encodes its fields and hands them to
 * Post, which leaves the timeout, reply limit and redirect rule at their defaults.
 */
#include "platform/Http.h"

#include "base/text/Text.h"

namespace Platform {

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    return {Method::Post, std::move(url), {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& form) {
    std::vector<std::string> pairs;
    // Escaping comes before joining, so that a & or = within a value cannot pass for a separator.
    for (const auto& [name, value] : form)
        pairs.push_back(Text::EscapeUrl(name) + '=' + Text::EscapeUrl(value));
    return Post(std::move(url), Text::Join(pairs, "&"), "application/x-www-form-urlencoded");
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (Text::EqualsIgnoringCase(key, name))
            return value;
    return std::nullopt;
}

} // namespace Platform
