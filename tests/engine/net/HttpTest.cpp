/*
 * Tests the HTTP client against real servers on loopback ports: what is sent, how replies and
 * failures are reported, the size limit, and what cancelling or destroying does to a pending
 * request. The exchange runs on a worker, while its callback waits for the event loop, so most
 * tests step an engine until an optional is filled. Two tests pass the client a queue of their own
 * instead of an engine, which lets them hold a finished reply and choose when it runs.
 */
#include "engine/net/Http.h"

#include "engine/core/Engine.h"
#include "Pump.h"
#include "RecordingServer.h"
#include "TlsServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

using namespace engine;
using testsupport::pumpFor;
using testsupport::pumpUntil;
using testsupport::RecordingServer;
using testsupport::ScriptedReply;

namespace {

// Gives each test its own server and engine, with run() turning the asynchronous client into a
// blocking call.
struct HttpFixture : ::testing::Test {
    // The server outlives the engine, so the client's kept-alive connections close first.
    RecordingServer server;
    Engine engine{EngineOptions{}};

    // Steps the engine until the callback has filled `got`, for at most the 20 seconds that
    // pumpUntil allows by default. Running out of time records a failure and returns an empty
    // optional, so callers assert the result before they dereference it.
    std::optional<HttpReply> run(HttpRequest req) {
        std::optional<HttpReply> got;
        engine.http().request(std::move(req), [&](const HttpReply& r) { got = r; });
        EXPECT_TRUE(pumpUntil(engine, [&] { return got.has_value(); }));
        return got;
    }
};

}  // namespace

TEST_F(HttpFixture, SendsMethodHeadersAndBodyAsGiven) {
    server.reply({201, R"({"objectId":"x1"})"});
    HttpRequest req;
    req.method = "PUT";
    // The address is already escaped and must arrive untouched: decoding %2F on the way would turn
    // one path segment into two.
    req.url = server.base() + "/1/classes/Child/ab%2Fc?where=%7B%7D";
    req.headers = {{"X-Parse-Application-Id", "app"}, {"Content-Type", "application/json"}};
    req.body = R"({"avatar":3,"name":"Zo\u00eb & \"A\""})";
    auto reply = run(req);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->ok());
    EXPECT_EQ(reply->status, 201);
    EXPECT_EQ(reply->body, R"({"objectId":"x1"})");
    EXPECT_EQ(reply->header("content-type"), "application/json");
    EXPECT_EQ(reply->header("Content-Type"), "application/json");
    auto got = server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "PUT");
    EXPECT_EQ(got[0].target, "/1/classes/Child/ab%2Fc?where=%7B%7D");
    EXPECT_EQ(got[0].header("X-Parse-Application-Id"), "app");
    EXPECT_EQ(got[0].header("Content-Type"), "application/json");
    // An Expect header would ask the server for a go-ahead before the body is sent, and the client
    // must not add one by itself.
    EXPECT_FALSE(got[0].hasHeader("Expect"));
    EXPECT_EQ(got[0].body, req.body);
}

TEST_F(HttpFixture, MethodsWithAndWithoutBody) {
    struct Case { const char* method; const char* body; };
    for (auto c : {Case{"GET", ""}, Case{"POST", "{}"}, Case{"POST", ""}, Case{"DELETE", ""},
                   Case{"PUT", "[1]"}}) {
        // Drops the record of the previous case, so that the count below covers this request
        // alone.
        server.clear();
        HttpRequest req;
        req.method = c.method;
        req.url = server.base() + "/x";
        req.body = c.body;
        auto reply = run(req);
        ASSERT_TRUE(reply) << c.method;
        EXPECT_TRUE(reply->ok()) << c.method << " " << reply->error;
        auto got = server.requests();
        ASSERT_EQ(got.size(), 1u) << c.method;
        EXPECT_EQ(got[0].method, c.method);
        EXPECT_EQ(got[0].body, c.body);
    }
}

