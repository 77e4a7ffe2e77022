#pragma once

#include <QStringList>

class QTextBrowser;

namespace platform::testing {

// The test program's guard against the network: it stands in for the C library's socket(),
// connect() and getaddrinfo(), for the program and every library it loads, refusing and
// recording every Internet socket and every host-name lookup.

// What was refused so far, in words ("socket(AF_INET)", "getaddrinfo(host)").
QStringList networkAttempts();

// Whether the guard is what the loaded libraries call: false means a socket could be opened
// unseen, and a test that relies on the guard should fail.
bool networkGuardInPlace();

// Addresses of every kind that lead off this machine, for pages that link away.
const QStringList& addressesAway();

// A page with a picture from the web and a link to each of addressesAway(), then one to the
// local page `local`.
QByteArray pageLinkingAway(const QString& local);

// The links of the page on view in a text browser, by their addresses as written.
QStringList pageLinks(QTextBrowser* view);

// Clicks the link written as `href` in the page on view, where it is drawn, as a student
// would; false when the page has no such link.
bool clickLink(QTextBrowser* view, const QString& href);

} // namespace platform::testing
