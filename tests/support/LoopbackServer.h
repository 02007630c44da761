#pragma once

#include "platform/Http.h"

#include <functional>

namespace Support {

/// A real HTTP server on this machine, which records what it is asked and answers as the test says.
class LoopbackServer {
public:
    struct Request {
        /// Header names are compared ignoring case.
        std::optional<std::string> Header(std::string_view name) const;
        /// The fields of a form in their order, decoded.
        Platform::HttpFields Form() const;
        std::optional<std::string> Field(std::string_view name) const;

        std::string method;
        /// Without the query.
        std::string path;
        std::string query;
        Platform::HttpFields headers;
        std::string body;
    };

    struct Reply {
        static Reply Ok(std::string body, const Platform::HttpFields& headers = {});
        static Reply Status(int status, std::string body = {}, const Platform::HttpFields& headers = {});
        /// Sends exactly these bytes, HTTP or not, and hangs up.
        static Reply Raw(std::string bytes) { return {std::move(bytes)}; }
        /// Keeps the connection open and says nothing.
        static Reply Silence() { return {}; }

        std::optional<std::string> bytes;
    };

    /// Runs on the server's thread.
    using Handler = std::function<Reply(const Request&)>;

    /// On another address of the loopback network, such as "127.0.0.2", it is another host to its clients.
    explicit LoopbackServer(std::string host = "127.0.0.1");
    ~LoopbackServer();

    /// `path` starts with a slash.
    std::string Url(std::string_view path = "/") const;

    /// Replaces what that path answered before. Other paths answer 404.
    void On(std::string path, Handler handler);
    void On(std::string path, Reply reply);

    /// All that have come so far, oldest first.
    std::vector<Request> Requests() const;
    /// Connections that their client has neither closed nor had an answer on.
    int WaitingClients() const;
    /// How many requests all the servers of this process have met with silence.
    static int SilencesSoFar();

private:
    class Worker;

    std::unique_ptr<Worker> _worker;
};

} // namespace Support