TEST_F(HttpFixture, BinaryUploadFromFileAndDownloadToFile) {
    TempDir dir;
    // The explicit length keeps the zero byte in the middle. Built from the literal alone, the
    // string would stop after eight bytes instead of eleven.
    std::string bytes("\x89PNG\r\n\x1a\n\0\x01\xff", 11);
    {
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the upload opens the file.
        std::ofstream(dir / "photo.png", std::ios::binary) << bytes;
    }
    // Echoing the upload lets a single exchange check both directions with the same bytes.
    server.script([&](const testsupport::RecordedRequest& r) {
        return ScriptedReply{200, r.body, "application/octet-stream"};
    });
    HttpRequest up;
    up.method = "POST";
    up.url = server.base() + "/1/files/photo.png";
    up.headers = {{"Content-Type", "image/png"}};
    up.uploadFile = dir / "photo.png";
    // Nothing in this test creates `sub`, so the download has to make the directory itself.
    up.downloadTo = dir / "sub" / "echo.bin";
    auto reply = run(up);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->ok());
    // With downloadTo set the content goes to the file, and the body in memory stays empty.
    EXPECT_TRUE(reply->body.empty());
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].body, bytes);
    std::ifstream in(dir / "sub" / "echo.bin", std::ios::binary);
    std::string back((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(back, bytes);
}

TEST_F(HttpFixture, MissingUploadFileIsAnErrorWithoutARequest) {
    HttpRequest up;
    up.method = "POST";
    up.url = server.base() + "/1/files/none.png";
    up.uploadFile = "/nonexistent/none.png";
    auto reply = run(up);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok());
    EXPECT_FALSE(reply->error.empty());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpFixture, FailuresAreErrorReplies) {
    {
        // An error status is still a completed exchange: status and body are kept and `error`
        // stays empty, although ok() is false. The two failures further down are the reverse, with
        // status 0 and a word in `error`.
        server.reply({500, "{}"});
        HttpRequest req;
        req.url = server.base() + "/x";
        auto reply = run(req);
        ASSERT_TRUE(reply);
        EXPECT_FALSE(reply->ok());
        EXPECT_EQ(reply->status, 500);
        EXPECT_TRUE(reply->error.empty());
        EXPECT_EQ(reply->body, "{}");
    }
    {
        HttpRequest req;
        req.url = "http://127.0.0.1:" + std::to_string(testsupport::refusedPort()) + "/x";
        auto reply = run(req);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 0);
        EXPECT_EQ(reply->error, "refused");
    }
    {
        // The server stalls for 5 seconds and the client gives up after 0.5, so the timeout comes
        // first. The fixture's server cuts the stall short when it is destroyed.
        server.reply({200, "{}", "application/json", 5000});
        HttpRequest req;
        req.url = server.base() + "/slow";
        req.timeoutSeconds = 0.5;
        auto reply = run(req);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 0);
        EXPECT_EQ(reply->error, "timeout");
        EXPECT_FALSE(reply->ok());
    }
}

TEST(HttpCertificates, SelfSignedServerIsRefused) {
    testsupport::TlsServer tls;
    ASSERT_TRUE(tls.valid());
    // The server does speak TLS: a client that skips the check gets its answer.
    {
        httplib::SSLClient probe("127.0.0.1", tls.port());
        probe.enable_server_certificate_verification(false);
        auto res = probe.Get("/probe");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
    }
    // The probe accounts for this one answer. The last expectation of the test compares against
    // it, so a request that got past the handshake would show up as 2.
    ASSERT_EQ(tls.served(), 1);
    Engine engine{EngineOptions{}};
    std::optional<HttpReply> got;
    HttpRequest req;
    req.url = tls.base() + "/x";
    engine.http().request(req, [&](const HttpReply& r) { got = r; });
    ASSERT_TRUE(pumpUntil(engine, [&] { return got.has_value(); }));
    EXPECT_FALSE(got->ok());
    EXPECT_EQ(got->status, 0);
    EXPECT_EQ(got->error, "certificate");
    EXPECT_TRUE(got->body.empty());
    EXPECT_EQ(tls.served(), 1) << "the request went through an unchecked certificate";
}

// A server that sends `total` bytes (or without end when total is 0), announced with a
// Content-Length or streamed in chunks without one.
struct BulkServer {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<size_t> sent{0};
    BulkServer() {
        server.Get(R"(/len/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "application/json");
        });
        server.Get(R"(/stream/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            size_t total = std::stoul(req.matches[1]);
            res.set_chunked_content_provider("application/json", [this, total](size_t offset, httplib::DataSink& sink) {
                // The offset counts the bytes sent so far. With a total of 0 this branch is not
                // taken, and the stream goes on until a write fails.
                if (total && offset >= total) {
                    sink.done();
                    return true;
                }
                // Sends at most 64 KiB per call and the remainder at the end: a total of 100000
                // goes out as 65536 and then 34464 bytes.
                size_t n = total ? std::min<size_t>(64 * 1024, total - offset) : 64 * 1024;
                std::string chunk(n, 'y');
                // A failed write means the client has hung up, and returning false ends the
                // stream. This is how the handler for an endless stream gets to finish.
                if (!sink.write(chunk.data(), chunk.size())) return false;
                sent += n;
                return true;
            });
        });
        // Binding before the thread starts makes the port known at once, and the wait below lets
        // the constructor return only when the server is running, so a test can connect straight
        // away.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~BulkServer() {
        // stop() makes the listening call return, without which the join would wait forever. The
        // join itself is needed because destroying a joinable std::thread ends the process.
        server.stop();
        if (thread.joinable()) thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
};

