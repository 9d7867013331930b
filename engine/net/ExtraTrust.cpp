/*
 * Keeps one process-wide certificate text behind a mutex; the getter copies it under the lock, so
 * a later change doesn't affect text already handed out.
 */
#include "engine/net/ExtraTrust.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex& trustMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& trustedPem() {
    static std::string pem;
    return pem;
}

}  // namespace

void setExtraCertificateAuthorities(std::string pem) {
    const std::lock_guard lock(trustMutex());
    trustedPem() = std::move(pem);
}

std::string extraCertificateAuthorities() {
    const std::lock_guard lock(trustMutex());
    return trustedPem();
}

}  // namespace engine
