/*
 * Runs HTTP transfers on one worker thread with libcurl's multi interface. request() stores the
 * callback and queues a Job; loop() starts it, onHeader and onBody fill its reply, and deliver()
 * posts that reply to the event loop, where the callback is found by id and run. The callback map
 * has no lock, so request, cancel, cancelAll and pending belong on the event loop. The queues and
 * the stop flag are shared under the mutex, and wake() follows a change to them so that the worker
 * looks again.
 */
#include "net/Http.h"

#include "net/CurlLibrary.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace engine {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // Taken as unsigned char because tolower is undefined for negative values, which a plain char
    // above 127 can be.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    // Header lines arrive with their line ending, so CR and LF are cut at this end: "
    // text/html\r\n" becomes "text/html".
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n'))
        --e;
    return std::string(s.substr(b, e - b));
}

std::string errorName(const CurlLibrary& curl, CURLcode code) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return "timeout";
    case CURLE_COULDNT_CONNECT: return "refused";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return "unresolved";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM: return "certificate";
    case CURLE_GOT_NOTHING: return "empty reply";
    // The announced length was over the limit; the same text is used when onBody counts too many
    // bytes, so callers see one error for both.
    case CURLE_FILESIZE_EXCEEDED: return kTooLargeError;
    // Other codes carry libcurl's own English text.
    default: return curl.easy_strerror(code);
    }
}

bool readFile(const std::filesystem::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    // Assigned only after the read, so a file that cannot be opened leaves out as it was. An empty
    // file gives an empty string and true.
    out = ss.str();
    return true;
}

