#pragma once

#include <QStringList>

namespace platform::testing {

// The test program's guard against the network: it stands in for the C library's socket(),
// connect() and getaddrinfo(), for the program and every library it loads, refusing and
// recording every Internet socket and every host-name lookup.

// What was refused so far, in words ("socket(AF_INET)", "getaddrinfo(host)").
QStringList networkAttempts();

// Whether the guard is what the loaded libraries call: false means a socket could be opened
// unseen, and a test that relies on the guard should fail.
bool networkGuardInPlace();

} // namespace platform::testing
