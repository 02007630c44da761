#include "platform/desktop/CurlHttp.h"

#include "base/Log.h"
#include "base/Math.h"
#include "base/text/Text.h"

#include <chrono>
#include <curl/curl.h>
#include <fmt/format.h>

namespace Platform {
namespace {

class CurlTransfer final : public HttpTransfer {
public:
    CurlTransfer(std::shared_ptr<void> multi, std::function<double()> seconds, HttpRequest request)
        : _multi(std::move(multi)), _seconds(std::move(seconds)), _request(std::move(request)) {
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Left to guess, curl would take a bare path such as "api.php" for a host and look it up.
        Set(CURLOPT_DEFAULT_PROTOCOL, "none");
        // Redirects are followed here, one by one, so that each can be weighed before anything is sent on.
        Set(CURLOPT_FOLLOWLOCATION, 0L);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Without this, cancelling waits for a name look-up that is under way.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_WRITEFUNCTION, OnBody);
        Set(CURLOPT_WRITEDATA, this);

        if (_request.method == HttpRequest::Method::Head)
            Set(CURLOPT_NOBODY, 1L);
        if (_request.method == HttpRequest::Method::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            Set(CURLOPT_POSTFIELDS, _request.body.data());
        }
        // Asking leave to send a large body costs a second with servers that do not know the question.
        _headers.reset(curl_slist_append(nullptr, "Expect:"));
        for (const auto& [name, value] : _request.headers) {
            // A line break would start a header of its own.
            std::string line = name;
            line.append(": ").append(value);
            _headers.reset(curl_slist_append(_headers.release(), line.substr(0, line.find_first_of("\r\n")).c_str()));
        }
        Set(CURLOPT_HTTPHEADER, _headers.get());
        Start(_request.url);
    }

    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer() override { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    /// Unless it follows a redirect, which sends it again.
    void Finish(CURLcode result) {
        const char* target = nullptr;
        if (result == CURLE_OK)
            curl_easy_getinfo(_easy.get(), CURLINFO_REDIRECT_URL, &target);
        if (target) {
            if (++_redirects > MaxRedirects)
                result = CURLE_TOO_MANY_REDIRECTS;
            else if (!MayFollowRedirect(_request, _url, target))
                return Refuse(target);
            else if (SecondsLeft() <= 0)
                result = CURLE_OPERATION_TIMEDOUT;
            else
                return Follow(target);
        }
        HttpResponse& reply = response.emplace();
        if (result != CURLE_OK) {
            reply.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
            return;
        }
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        reply.body = std::move(_body);
        if (status >= 400)
            reply.error = fmt::format("HTTP {}", status);
        else if (status >= 300)
            // One that could be followed never ends here, so this one delivered nothing.
            reply.error = fmt::format("HTTP {}, with no redirect to follow", status);
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy.get(), CURLH_HEADER, -1, header));)
            reply.headers.emplace_back(header->name, Text::Trim(header->value));
    }

private:
    static constexpr int MaxRedirects = 8;

    void Start(std::string url) {
        _url = std::move(url);
        _body.clear();
        Set(CURLOPT_URL, _url.c_str());
        Set(CURLOPT_TIMEOUT_MS, std::max(Math::Truncate<long>(SecondsLeft() * 1000), 1L));
        curl_multi_add_handle(_multi.get(), _easy.get());
    }

    /// Of the time-out, which runs from sending on and not only while curl works on a hop: frames pass between hops.
    double SecondsLeft() const { return _deadline - _seconds(); }

    void Follow(std::string target) {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(_multi.get(), _easy.get());
        // A form that is moved or sent on elsewhere is asked for, not posted again; curl does the same when it follows.
        if (_request.method == HttpRequest::Method::Post && status >= 301 && status <= 303)
            Set(CURLOPT_HTTPGET, 1L);
        Start(std::move(target));
    }

    void Refuse(std::string_view target) {
        Log::Warning("{}: Refused to follow a redirect to {}",
                     _request.sender.empty() ? Text::Quote(_request.url) : _request.sender, Text::Quote(target));
        response.emplace().error = "A redirect was refused";
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* context) {
        auto& self = *static_cast<CurlTransfer*>(context);
        if (self._body.size() + count > self._request.maxReplyBytes)
            return CURL_WRITEFUNC_ERROR;
        self._body.append(bytes, count);
        return count;
    }

    std::shared_ptr<void> _multi;
    std::function<double()> _seconds;
    HttpRequest _request;
    /// Where it was last sent.
    std::string _url;
    double _deadline = _seconds() + _request.timeoutSeconds;
    int _redirects = 0;
    std::string _body;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

using Address = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

/// A part of an address in lower case, empty when it has none.
std::string Part(const Address& address, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(address.get(), part, &text, flags) != CURLUE_OK)
        return {};
    std::string lower = Text::ToLowerAscii(text);
    curl_free(text);
    return lower;
}

struct Origin {
    bool operator==(const Origin&) const = default;

    std::string scheme;
    std::string host;
    std::string port;
};

/// Read as curl reads an address when it connects; nothing when the address makes no sense to it.
std::optional<Origin> OriginOf(std::string_view url) {
    const Address address{curl_url(), curl_url_cleanup};
    if (!address || curl_url_set(address.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    return Origin{Part(address, CURLUPART_SCHEME), Part(address, CURLUPART_HOST),
                  Part(address, CURLUPART_PORT, CURLU_DEFAULT_PORT)};
}

} // namespace

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool MayFollowRedirect(const HttpRequest& request, std::string_view from, std::string_view to) {
    const std::optional<Origin> here = OriginOf(from);
    const std::optional<Origin> there = OriginOf(to);
    if (!here || !there || there->host.empty())
        return false;
    if (there->scheme != "https" && (there->scheme != "http" || here->scheme == "https"))
        return false;
    return *here == *there || (request.redirects == HttpRequest::Redirects::Anywhere && request.body.empty());
}

std::unique_ptr<HttpTransfer> CurlHttp::Send(HttpRequest request) {
    if (!_multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = std::shared_ptr<void>(curl_multi_init(), curl_multi_cleanup);
    }
    return std::make_unique<CurlTransfer>(_multi, _seconds, std::move(request));
}

void CurlHttp::Poll() {
    if (!_multi)
        return;
    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
        CurlTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE)
            transfer->Finish(message->data.result);
    }
}

} // namespace Platform