bool writeFileAtomically(const std::filesystem::path& p, const std::string& bytes) {
    std::error_code ec;
    // A failure here is not checked by itself; it shows when the temp file cannot be opened.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    // The temp file sits beside the target, "a/pic.png.part" for "a/pic.png", because a rename
    // cannot cross file systems.
    auto tmp = p;
    tmp += ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    // The inner block has closed the stream by now, so its buffer is flushed before the file takes
    // its final name.
    std::filesystem::rename(tmp, p, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace

std::string HttpReply::header(std::string_view name) const {
    // Only the wanted name needs lowering: onHeader stores the received names in lower case
    // already.
    auto want = lower(name);
    for (const auto& [k, v] : headers)
        if (k == want) return v;
    return "";
}

std::string Http::encode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Works byte by byte, so a UTF-8 letter becomes several escapes, and "/" is escaped too: "a
    // b/é" gives "a%20b%2F%C3%A9". The unsigned type keeps c >> 4 within 0 to 15, the range of the
    // hex table.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// One request in flight on the worker.
struct Job {
    HttpRequestId id = 0;
    HttpRequest req;
    HttpReply reply;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    bool tooLarge = false;  // the body went beyond req.maxReplyBytes
};

// The worker thread and what the event loop and the worker share. The callbacks are only
// touched on the event loop; the job queues only under the mutex.
struct Http::Worker {
    Poster post;
    // Weak, so that a reply still waiting in the event loop does not keep the worker alive after
    // the client is gone.
    std::weak_ptr<Worker> self;

    // Event loop side.
    std::map<HttpRequestId, HttpCallback> callbacks;
    HttpRequestId nextId = 1;

    // Shared, under mutex.
    std::mutex mutex;
    std::vector<std::unique_ptr<Job>> incoming;
    // Ids whose callback is already erased; the worker uses them only to stop the transfer early.
    std::vector<HttpRequestId> cancelled;
    bool stop = false;
    CURLM* multi = nullptr;          // set by the worker once libcurl is loaded
    std::condition_variable queued;  // wakes a worker that has no libcurl to wait in

    // Worker side.
    const CurlLibrary* curl = nullptr;
    std::string unavailable;  // why there is no libcurl
    // Keyed by easy handle because libcurl names a finished transfer by it.
    std::map<CURL*, std::unique_ptr<Job>> running;
    std::thread thread;

    void wake() {
        // The lock keeps multi valid during the wakeup, since run() clears it under the same mutex
        // before the cleanup. It also orders the worker's write of curl before this read.
        std::lock_guard<std::mutex> lock(mutex);
        if (multi) curl->multi_wakeup(multi);
        else queued.notify_all();
    }

    static size_t onBody(char* data, size_t size, size_t n, void* user) {
        auto* job = static_cast<Job*>(user);
        size_t bytes = size * n;
        // Compares with the room left, and the min keeps that from going below zero. With a limit
        // of 10 and 8 bytes held, a chunk of 2 fits and a chunk of 3 is refused.
        if (bytes > job->req.maxReplyBytes - std::min(job->reply.body.size(), job->req.maxReplyBytes)) {
            // Returning short makes curl end the transfer at once.
            job->tooLarge = true;
            return 0;
        }
        job->reply.body.append(data, bytes);
        return bytes;
    }

    static size_t onHeader(char* data, size_t size, size_t n, void* user) {
        auto* job = static_cast<Job*>(user);
        std::string_view line(data, size * n);
        if (line.rfind("HTTP/", 0) == 0) {
            // A new status line (after a 100 Continue, say) starts the headers afresh.
            job->reply.headers.clear();
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            job->reply.headers.emplace_back(lower(trim(line.substr(0, colon))),
                                            trim(line.substr(colon + 1)));
        }
        // Lines without a colon, such as the blank one that ends the headers, are accepted too:
        // any other count returned would make curl abort the transfer.
        return size * n;
    }

    // Sets up the easy handle; false (with reply.error set) when the request cannot go out.
    bool start(Job& job) {
        auto& r = job.req;
        // The file's bytes replace any body the caller set, and from here on are sent like one.
        if (!r.uploadFile.empty() && !readFile(r.uploadFile, r.body)) {
            job.reply.error = "cannot read upload file";
            return false;
        }
        CURL* e = curl->easy_init();
        if (!e) {
            job.reply.error = "cannot start request";
            return false;
        }
        job.easy = e;
        curl->easy_setopt(e, CURLOPT_URL, r.url.c_str());
        // Keeps libcurl from using signals for its timeouts, which do not suit a process with
        // several threads.
        curl->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // A time that is no positive number falls back to the default; a day at most.
        double seconds = std::isfinite(r.timeoutSeconds) && r.timeoutSeconds > 0 ? std::min(r.timeoutSeconds, 86400.0) : 15.0;
        // At least 1 ms, because libcurl takes 0 as no time limit: 0.0001 s would be 0.1 ms and be
        // cut to 0.
        long ms = static_cast<long>(std::max(1.0, seconds * 1000.0));
        curl->easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
        curl->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
        // Refused before the body comes when the announced length is already too long.
        curl->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxReplyBytes));
        if (r.method == "HEAD") {
            curl->easy_setopt(e, CURLOPT_NOBODY, 1L);
        } else if (r.method != "GET" || !r.body.empty()) {
            // Setting POSTFIELDS below turns a request into a POST, so a GET with a body needs its
            // verb spelled out. A plain GET is curl's default.
            curl->easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        }
        // A POST or PUT without bytes still sends a body of length 0; a GET or DELETE without
        // bytes sends none.
        if (!r.body.empty() || (r.method != "GET" && r.method != "HEAD" && r.method != "DELETE")) {
            curl->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            // libcurl keeps this pointer and does not copy the bytes, so req.body must stay
            // unchanged until the transfer ends. The explicit size lets it hold zero bytes.
            curl->easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        }
        // No "Expect: 100-continue" round trip before larger bodies.
        job.headerList = curl->slist_append(job.headerList, "Expect:");
        for (const auto& [k, v] : r.headers) {
            std::string line = k + ": " + v;
            job.headerList = curl->slist_append(job.headerList, line.c_str());
        }
        curl->easy_setopt(e, CURLOPT_HTTPHEADER, job.headerList);
        curl->easy_setopt(e, CURLOPT_WRITEFUNCTION, &Worker::onBody);
        // The Job's address stays good while its unique_ptr moves between the queue, running and
        // deliver(), as the Job itself stays in place on the heap.
        curl->easy_setopt(e, CURLOPT_WRITEDATA, &job);
        curl->easy_setopt(e, CURLOPT_HEADERFUNCTION, &Worker::onHeader);
        curl->easy_setopt(e, CURLOPT_HEADERDATA, &job);
        curl->easy_setopt(e, CURLOPT_PRIVATE, &job);
        return true;
    }

    void release(Job& job) {
        // The null checks matter beyond a second call: without libcurl, curl is null, and a job
        // that was never started has nothing here to free. A handle added to multi must be removed
        // from it first.
        if (job.easy) curl->easy_cleanup(job.easy);
        job.easy = nullptr;
        if (job.headerList) curl->slist_free_all(job.headerList);
        job.headerList = nullptr;
    }

    // Hands a finished job's reply to the event loop.
    void deliver(std::unique_ptr<Job> job) {
        // The handle goes first, as it points into the job whose reply is moved out below.
        release(*job);
        auto& r = job->req;
        if (!r.downloadTo.empty() && job->reply.ok()) {
            if (!writeFileAtomically(r.downloadTo, job->reply.body)) {
                job->reply.error = "cannot write download file";
            }
            // Cleared even when the write failed; that reply keeps its 2xx status, but the error
            // makes ok() false.
            job->reply.body.clear();
        }
        auto id = job->id;
        // Shared because a std::function must be copyable; its copies then hold one reply.
        auto reply = std::make_shared<HttpReply>(std::move(job->reply));
        post([weak = self, id, reply] {
            auto w = weak.lock();
            if (!w) return;
            auto it = w->callbacks.find(id);
            // No entry means the request was cancelled after its reply had been posted.
            if (it == w->callbacks.end()) return;
            auto cb = std::move(it->second);
            // Erased before the call, so inside the callback pending() no longer counts this
            // request and cancel() of its id returns false.
            w->callbacks.erase(it);
            if (cb) cb(*reply);
        });
    }

    // Without libcurl every request is answered at once with the reason.
    void loopWithoutCurl() {
        while (true) {
            std::vector<std::unique_ptr<Job>> fresh;
            {
                std::unique_lock<std::mutex> lock(mutex);
                queued.wait(lock, [&] { return stop || !incoming.empty(); });
                if (stop) return;
                fresh.swap(incoming);
                // Nothing is running that could be stopped, and a cancelled job's reply finds no
                // callback.
                cancelled.clear();
            }
            for (auto& job : fresh) {
                job->reply.error = unavailable;
                deliver(std::move(job));
            }
        }
    }

    void run() {
        // Loaded here, off the event loop, so neither start-up nor a frame waits for it.
        curl = curlLibrary(unavailable);
        CURLM* m = curl ? curl->multi_init() : nullptr;
        if (!m) {
            if (curl) unavailable = "cannot start requests";
            curl = nullptr;
            loopWithoutCurl();
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Published only once curl is set, since wake() uses curl as soon as multi is not
            // null. Requests queued earlier are not lost: loop() empties the queue before it first
            // polls.
            multi = m;
        }
        loop();
        {
            std::lock_guard<std::mutex> lock(mutex);
            multi = nullptr;
        }
        curl->multi_cleanup(m);
    }

    void loop() {
        while (true) {
            std::vector<std::unique_ptr<Job>> fresh;
            std::vector<HttpRequestId> drop;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (stop) break;
                // Both queues are taken under one lock, so a cancel cannot be seen ahead of the
                // job it names.
                fresh.swap(incoming);
                drop.swap(cancelled);
            }
            for (auto id : drop) {
                for (auto it = running.begin(); it != running.end(); ++it) {
                    if (it->second->id == id) {
                        // libcurl wants a handle out of the multi before it is cleaned up, which
                        // release() does.
                        curl->multi_remove_handle(multi, it->first);
                        release(*it->second);
                        running.erase(it);
                        break;
                    }
                }
            }
            for (auto& job : fresh) {
                // Requested and cancelled within one pass: if id 7 is in both lists, it was not in
                // running above, and it is dropped here before any handle is made.
                if (std::find(drop.begin(), drop.end(), job->id) != drop.end()) continue;
                if (!start(*job)) {
                    deliver(std::move(job));
                    continue;
                }
                curl->multi_add_handle(multi, job->easy);
                CURL* key = job->easy;
                running.emplace(key, std::move(job));
            }
            int still = 0;
            curl->multi_perform(multi, &still);
            int left = 0;
            while (CURLMsg* msg = curl->multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                CURL* e = msg->easy_handle;
                auto it = running.find(e);
                if (it == running.end()) continue;
                auto job = std::move(it->second);
                running.erase(it);
                curl->multi_remove_handle(multi, e);
                if (msg->data.result == CURLE_OK) {
                    curl->easy_getinfo(e, CURLINFO_RESPONSE_CODE, &job->reply.status);
                } else {
                    job->reply.status = 0;
                    job->reply.headers.clear();
                    job->reply.body.clear();
                    // A body stopped by onBody ends as a write error in libcurl; the flag tells
                    // that apart from other failures.
                    job->reply.error = job->tooLarge ? kTooLargeError : errorName(*curl, msg->data.result);
                }
                deliver(std::move(job));
            }
            // The wait ends early on network activity or wake(); the timeouts, in milliseconds,
            // are upper bounds.
            curl->multi_poll(multi, nullptr, 0, running.empty() ? 1000 : 100, nullptr);
        }
        // Transfers still running at stop get no reply. A Job does not free its handles itself, so
        // they are released here, before run() cleans up the multi.
        for (auto& [e, job] : running) {
            curl->multi_remove_handle(multi, e);
            release(*job);
        }
        running.clear();
    }
};

