#include "platform/testing/offline.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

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

namespace {

// Where in the document the link `href` begins; -1 when there is none.
int linkPosition(QTextBrowser* view, const QString& href, QStringList* all = nullptr) {
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            if (all && !all->contains(format.anchorHref()))
                *all << format.anchorHref();
            if (!all && format.anchorHref() == href)
                return fragment.position();
        }
    }
    return -1;
}

} // namespace

const QStringList& addressesAway() {
    static const QStringList away{"http://example.org/",     "https://example.org/a.htm",
                                  "ftp://example.org/x",     "mailto:teacher@example.org",
                                  "file://host/share/a.htm", "//host/share/a.htm",
                                  "javascript:alert(1)",     "news:comp.lang",
                                  "http://127.0.0.1:8080/"};
    return away;
}

QByteArray pageLinkingAway(const QString& local) {
    QByteArray page = "<html><body><p><img src=\"http://example.org/logo.png\"></p>";
    for (const QString& link : addressesAway())
        page += "<p><a href=\"" + link.toUtf8() + "\">" + link.toUtf8() + "</a></p>";
    return page + "<p><a href=\"" + local.toUtf8() + "\">local</a></p></body></html>";
}

QStringList pageLinks(QTextBrowser* view) {
    QStringList all;
    linkPosition(view, QString(), &all);
    return all;
}

bool clickLink(QTextBrowser* view, const QString& href) {
    const int position = linkPosition(view, href);
    if (position < 0)
        return false;
    QTextCursor cursor(view->document());
    cursor.setPosition(position + 1);
    view->setTextCursor(cursor);
    view->ensureCursorVisible();
    const QRect at = view->cursorRect(cursor);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(at.left() - 1, at.center().y()));
    return true;
}

} // namespace platform::testing
