/*
 * Keeps a test process off the network and gives tests pages with links to click. Refused calls go
 * through record() into one locked list, which networkAttempts() copies out. Outside Windows the
 * program's own definitions stand before the C library's; on Windows the Winsock entries are
 * overwritten during static initialization. The link helpers at the end share one walk over a text
 * browser's document, used both to list links and to find the one to click.
 */
#include "platform/testing/offline.h"

// Winsock before anything that brings in windows.h.
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
// clang-format off
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
// clang-format on
#endif

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <mutex>

namespace {

std::mutex& attemptsLock() {
    // A local static is built on first use, so a call made while other static objects are still
    // being set up finds the lock ready. The list below is made the same way.
    static std::mutex lock;
    return lock;
}

// Takes no lock itself: callers hold attemptsLock() for as long as they use the reference.
QStringList& attempts() {
    static QStringList list;
    return list;
}

void record(const QString& what) {
    std::lock_guard<std::mutex> hold(attemptsLock());
    attempts() << what;
}

} // namespace

#ifndef _WIN32
// The C library's functions are replaced for the whole process: the executable's own
// definitions come first in the lookup, and the link exports them.
#include <cerrno>
#include <dlfcn.h>
#include <netdb.h>
#include <sys/socket.h>

namespace {

bool internet(int domain) {
    // Other families, such as AF_UNIX, are local and go on to the real functions.
    return domain == AF_INET || domain == AF_INET6;
}

template <class F> F next(const char* name) {
    // RTLD_NEXT searches the objects after this one, so it finds the C library's function; a plain
    // lookup could return the replacement and make it call itself.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int socket(int domain, int type, int protocol) {
    if (internet(domain)) {
        record(QStringLiteral("socket(%1)").arg(domain == AF_INET ? "AF_INET" : "AF_INET6"));
        // Set after record(), whose locking and allocation may change errno.
        errno = EACCES;
        return -1;
    }
    static const auto real = next<int (*)(int, int, int)>("socket");
    return real(domain, type, protocol);
}

extern "C" int connect(int fd, const struct sockaddr* address, socklen_t length) {
    // Also refuses descriptors that did not come from socket() above, such as inherited ones. A
    // null address is left for the real function to answer.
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
    // Every lookup is refused, even of a local name or a numeric address. `found` stays untouched,
    // so only the returned code tells the caller of the failure.
    record(QStringLiteral("getaddrinfo(%1)").arg(QString::fromLocal8Bit(node ? node : "")));
    return EAI_FAIL;
}

namespace platform::testing {

bool networkGuardInPlace() {
    // Asks the dynamic linker what each name leads to in the default search order. The answers
    // match only if the executable exports its definitions; otherwise the libraries would be bound
    // to the C library's.
    return dlsym(RTLD_DEFAULT, "socket") == reinterpret_cast<void*>(&::socket) &&
           dlsym(RTLD_DEFAULT, "connect") == reinterpret_cast<void*>(&::connect) &&
           dlsym(RTLD_DEFAULT, "getaddrinfo") == reinterpret_cast<void*>(&::getaddrinfo);
}

} // namespace platform::testing

#else
// Every socket and host-name lookup of a Windows program goes through Winsock, whichever
// module calls it and however it found the function: the guard overwrites the entries of
// Winsock's functions with a jump to its own, at start-up, before any test runs. A test
// program has no socket of its own to keep, so every one is refused.

#include <array>
#include <cstring>

namespace {

QString family(int domain) {
    return domain == AF_INET    ? QStringLiteral("AF_INET")
           : domain == AF_INET6 ? QStringLiteral("AF_INET6")
                                : QString::number(domain);
}

SOCKET WSAAPI guardSocket(int domain, int, int) {
    // The family only goes into the record; unlike the other branch, this one refuses local
    // sockets too.
    record(QStringLiteral("socket(%1)").arg(family(domain)));
    WSASetLastError(WSAEACCES);
    return INVALID_SOCKET;
}

SOCKET WSAAPI guardWsaSocketW(int domain, int, int, LPWSAPROTOCOL_INFOW, GROUP, DWORD) {
    // Winsock has several entries for the same job; passing them on to one function records them
    // in the same words.
    return guardSocket(domain, 0, 0);
}

SOCKET WSAAPI guardWsaSocketA(int domain, int, int, LPWSAPROTOCOL_INFOA, GROUP, DWORD) {
    return guardSocket(domain, 0, 0);
}

int WSAAPI guardConnect(SOCKET, const sockaddr* address, int) {
    // A null address is recorded as family -1.
    record(QStringLiteral("connect(%1)").arg(family(address ? address->sa_family : -1)));
    WSASetLastError(WSAEACCES);
    return SOCKET_ERROR;
}

int WSAAPI guardWsaConnect(SOCKET s, const sockaddr* address, int length, LPWSABUF, LPWSABUF, LPQOS,
                           LPQOS) {
    return guardConnect(s, address, length);
}

INT WSAAPI guardGetAddrInfo(PCSTR node, PCSTR, const ADDRINFOA*, PADDRINFOA*) {
    record(QStringLiteral("getaddrinfo(%1)").arg(QString::fromLocal8Bit(node ? node : "")));
    // This function reports its error as the return value, while gethostbyname reports it through
    // a null result and the last error.
    return WSANO_RECOVERY;
}

INT WSAAPI guardGetAddrInfoW(PCWSTR node, PCWSTR, const ADDRINFOW*, PADDRINFOW*) {
    record(QStringLiteral("getaddrinfo(%1)").arg(node ? QString::fromWCharArray(node) : QString()));
    return WSANO_RECOVERY;
}

hostent* WSAAPI guardGetHostByName(const char* node) {
    record(QStringLiteral("getaddrinfo(%1)").arg(QString::fromLocal8Bit(node ? node : "")));
    WSASetLastError(WSANO_RECOVERY);
    return nullptr;
}

struct Hook {
    const char* name;
    void* replacement;
};

// A replacement must have the calling convention and parameters of the function it is named with,
// because the jump lands in it with the caller's arguments as they are.
const std::array<Hook, 8>& hooks() {
    static const std::array<Hook, 8> list{{
        {"socket", reinterpret_cast<void*>(&guardSocket)},
        {"WSASocketW", reinterpret_cast<void*>(&guardWsaSocketW)},
        {"WSASocketA", reinterpret_cast<void*>(&guardWsaSocketA)},
        {"connect", reinterpret_cast<void*>(&guardConnect)},
        {"WSAConnect", reinterpret_cast<void*>(&guardWsaConnect)},
        {"getaddrinfo", reinterpret_cast<void*>(&guardGetAddrInfo)},
        {"GetAddrInfoW", reinterpret_cast<void*>(&guardGetAddrInfoW)},
        {"gethostbyname", reinterpret_cast<void*>(&guardGetHostByName)},
    }};
    return list;
}

// mov rax, <replacement>; jmp rax
using Jump = std::array<unsigned char, 12>;

Jump jumpTo(void* target) {
    Jump code{0x48, 0xB8, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xE0};
    // The address fills bytes 2 to 9, between the two instructions' opcodes. This fits 64-bit x86
    // only, where a pointer takes eight bytes.
    std::memcpy(code.data() + 2, &target, sizeof target);
    return code;
}

void* entry(const char* name) {
    // The module is never released here, so it stays loaded and the overwritten entries stay in
    // place.
    HMODULE winsock = LoadLibraryW(L"ws2_32.dll");
    return winsock ? reinterpret_cast<void*>(GetProcAddress(winsock, name)) : nullptr;
}

bool install() {
    bool all = true;
    for (const Hook& hook : hooks()) {
        void* at = entry(hook.name);
        DWORD was = 0;
        // Code pages are not normally writable, so the protection is lifted for the copy and put
        // back afterwards. An entry that fails is skipped and the rest are still replaced, but the
        // result is then false.
        if (!at || !VirtualProtect(at, sizeof(Jump), PAGE_EXECUTE_READWRITE, &was)) {
            all = false;
            continue;
        }
        const Jump code = jumpTo(hook.replacement);
        std::memcpy(at, code.data(), code.size());
        VirtualProtect(at, sizeof(Jump), was, &was);
        // Without this the processor might still run the old instructions it has already fetched.
        FlushInstructionCache(GetCurrentProcess(), at, sizeof(Jump));
    }
    return all;
}

// The initializer does the work: it runs while the program's static objects are set up.
const bool installed = install();

} // namespace

namespace platform::testing {

bool networkGuardInPlace() {
    if (!installed)
        return false;
    for (const Hook& hook : hooks()) {
        const void* at = entry(hook.name);
        // Compares the bytes now in memory with the jump written at start-up, so an entry that
        // something has since changed is noticed.
        const Jump code = jumpTo(hook.replacement);
        if (!at || std::memcmp(at, code.data(), code.size()) != 0)
            return false;
    }
    return true;
}

} // namespace platform::testing
#endif

namespace platform::testing {

QStringList networkAttempts() {
    std::lock_guard<std::mutex> hold(attemptsLock());
    return attempts();
}

namespace {

// Where in the document the link `href` begins; -1 when there is none.
int linkPosition(QTextBrowser* view, const QString& href, QStringList* all = nullptr) {
    // Works in two ways. With `all` it walks to the end, gathers each address once in document
    // order and returns -1; without it, it stops at the first fragment whose address equals
    // `href`.
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // An anchor without an address is only a named place to jump to, not a link.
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
    // Addresses go into the HTML unescaped, so `local` must hold no quotes, ampersands or angle
    // brackets.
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
    // The cursor goes just after the link's first character, and the click one pixel to its left,
    // so it lands on that character. For a link at position 10 the cursor stands at 11.
    cursor.setPosition(position + 1);
    view->setTextCursor(cursor);
    // Must come before cursorRect(), whose result is in viewport coordinates and changes with
    // scrolling.
    view->ensureCursorVisible();
    const QRect at = view->cursorRect(cursor);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(at.left() - 1, at.center().y()));
    return true;
}

} // namespace platform::testing
