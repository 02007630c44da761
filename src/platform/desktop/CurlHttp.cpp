#include "platform/desktop/CurlHttp.h"

#include "base/Math.h"
#include "base/text/Text.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace Platform {
namespace {

class CurlTransfer final : public HttpTransfer {
public:
    CurlTransfer(std::shared_ptr<void> multi, HttpRequest request)
        : _multi(std::move(multi)), _request(std::move(request)) {
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, _request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Left to guess, curl would take a bare path such as "api.php" for a host and look it up.
        Set(CURLOPT_DEFAULT_PROTOCOL, "none");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 8L);
        Set(CURLOPT_TIMEOUT_MS, std::max(Math::Truncate<long>(_request.timeoutSeconds * 1000), 1L));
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
        curl_multi_add_handle(_multi.get(), _easy.get());
    }

    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer() override { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    void Finish(CURLcode result) {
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
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy.get(), CURLH_HEADER, -1, header));)
            reply.headers.emplace_back(header->name, Text::Trim(header->value));
    }

private:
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
    HttpRequest _request;
    std::string _body;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

} // namespace

std::unique_ptr<HttpTransfer> CurlHttp::Send(HttpRequest request) {
    if (!_multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = std::shared_ptr<void>(curl_multi_init(), curl_multi_cleanup);
    }
    return std::make_unique<CurlTransfer>(_multi, std::move(request));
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
