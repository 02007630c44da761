#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// Names and values in their order: a form, or headers.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { Get, Head, Post };
    /// Where a redirect may lead the request. None leads from https to http.
    enum class Redirects {
        /// To the same scheme, host and port alone, for whatever carries the player's data or asks a service.
        WithinOrigin,
        /// Anywhere too, for a download that carries nothing of the player's; a request with a body never leaves.
        Anywhere,
    };

    static HttpRequest Get(std::string url) { return {Method::Get, std::move(url)}; }
    static HttpRequest Head(std::string url) { return {Method::Head, std::move(url)}; }
    static HttpRequest Post(std::string url, std::string body, std::string contentType);
    static HttpRequest PostForm(std::string url, const HttpFields& form);

    Method method = Method::Get;
    std::string url;
    HttpFields headers;
    std::string body;
    /// For the whole exchange.
    double timeoutSeconds = 30;
    std::size_t maxReplyBytes = 16 << 20;
    Redirects redirects = Redirects::WithinOrigin;
    /// Who sends it, as its log lines begin, such as "[Consent] getrules". A refused redirect is logged after it.
    std::string sender;
};

struct HttpResponse {
    bool IsSuccess() const { return error.empty(); }
    /// Header names are compared ignoring case.
    std::optional<std::string> Header(std::string_view name) const;

    /// 0 when no whole reply came.
    int status = 0;
    /// Why it failed, which includes a status of 300 or more: a redirect that is followed never ends a request.
    std::string error;
    HttpFields headers;
    std::string body;
};

/// A request under way. Destroying it cancels the request.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    /// Nothing until it has ended, which is never within the frame that sent it.
    std::optional<HttpResponse> response;
};

/// Talks to http and https addresses, and to no other kind, without ever blocking. A redirect that a request may not
/// follow fails it, as a warning after its sender that names where it led, and nothing is sent there.
class Http {
public:
    virtual ~Http() = default;

    virtual std::unique_ptr<HttpTransfer> Send(HttpRequest request) = 0;
    /// Moves all transfers along; once at the start of every frame.
    virtual void Poll() = 0;
};

} // namespace Platform
