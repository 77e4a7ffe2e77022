#include "platform/testing/offline.h"

#include <cerrno>
#include <dlfcn.h>
#include <mutex>
#include <netdb.h>
#include <sys/socket.h>

namespace {

std::mutex& attemptsLock() {
    static std::mutex lock;
    return lock;
}

QStringList& attempts() {
    static QStringList list;
    return list;
}

void record(const QString& what) {
    std::lock_guard<std::mutex> hold(attemptsLock());
    attempts() << what;
}

bool internet(int domain) {
    return domain == AF_INET || domain == AF_INET6;
}

template <class F> F next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

// These replace the C library's functions for the whole process (the executable's own
// definitions come first in the lookup, and the link exports them).
extern "C" int socket(int domain, int type, int protocol) {
    if (internet(domain)) {
        record(QStringLiteral("socket(%1)").arg(domain == AF_INET ? "AF_INET" : "AF_INET6"));
        errno = EACCES;
        return -1;
    }
    static const auto real = next<int (*)(int, int, int)>("socket");
    return real(domain, type, protocol);
}

extern "C" int connect(int fd, const struct sockaddr* address, socklen_t length) {
    if (address && internet(address->sa_family)) {
        record(QStringLiteral("connect(%1)")
                   .arg(address->sa_family == AF_INET ? "AF_INET" : "AF_INET6"));
        errno = EACCES;
        return -1;
    }
    static const auto real = next<int (*)(int, const struct sockaddr*, socklen_t)>("connect");
    return real(fd, address, length);
}

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** found) {
    (void)service;
    (void)hints;
    (void)found;
    record(QStringLiteral("getaddrinfo(%1)").arg(QString::fromLocal8Bit(node ? node : "")));
    return EAI_FAIL;
}

namespace platform::testing {

QStringList networkAttempts() {
    std::lock_guard<std::mutex> hold(attemptsLock());
    return attempts();
}

bool networkGuardInPlace() {
    return dlsym(RTLD_DEFAULT, "socket") == reinterpret_cast<void*>(&::socket) &&
           dlsym(RTLD_DEFAULT, "connect") == reinterpret_cast<void*>(&::connect) &&
           dlsym(RTLD_DEFAULT, "getaddrinfo") == reinterpret_cast<void*>(&::getaddrinfo);
}

} // namespace platform::testing
