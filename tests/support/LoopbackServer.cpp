/*
 * Runs a small HTTP server on a thread of its own, which looks after its connections in short
 * passes. A pass accepts new clients, reads what has come, answers a request once it is whole, and
 * sends as much of the reply as the socket takes. The test's thread sets handlers and reads the
 * recorded requests under the worker's mutex, while the counters are atomic. A connection closes
 * when its reply is sent or its client goes; one met with silence stays until then.
 */
#include "support/LoopbackServer.h"

#include "base/text/Text.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

namespace Support {
namespace {

using Request = LoopbackServer::Request;
using Reply = LoopbackServer::Reply;

// Shared by the servers of the process: their threads add to it, and PacedHttp watches it to learn
// that no answer will come.
std::atomic<int> silences = 0;

/// Takes what stands before `separator` off the front of `text`; all of it when there is none.
std::string_view TakeUntil(std::string_view& text, std::string_view separator) {
    const std::string_view front = text.substr(0, text.find(separator));
    // Without a separator `front` is the whole text, and the sum would run past the end: "abc" and
    // a separator of two give 5, which is cut to 3.
    text.remove_prefix(std::min(front.size() + separator.size(), text.size()));
    return front;
}

// Turns "a%2Bb+c" into "a+b c". Hex digits must follow each '%', for std::stoi throws without
// them.
std::string DecodeField(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

/// Nothing until all of it is there.
std::optional<Request> ParseRequest(std::string_view bytes) {
    if (bytes.find("\r\n\r\n") == std::string_view::npos)
        return std::nullopt;
    std::string_view head = TakeUntil(bytes, "\r\n\r\n");
    std::string_view firstLine = TakeUntil(head, "\r\n");

    Request request{.method = std::string(TakeUntil(firstLine, " "))};
    std::string_view target = TakeUntil(firstLine, " ");
    request.path = TakeUntil(target, "?");
    request.query = target;
    while (!head.empty()) {
        std::string_view line = TakeUntil(head, "\r\n");
        const std::string_view name = TakeUntil(line, ":");
        request.headers.emplace_back(name, Text::Trim(line));
    }
    // By now `bytes` holds only what follows the head. Without a Content-Length the body counts as
    // complete at once; otherwise parsing starts over on a later pass, with more received.
    if (bytes.size() < std::stoul(request.Header("Content-Length").value_or("0")))
        return std::nullopt;
    request.body = bytes;
    return request;
}

// Owns the descriptor and closes it. It cannot be copied, since a copy would close the same number
// twice.
struct Socket {
    explicit Socket(int number) : number(number) {
        if (number < 0)
            throw std::system_error(errno, std::generic_category(), "loopback socket");
    }
    Socket(const Socket&) = delete;
    ~Socket() { ::close(number); }

    // The timeout of 0 makes this a look, not a wait. poll also reports errors and hang-ups
    // unasked, so true can mean that the next recv or send will fail.
    bool Is(short state) const {
        pollfd watched{number, state, 0};
        return ::poll(&watched, 1, 0) > 0;
    }

    int number;
};

struct Connection : Socket {
    using Socket::Socket;

    std::string received;
    // Empty until the request has been answered. A reply that is there but has no bytes is
    // silence.
    std::optional<Reply> reply;
};

} // namespace

/// Serves all connections in turn, without ever waiting for one of them.
class LoopbackServer::Worker {
public:
    // The port is left at 0, so the system picks a free one and getsockname tells which. The
    // thread starts last, when the port is known.
    explicit Worker(std::string host) : host(std::move(host)) {
        sockaddr_in address{.sin_family = AF_INET};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (::inet_pton(AF_INET, this->host.c_str(), &address.sin_addr) != 1 || !this->host.starts_with("127.") ||
            ::bind(_listener.number, generic, size) != 0 || ::listen(_listener.number, SOMAXCONN) != 0 ||
            ::getsockname(_listener.number, generic, &size) != 0)
            throw std::system_error(errno, std::generic_category(), "loopback server");
        port = ntohs(address.sin_port);
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    std::string host;
    int port = 0;
    std::atomic<int> waitingClients = 0;

    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;

private:
    void Run(const std::stop_token& stop) {
        std::list<Connection> connections;
        while (!stop.stop_requested()) {
            while (_listener.Is(POLLIN))
                connections.emplace_back(::accept4(_listener.number, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
            connections.remove_if([this](Connection& connection) { return !Serve(connection); });
            waitingClients = static_cast<int>(connections.size());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Tells whether the connection stays open.
    bool Serve(Connection& connection) {
        for (std::array<char, 1 << 16> buffer; connection.Is(POLLIN);) {
            const ssize_t count = ::recv(connection.number, buffer.data(), buffer.size(), 0);
            // Zero means that the client has closed its side. The connection is dropped then, even
            // if a reply is still unsent.
            if (count <= 0)
                return false;
            connection.received.append(buffer.data(), static_cast<std::size_t>(count));
        }
        if (!connection.reply)
            if (const std::optional<Request> request = ParseRequest(connection.received))
                connection.reply = Answer(*request);
        if (!connection.reply || !connection.reply->bytes || !connection.Is(POLLOUT))
            return true;

        std::string& unsent = *connection.reply->bytes;
        // MSG_NOSIGNAL keeps a client that has gone from ending the process with SIGPIPE; send
        // fails instead, and the connection closes.
        const ssize_t count = ::send(connection.number, unsent.data(), unsent.size(), MSG_NOSIGNAL);
        return count >= 0 && !unsent.erase(0, static_cast<std::size_t>(count)).empty();
    }

    Reply Answer(const Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const Handler handler = handlers[request.path];
        // The handler runs on a copy and without the lock, so it may itself call On or Requests,
        // which take the same mutex.
        lock.unlock();
        Reply reply = handler ? handler(request) : Reply::Status(404);
        silences += reply.bytes ? 0 : 1;
        return reply;
    }

    Socket _listener{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    // Must stay the last member: it is destroyed first, which stops and joins the thread while all
    // that Run uses still exists.
    std::jthread _thread;
};

std::optional<std::string> Request::Header(std::string_view name) const {
    return Platform::HttpResponse{.headers = headers}.Header(name);
}

Platform::HttpFields Request::Form() const {
    Platform::HttpFields form;
    for (std::string_view rest = body; !rest.empty();) {
        // Fields are split before they are decoded, so an encoded '&' or '=' stays part of its
        // name or value.
        std::string_view field = TakeUntil(rest, "&");
        const std::string_view name = TakeUntil(field, "=");
        form.emplace_back(DecodeField(name), DecodeField(field));
    }
    return form;
}

std::optional<std::string> Request::Field(std::string_view name) const {
    // The first field of that name wins. Moving its value out is fine, as Form gives a fresh list.
    for (auto& [key, value] : Form())
        if (key == name)
            return std::move(value);
    return std::nullopt;
}

Reply Reply::Ok(std::string body, const Platform::HttpFields& headers) {
    return Status(200, std::move(body), headers);
}

Reply Reply::Status(int status, std::string body, const Platform::HttpFields& headers) {
    std::string head = fmt::format("HTTP/1.1 {} \r\nConnection: close\r\nContent-Length: {}\r\n", status, body.size());
    for (const auto& [name, value] : headers)
        head += fmt::format("{}: {}\r\n", name, value);
    return Raw(head + "\r\n" + std::move(body));
}

LoopbackServer::LoopbackServer(std::string host) : _worker(std::make_unique<Worker>(std::move(host))) {}

// Defined here because the unique_ptr needs the complete Worker to delete it.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://{}:{}{}", _worker->host, _worker->port, path);
}

void LoopbackServer::On(std::string path, Handler handler) {
    const std::scoped_lock lock(_worker->mutex);
    _worker->handlers[std::move(path)] = std::move(handler);
}

void LoopbackServer::On(std::string path, Reply reply) {
    On(std::move(path), [reply = std::move(reply)](const Request&) { return reply; });
}

std::vector<Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_worker->mutex);
    return _worker->requests;
}

int LoopbackServer::SilencesSoFar() {
    return silences;
}

// The count is from the worker's latest pass, so it can lag a little behind the clients.
int LoopbackServer::WaitingClients() const {
    return _worker->waitingClients;
}

} // namespace Support
