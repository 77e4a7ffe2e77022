/*
 * Shows local HTML pages in a text browser that handles links itself. A page request, immediate or
 * postponed, ends in load(), which probes the file and either writes an error page or calls
 * setSource(); the browser then asks loadResource() for the page and its pictures. A clicked link
 * to another page is resolved against the current source and comes back through navigate().
 * m_error records what load() decided, and m_pending marks a postponed request not yet loaded.
 */
#include "pageview.h"

#include "paths.h"
#include "text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimer>

namespace platform {

namespace {

// A file on this machine: "file://host/share/..." (or "//host/share/...", which resolves to
// it) names a file on another machine, reached over the network.
bool onThisMachine(const QUrl& url) {
    return url.isLocalFile() && url.host().isEmpty();
}

// A page is laid out whole before it is shown, in one go: a file far above any real page
// would keep the window frozen for seconds. The course's largest page is tens of kilobytes.
constexpr qint64 MaxPageBytes = 8 * 1024 * 1024;

// One decimal in Russian notation: MaxPageBytes gives "8,0 МБ".
QString megabytes(qint64 bytes) {
    return QLocale(QLocale::Russian).toString(double(bytes) / (1024 * 1024), 'f', 1) +
           QStringLiteral(" МБ");
}

QString errorPage(const QString& heading, const QString& reason, const QString& path,
                  const QString& detail) {
    // The four texts go in through one arg() call, so a "%1" inside a file name is not taken for a
    // placeholder; escaping keeps "&" and "<" in names from being read as markup.
    return QStringLiteral("<html><body style=\"font-family: sans-serif;\">"
                          "<h2 style=\"color:#c0392b;\">%1</h2>"
                          "<p>%2</p>"
                          "<p style=\"color:#14305c;\"><b>%3</b></p>"
                          "<p>%4</p></body></html>")
        .arg(heading.toHtmlEscaped(), reason.toHtmlEscaped(),
             QDir::toNativeSeparators(path).toHtmlEscaped(), detail.toHtmlEscaped());
}

QString tooLargePage(const QString& path, qint64 size) {
    return errorPage(QStringLiteral("Страница слишком велика"),
                     QStringLiteral("Файл занимает %1 (%2 байт), а страница может занимать не "
                                    "больше %3:")
                         .arg(megabytes(size), QLocale(QLocale::Russian).toString(size),
                              megabytes(MaxPageBytes)),
                     path,
                     QStringLiteral("Такой файл не похож на страницу курса. Проверьте папки с "
                                    "материалами курса и сообщите преподавателю."));
}

} // namespace

PageView::PageView(QWidget* parent)
    : QTextBrowser(parent) {
    // The browser must not open links itself, or it would bypass navigate() and leave the path,
    // counter and error flag stale.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &PageView::followLink);
}

void PageView::navigate(const QString& path) {
    ++m_navigations;
    m_path = path;
    // Drops an earlier postponed request, whose timer would otherwise load again.
    m_pending = false;
    load(path);
}

void PageView::navigateLater(const QString& path) {
    ++m_navigations;
    m_path = path;
    m_pending = true;
    // Idle enough: after the first window of the program has been painted.
    QTimer::singleShot(300, this, [this] { loadPending(); });
}

bool PageView::showsErrorPage() {
    loadPending();
    return m_error;
}

void PageView::showEvent(QShowEvent* event) {
    loadPending();
    QTextBrowser::showEvent(event);
}

// Whichever comes first, the timer, the show event or showsErrorPage(), loads the latest path;
// later calls find the flag cleared and do nothing.
void PageView::loadPending() {
    if (m_pending) {
        m_pending = false;
        load(m_path);
    }
}

void PageView::load(const QString& path) {
    const QFileInfo info(path);
    QFile file(info.absoluteFilePath());
    // Opening is only a probe, since setSource() has the file read again through loadResource();
    // isFile() turns folders away.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        showErrorPage(path);
        return;
    }
    file.close();
    if (info.size() > MaxPageBytes) {
        m_error = true;
        // setHtml() alone would leave source() naming the page shown before.
        setSource(QUrl());
        setHtml(tooLargePage(path, info.size()));
        return;
    }
    m_error = false;
    // The type is given outright so that loadResource() decodes the file as a page whatever its
    // extension.
    setSource(QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::HtmlResource);
}

QString PageView::decodePage(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    static const QRegularExpression charsetPattern(
        QStringLiteral("charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_.:-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // Latin-1 maps each byte to one character, so the ASCII declaration can be searched before the
    // real encoding is known.
    const QString head = QString::fromLatin1(bytes.left(4096));
    const QString charset = charsetPattern.match(head).captured(1).toLower();
    if (charset == QLatin1String("utf-8") || charset == QLatin1String("utf8"))
        return QString::fromUtf8(bytes);
    if (charset == QLatin1String("windows-1251") || charset == QLatin1String("cp1251") ||
        charset == QLatin1String("x-cp1251"))
        return fromWindows1251(bytes);
    if (!charset.isEmpty()) {
        QStringDecoder other(charset.toLatin1().constData());
        if (other.isValid())
            return other.decode(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Decoding happens on conversion to QString, so this must precede hasError(). The Windows-1251
    // bytes CF F0 ("Пр") are an error in UTF-8 and lead to the fallback.
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? fromWindows1251(bytes) : text;
}

QVariant PageView::loadResource(int type, const QUrl& name) {
    if (!name.isLocalFile() && !name.isRelative())
        return QVariant(); // no network, ever
    // Resolving comes before the machine check because "//host/share/a.gif" counts as relative and
    // gets its scheme only here.
    QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!onThisMachine(url))
        return QVariant();
    // Pages written on a case-blind system may spell a picture's path in another case.
    QFile file(resolveAbsolutePath(QFileInfo(url.toLocalFile()).absoluteFilePath()));
    if (!file.open(QIODevice::ReadOnly))
        return QVariant();
    // Also a page that grew since it was asked for.
    if (type == QTextDocument::HtmlResource && file.size() > MaxPageBytes)
        return tooLargePage(QFileInfo(file).filePath(), file.size());
    const QByteArray bytes = file.readAll();
    if (type == QTextDocument::HtmlResource)
        return decodePage(bytes);
    return bytes;
}

void PageView::followLink(const QUrl& link) {
    if (link.scheme().isEmpty() && link.path().isEmpty() && link.hasFragment()) {
        scrollToAnchor(link.fragment());
        return;
    }
    const QUrl target = link.isRelative() ? source().resolved(link) : link;
    if (!onThisMachine(target))
        return; // the viewer stays offline; external addresses are not followed
    navigate(QDir::toNativeSeparators(target.toLocalFile()));
    // navigate() has loaded the page by now, so m_error is current and the anchor can be found.
    if (target.hasFragment() && !m_error)
        scrollToAnchor(target.fragment());
}

void PageView::showErrorPage(const QString& path) {
    m_error = true;
    setSource(QUrl());
    setHtml(errorPage(QStringLiteral("Страница не найдена"),
                      QStringLiteral("Не удаётся открыть файл:"), path,
                      QStringLiteral("Проверьте, что папки с материалами курса лежат рядом с "
                                     "программой, и сообщите преподавателю.")));
}

} // namespace platform
