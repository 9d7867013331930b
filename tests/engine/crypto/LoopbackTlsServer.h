#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace vesk::test {

// A TLS server on 127.0.0.1 at a free port whose certificate it signed itself, made anew for each
// server: no client that validates certificates may trust it. A client that completes the
// handshake anyway gets "200 OK" and the body "trusted?". Built on OpenSSL, so it stands with
// the tests of engine/crypto, header only, for the tests of any folder to use.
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

private:
    struct Tls;
    void acceptLoop();

    Tls* tls_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> handshakes_{0};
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
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(certificate, name);  // signed by itself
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
            (void)SSL_read(ssl, request, sizeof(request));
            const std::string answer =
                "HTTP/1.1 200 OK\r\nContent-Length: 8\r\nConnection: close\r\n\r\ntrusted?";
            SSL_write(ssl, answer.data(), static_cast<int>(answer.size()));
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        ::close(connection);
    }
}

}  // namespace vesk::test
