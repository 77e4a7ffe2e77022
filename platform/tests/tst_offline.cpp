// The test programs' network guard: what it refuses, it records.
#include "platform/testing/offline.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
// clang-format off
#include <winsock2.h>
#include <ws2tcpip.h>
// clang-format on
#else
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <QTest>

namespace {

#ifdef _WIN32
using Socket = SOCKET;
const Socket NoSocket = INVALID_SOCKET;
#else
using Socket = int;
const Socket NoSocket = -1;
#endif

} // namespace

class TestOffline : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs this once before the other slots. Winsock calls fail until WSAStartup() has
    // succeeded, and such a failure would look like a refusal by the guard.
    void initTestCase() {
#ifdef _WIN32
        WSADATA data;
        QCOMPARE(WSAStartup(MAKEWORD(2, 2), &data), 0);
#endif
    }

    void guardIsInPlace() {
        QVERIFY(platform::testing::networkGuardInPlace());
    }

    void internetSocketsAndLookupsAreRefusedAndRecorded() {
        // Attempts made earlier in the process are already in the list, so only the entries added
        // from here on are compared.
        const qsizetype before = platform::testing::networkAttempts().size();
        QCOMPARE(::socket(AF_INET, SOCK_STREAM, 0), NoSocket);
        QCOMPARE(::socket(AF_INET6, SOCK_DGRAM, 0), NoSocket);
        addrinfo* found = nullptr;
        QVERIFY(::getaddrinfo("example.org", "80", nullptr, &found) != 0);
        QVERIFY(found == nullptr);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(80);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // There is no real socket to pass, and connect() on NoSocket fails in any case; the entry
        // in the record is what shows that the guard saw the call.
        QVERIFY(::connect(NoSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
                0);
        // The record keeps the order of the calls and names the address family or the host.
        QCOMPARE(platform::testing::networkAttempts().mid(before),
                 QStringList({"socket(AF_INET)", "socket(AF_INET6)", "getaddrinfo(example.org)",
                              "connect(AF_INET)"}));
    }
};

QTEST_GUILESS_MAIN(TestOffline)
#include "tst_offline.moc"
