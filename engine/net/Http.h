#pragma once
// HTTP requests off the event loop: libcurl runs them on one worker thread and every reply
// comes back on the event loop through the poster the client was made with (Engine::post),
// never on another thread. Failures are replies too: a refused port, a timeout or a broken
// certificate give a reply with `error` set and status 0.
//
// Usage:
//   HttpRequest req;
//   req.method = "POST";
//   req.url = "https://example.org/1/classes/Thing";
//   req.headers = {{"Content-Type", "application/json"}};
//   req.body = R"({"a":1})";
//   engine.http().request(std::move(req), [](const HttpReply& r) { if (r.ok()) ...; });
//
// Every reply has a byte limit (1 MB unless the request says otherwise): a longer body is cut
// off while it arrives and the reply is the error "too large", with nothing written.
//
// Certificate checks are always on and cannot be switched off. Destroying the client (the
// Engine destroys its own first) cancels everything pending: no callback runs afterwards.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// Byte limits of reply bodies: feeds and other replies, and pictures.
inline constexpr std::size_t kReplyLimitBytes = 1024 * 1024;
inline constexpr std::size_t kPictureLimitBytes = 5 * 1024 * 1024;
// The error of a reply whose body went beyond its request's limit.
inline constexpr const char* kTooLargeError = "too large";

struct HttpRequest {
    std::string method = "GET";  // any verb: GET, POST, PUT, DELETE, ...
    std::string url;
    HttpHeaders headers;          // sent in this order, as given
    std::string body;             // JSON text or raw bytes; sent when not empty
    // When set, the body is this file's bytes (read on the worker); a file that cannot be
    // read gives an error reply without any request going out.
    std::filesystem::path uploadFile;
    // When set, a 2xx body is written to this file (through a temp file and a rename) and the
    // reply's body stays empty; other statuses keep their body in the reply and leave the
    // file untouched.
    std::filesystem::path downloadTo;
    // The whole exchange must finish within this time, or the reply is the error "timeout".
    double timeoutSeconds = 15.0;
    // The body may hold at most this many bytes; the transfer stops as soon as it would hold
    // more (or as soon as the announced length says it will).
    std::size_t maxReplyBytes = kReplyLimitBytes;
};

struct HttpReply {
    long status = 0;      // the HTTP status; 0 when no answer came
    HttpHeaders headers;  // names in lower case, in the order received
    std::string body;
    std::string error;    // empty when an HTTP answer came; else "timeout", "refused", ...

    // An answer came and its status is 2xx.
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
    // The first header of that name (any case), or "".
    std::string header(std::string_view name) const;
};

using HttpRequestId = std::uint64_t;
using HttpCallback = std::function<void(const HttpReply&)>;

class Http {
public:
    // post runs a function on the event loop; it must be safe to call from any thread.
    using Poster = std::function<void(std::function<void()>)>;
    explicit Http(Poster post);
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Starts a request; onReply runs exactly once on the event loop unless the request is
    // cancelled first. Returns an id for cancel().
    HttpRequestId request(HttpRequest req, HttpCallback onReply);
    // Drops a pending request: its callback never runs. False when it already finished.
    bool cancel(HttpRequestId id);
    void cancelAll();
    // Requests whose callback has not run yet.
    std::size_t pending() const;

    // Percent-encodes everything but the unreserved characters (A-Z a-z 0-9 - . _ ~), for
    // path segments and query values.
    static std::string encode(std::string_view text);

private:
    struct Worker;
    std::shared_ptr<Worker> worker_;
};

}  // namespace engine