TEST(HttpReplyLimit, LongBodiesAreCutOffWhileArriving) {
    BulkServer bulk;
    TempDir dir;
    const size_t mb = 1024 * 1024;
    struct Case {
        std::string path;
        size_t limit;
        bool download;
        bool tooLarge;
    };
    // An announced length can be judged from the header, but a chunked body only by counting what
    // arrives, hence both kinds of path. A body of exactly the limit is accepted. The expected
    // results also place kReplyLimitBytes below 2 MiB, and kPictureLimitBytes at 4 MiB or more but
    // below 6 MiB, so moving either constant past those bounds means changing the cases.
    const std::vector<Case> cases = {
        {"/len/" + std::to_string(2 * mb), kReplyLimitBytes, false, true},
        {"/stream/" + std::to_string(2 * mb), kReplyLimitBytes, false, true},
        {"/stream/0", kReplyLimitBytes, false, true},  // without end: only an abort ends it
        {"/len/" + std::to_string(2 * mb), kReplyLimitBytes, true, true},
        {"/stream/" + std::to_string(2 * mb), kReplyLimitBytes, true, true},
        {"/len/" + std::to_string(kReplyLimitBytes), kReplyLimitBytes, false, false},
        {"/stream/" + std::to_string(kReplyLimitBytes), kReplyLimitBytes, false, false},
        {"/len/" + std::to_string(4 * mb), kPictureLimitBytes, true, false},
        {"/stream/" + std::to_string(6 * mb), kPictureLimitBytes, true, true},
    };
    // Numbers the target files, so that a file written by one case cannot be mistaken for the
    // result of another.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + (c.download ? " to a file" : ""));
        Engine engine{EngineOptions{}};
        auto file = dir / ("got" + std::to_string(n++) + ".bin");
        HttpRequest req;
        req.url = bulk.url(c.path);
        req.maxReplyBytes = c.limit;
        req.timeoutSeconds = 20;
        if (c.download) req.downloadTo = file;
        std::optional<HttpReply> got;
        engine.http().request(req, [&](const HttpReply& r) { got = r; });
        // The 25 seconds here exceed the request's own 20, so a stuck transfer comes back as a
        // reply with an error instead of ending the wait without one.
        ASSERT_TRUE(pumpUntil(engine, [&] { return got.has_value(); }, 25));
        if (c.tooLarge) {
            EXPECT_EQ(got->error, kTooLargeError);
            EXPECT_FALSE(got->ok());
            EXPECT_TRUE(got->body.empty());
            EXPECT_FALSE(std::filesystem::exists(file));
            // Appends to the whole file name, so got3.bin gives got3.bin.part. A download that was
            // cut off must leave neither of the two behind.
            auto part = file;
            part += ".part";
            EXPECT_FALSE(std::filesystem::exists(part));
        } else {
            EXPECT_TRUE(got->ok()) << got->error;
            size_t size = c.download ? std::filesystem::file_size(file) : got->body.size();
            // The expected size is the number after the last slash: "/len/4194304" gives 4194304.
            EXPECT_EQ(size, std::stoul(c.path.substr(c.path.rfind('/') + 1)));
        }
    }
}

