/*
 * Makes a key and a certificate signed with that same key in memory, then serves GET requests with
 * them over TLS on a background thread. A client that checks certificates gives up in the
 * handshake, before the handler that raises the served count. Comparing that count before and
 * after an attempt therefore shows whether a request got through.
 */
#pragma once
// An HTTPS server on a loopback port for tests, with a self-signed certificate made when it
// starts (its name and address are 127.0.0.1, so only the trust in it is missing).
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace testsupport {

class TlsServer {
public:
    TlsServer() {
        key_ = EVP_EC_gen("P-256");
        cert_ = X509_new();
        // The version field counts from zero, so 2 means version 3, which extensions require.
        X509_set_version(cert_, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        // Offsets are in seconds from now: valid since one hour ago and for 24 hours to come.
        X509_gmtime_adj(X509_getm_notBefore(cert_), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 24 * 3600);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, which together with signing by its own key makes
        // the certificate self-signed.
        X509_set_issuer_name(cert_, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert_, cert_, nullptr, nullptr, 0);
        if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1")) {
            // Adds a copy, so the extension made here still has to be freed.
            X509_add_ext(cert_, san, -1);
            X509_EXTENSION_free(san);
        }
        // The signature covers the fields set above, so it has to come last.
        X509_sign(cert_, key_, EVP_sha256());

        server_ = std::make_unique<httplib::SSLServer>(cert_, key_);
        server_->Get(".*", [this](const httplib::Request&, httplib::Response& res) {
            ++served_;
            res.set_content(R"({"ok":true})", "application/json");
        });
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TlsServer() {
        server_->stop();
        if (thread_.joinable()) thread_.join();
        // The server goes before the certificate and key it was built from, which this class owns.
        server_.reset();
        X509_free(cert_);
        EVP_PKEY_free(key_);
    }
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    bool valid() const { return server_ && server_->is_valid() && port_ > 0; }
    int port() const { return port_; }
    std::string base() const { return "https://127.0.0.1:" + std::to_string(port_); }
    // Requests that got through the handshake and were answered.
    int served() const { return served_; }

private:
    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
    // Raised on the server's threads and read by the test.
    std::atomic<int> served_{0};
};

}  // namespace testsupport
