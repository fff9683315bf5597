/*
 * Handlers run on the server's threads while the test reads and scripts from its own, so the
 * record, the reply settings and the stop flag share one mutex. A request is stored first, its
 * reply is picked under the same lock, a stall is waited out, and then the answer is sent. The
 * constructor returns once the server is running, and the destructor wakes stalled handlers before
 * it stops the server.
 */
#pragma once
// A small HTTP server on a loopback port for tests: it records every request byte for byte
// and answers with a scripted reply (a status and body, optionally after a stall).
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct RecordedRequest {
    std::string method;
    std::string target;  // path and query exactly as sent
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Names match regardless of case and the first match wins. A missing header and an empty one
    // both give "", so use hasHeader() to tell them apart.
    std::string header(const std::string& name) const {
        for (const auto& [k, v] : headers)
            if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
        return "";
    }
    bool hasHeader(const std::string& name) const {
        for (const auto& [k, v] : headers)
            if (strcasecmp(k.c_str(), name.c_str()) == 0) return true;
        return false;
    }
};

struct ScriptedReply {
    int status = 200;
    std::string body = "{}";
    std::string contentType = "application/json";
    int stallMs = 0;  // wait this long before answering (cut short when the server stops)
};

class RecordingServer {
public:
    RecordingServer() {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            ScriptedReply reply;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                RecordedRequest r{req.method, req.target, {}, req.body};
                for (const auto& [k, v] : req.headers) r.headers.emplace_back(k, v);
                requests_.push_back(r);
                // A script takes precedence over the fixed reply. It runs with mutex_ held, so it
                // must not call reply(), script(), requests() or clear() on this server: the mutex
                // is not recursive.
                reply = script_ ? script_(r) : reply_;
            }
            if (reply.stallMs > 0) {
                // Waiting releases the mutex, so other requests are still recorded during a stall.
                std::unique_lock<std::mutex> lock(mutex_);
                stallCv_.wait_for(lock, std::chrono::milliseconds(reply.stallMs),
                                  [this] { return stopping_; });
            }
            res.status = reply.status;
            res.set_content(reply.body, reply.contentType.c_str());
        };
        const char* any = ".*";
        server_.Get(any, handler);
        server_.Post(any, handler);
        server_.Put(any, handler);
        server_.Delete(any, handler);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~RecordingServer() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Set under the lock, so that a handler between checking the flag and falling asleep
            // cannot miss the wake-up. Without it a 5000 ms stall would hold up the join below.
            stopping_ = true;
        }
        stallCv_.notify_all();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void reply(ScriptedReply r) {
        std::lock_guard<std::mutex> lock(mutex_);
        reply_ = std::move(r);
        // An earlier script has to go, or the handler would keep preferring it to this reply.
        script_ = nullptr;
    }
    void script(std::function<ScriptedReply(const RecordedRequest&)> fn) {
        std::lock_guard<std::mutex> lock(mutex_);
        script_ = std::move(fn);
    }
    // Returns a copy, which the caller can examine without the lock while more requests arrive.
    std::vector<RecordedRequest> requests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.clear();
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable stallCv_;
    bool stopping_ = false;
    std::vector<RecordedRequest> requests_;
    ScriptedReply reply_;
    std::function<ScriptedReply(const RecordedRequest&)> script_;
};

// A loopback port with nothing listening on it.
inline int refusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, and getsockname reads back which it was.
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);  // bound but never listening: connections to it are refused
    return ntohs(addr.sin_port);
}

}  // namespace testsupport