TEST_F(HttpFixture, RepliesArriveOnTheEventLoopOnly) {
    // A client whose loop is this test: the worker's finished exchange waits in `posted`
    // until the test runs it, so what ran before that is known exactly.
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::function<void()>> posted;
    // Declared after the mutex, the condition variable and the vector that its function uses, so
    // the client is destroyed before them.
    Http http([&](std::function<void()> fn) {
        // The post comes from the worker while the test waits on its own thread, hence the lock.
        std::lock_guard<std::mutex> l(m);
        posted.push_back(std::move(fn));
        cv.notify_all();
    });
    auto loop = std::this_thread::get_id();
    std::optional<std::thread::id> where;
    std::optional<long> status;
    HttpRequest req;
    req.url = server.base() + "/x";
    http.request(req, [&](const HttpReply& r) {
        where = std::this_thread::get_id();
        status = r.status;
    });
    std::vector<std::function<void()>> ready;
    {
        std::unique_lock<std::mutex> l(m);
        // The predicate is checked before sleeping, so a reply posted before this point is not
        // missed.
        ASSERT_TRUE(cv.wait_for(l, std::chrono::seconds(20), [&] { return !posted.empty(); }));
        // Takes the functions out so that they run without the lock. One that posted again while
        // `m` was held would block on it.
        ready.swap(posted);
    }
    // The exchange is over on the worker, and nothing was delivered.
    EXPECT_FALSE(where) << "a reply ran without the loop stepping";
    // A request counts as pending until its reply has been delivered, not just until the exchange
    // is over.
    EXPECT_EQ(http.pending(), 1u);
    for (auto& fn : ready) fn();
    ASSERT_TRUE(where);
    EXPECT_EQ(*where, loop);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(http.pending(), 0u);
}

TEST_F(HttpFixture, CancelledRequestNeverCallsBack) {
    // The stall of 300 ms keeps the request in flight while it is cancelled, and the 0.6 seconds
    // of pumping below run well past the moment when the reply would have come.
    server.reply({200, "{}", "application/json", 300});
    int calls = 0;
    HttpRequest req;
    req.url = server.base() + "/x";
    auto id = engine.http().request(req, [&](const HttpReply&) { ++calls; });
    EXPECT_EQ(engine.http().pending(), 1u);
    EXPECT_TRUE(engine.http().cancel(id));
    // The id is used up by the first cancel, so the second reports that there was nothing to
    // cancel.
    EXPECT_FALSE(engine.http().cancel(id));
    pumpFor(engine, 0.6);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine.http().pending(), 0u);
}

TEST(HttpLifetime, EngineGoingWithRequestsPendingCallsNothing) {
    RecordingServer server;
    server.reply({200, "{}", "application/json", 2000});
    bool called = false;
    {
        Engine engine{EngineOptions{}};
        HttpRequest req;
        req.url = server.base() + "/x";
        engine.http().request(req, [&](const HttpReply&) { called = true; });
        engine.http().request(req, [&](const HttpReply&) { called = true; });
        // Gives both requests time to start, far short of the 2 second stall, so the engine is
        // destroyed at the end of this block with neither answered.
        pumpFor(engine, 0.1);
    }
    EXPECT_FALSE(called);
}

TEST(HttpLifetime, ReplyQueuedButNotYetRunIsDroppedWithTheClient) {
    RecordingServer server;
    std::vector<std::function<void()>> queue;
    std::mutex m;
    bool called = false;
    {
        Http http([&](std::function<void()> fn) {
            std::lock_guard<std::mutex> lock(m);
            queue.push_back(std::move(fn));
        });
        HttpRequest req;
        req.url = server.base() + "/x";
        http.request(req, [&](const HttpReply&) { called = true; });
        // Waits up to 5 seconds, 500 rounds of 10 ms, for the reply to be queued. It is
        // deliberately not run here: the client is destroyed at the end of the block with its
        // function still in the queue.
        for (int i = 0; i < 500; ++i) {
            {
                std::lock_guard<std::mutex> lock(m);
                if (!queue.empty()) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ASSERT_EQ(queue.size(), 1u);
    // Runs the leftover function after its client has gone. It has to detect that and return
    // without touching the request's callback.
    queue[0]();
    EXPECT_FALSE(called);
}

TEST(HttpEncode, KeepsUnreservedAndEncodesTheRest) {
    EXPECT_EQ(Http::encode("aZ09-._~"), "aZ09-._~");
    // A space becomes %20 and not a plus sign, and the slash is encoded too, so this is meant for
    // a single component and not for a whole address.
    EXPECT_EQ(Http::encode("a b&c=d/e?f"), "a%20b%26c%3Dd%2Fe%3Ff");
    // Encoding works byte by byte: one accented letter is two bytes in UTF-8 and gives two
    // escapes.
    EXPECT_EQ(Http::encode("\xc3\xa9"), "%C3%A9");
    EXPECT_EQ(Http::encode("{\"k\":1}"), "%7B%22k%22%3A1%7D");
}
