#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace vesk::test {

// A TLS server on 127.0.0.1 at a free port whose certificate it signed itself, made anew for each
// server: no client that validates certificates trusts it unless told to (certificatePem()). A
// client that completes the handshake gets "200 OK" and the body "trusted?", or a redirect for a
// path given to redirect(). Built on OpenSSL, so it stands with the tests of engine/crypto,
// header only, for the tests of any folder to use.
class LoopbackTlsServer {
public:
    LoopbackTlsServer();
    ~LoopbackTlsServer();
    LoopbackTlsServer(const LoopbackTlsServer&) = delete;
    LoopbackTlsServer& operator=(const LoopbackTlsServer&) = delete;

    // "https://127.0.0.1:<port>" + path.
    std::string url(std::string_view path) const;
    // Connections whose handshake the client completed.
    int trustedHandshakes() const noexcept { return handshakes_; }
    // The certificate, for a client that is to trust this server.
    std::string certificatePem() const;
    // A request for path is answered "302 Found" with this Location.
    void redirect(std::string path, std::string location);

private:
    struct Tls;
    void acceptLoop();
    std::string answer(std::string_view request) const;

    Tls* tls_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> handshakes_{0};
    mutable std::mutex mutex_;
    std::map<std::string, std::string> redirects_;
    std::thread acceptor_;
};

struct LoopbackTlsServer::Tls {
    SSL_CTX* context = nullptr;
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;

    Tls() {
        key = EVP_EC_gen("P-256");
        certificate = X509_new();
        if (!key || !certificate) {
            throw std::runtime_error("no key for the TLS test server");
        }
        X509_set_version(certificate, 2);  // v3, for the address in its alternative names
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(certificate, name);  // signed by itself
        X509V3_CTX extensions;
        X509V3_set_ctx_nodb(&extensions);
        X509V3_set_ctx(&extensions, certificate, certificate, nullptr, nullptr, 0);
        for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                         std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &extensions, nid, value);
            X509_add_ext(certificate, extension, -1);
            X509_EXTENSION_free(extension);
        }
        X509_sign(certificate, key, EVP_sha256());
        context = SSL_CTX_new(TLS_server_method());
        if (!context || SSL_CTX_use_certificate(context, certificate) != 1 ||
            SSL_CTX_use_PrivateKey(context, key) != 1) {
            throw std::runtime_error("no TLS context for the test server");
        }
    }
    ~Tls() {
        SSL_CTX_free(context);
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
};

inline LoopbackTlsServer::LoopbackTlsServer() : tls_(new Tls()) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("no loopback port for the TLS test server");
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

inline LoopbackTlsServer::~LoopbackTlsServer() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);  // wakes the accept
    acceptor_.join();
    ::close(listener_);
    delete tls_;
}

inline std::string LoopbackTlsServer::url(std::string_view path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

inline std::string LoopbackTlsServer::certificatePem() const {
    BIO* out = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(out, tls_->certificate);
    char* data = nullptr;
    const long length = BIO_get_mem_data(out, &data);
    std::string pem(data, static_cast<std::size_t>(length));
    BIO_free(out);
    return pem;
}

inline void LoopbackTlsServer::redirect(std::string path, std::string location) {
    const std::lock_guard lock(mutex_);
    redirects_[std::move(path)] = std::move(location);
}

// The answer to a request whose first line is "GET <path> HTTP/1.1".
inline std::string LoopbackTlsServer::answer(std::string_view request) const {
    const auto start = request.find(' ') + 1;
    const std::string path(request.substr(start, request.find(' ', start) - start));
    const std::lock_guard lock(mutex_);
    if (const auto found = redirects_.find(path); found != redirects_.end()) {
        return "HTTP/1.1 302 Found\r\nLocation: " + found->second +
               "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }
    return "HTTP/1.1 200 OK\r\nContent-Length: 8\r\nConnection: close\r\n\r\ntrusted?";
}

inline void LoopbackTlsServer::acceptLoop() {
    while (!stopping_) {
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) {
            continue;
        }
        SSL* ssl = SSL_new(tls_->context);
        SSL_set_fd(ssl, connection);
        if (SSL_accept(ssl) == 1) {
            ++handshakes_;
            char request[4096];
            const int length = SSL_read(ssl, request, sizeof(request));
            const std::string reply =
                answer(std::string_view(request, static_cast<std::size_t>(std::max(length, 0))));
            SSL_write(ssl, reply.data(), static_cast<int>(reply.size()));
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        ::close(connection);
    }
}

}  // namespace vesk::test