Http::Http(Poster post) : worker_(std::make_shared<Worker>()) {
    worker_->post = std::move(post);
    worker_->self = worker_;
    // Started last, because the thread reads post and self. It gets a raw pointer, which stays
    // valid as the destructor joins before letting go of worker_.
    worker_->thread = std::thread([w = worker_.get()] { w->run(); });
}

Http::~Http() {
    {
        std::lock_guard<std::mutex> lock(worker_->mutex);
        worker_->stop = true;
    }
    worker_->wake();
    // Waits for the worker to leave its current step, so no reply is posted after this.
    if (worker_->thread.joinable()) worker_->thread.join();
    worker_->callbacks.clear();
}

HttpRequestId Http::request(HttpRequest req, HttpCallback onReply) {
    auto job = std::make_unique<Job>();
    job->id = worker_->nextId++;
    job->req = std::move(req);
    auto id = job->id;
    worker_->callbacks.emplace(id, std::move(onReply));
    {
        std::lock_guard<std::mutex> lock(worker_->mutex);
        worker_->incoming.push_back(std::move(job));
    }
    worker_->wake();
    return id;
}

bool Http::cancel(HttpRequestId id) {
    // Erasing the callback is what makes the cancel certain, even if the reply is already posted;
    // the rest only spares the transfer.
    if (worker_->callbacks.erase(id) == 0) return false;
    {
        std::lock_guard<std::mutex> lock(worker_->mutex);
        worker_->cancelled.push_back(id);
    }
    worker_->wake();
    return true;
}

void Http::cancelAll() {
    std::vector<HttpRequestId> ids;
    // The ids are copied first because cancel() erases from the map being walked.
    for (const auto& [id, cb] : worker_->callbacks) ids.push_back(id);
    for (auto id : ids) cancel(id);
}

std::size_t Http::pending() const { return worker_->callbacks.size(); }

}  // namespace engine
