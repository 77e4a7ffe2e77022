// The course's pages and pictures as the program finds them in its laid folder: every file the
// windows open, the pages' encoding, their links and pictures, the caption strips' size, the
// spelling of the pages, and the sizes of the pictures.
#include "platform/pageview.h"
#include "platform/paths.h"
#include "platform/testing/pagecheck.h"
#include "platform/testing/words.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStringDecoder>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <memory>

using platform::testing::loadPage;
using platform::testing::readFile;

namespace {

// The laid folder is both the program's folder and, as run.sh starts it, its working directory.
const QString dataFolder = QStringLiteral(FLEXMUX_DATA_DIR);
// Both paths arrive as macros that must expand to string literals, because QStringLiteral accepts
// nothing else.
const QString wordsFile = QStringLiteral(FLEXMUX_WORDS_FILE);

// Pages shown in the theory's strip under a 721 x 401 picture must fit its 721 x 121 browser.
constexpr int stripWidth = 721;
constexpr int stripHeight = 121;
// The frame is taken off both sides, so a caption has 721 - 2 * 2 = 717 by 121 - 2 * 2 = 117
// pixels to itself.
constexpr int browserFrame = 2; // the browser's frame on each side

// Strip pages must fit in height as well as width. Full pages are checked for width only and may
// scroll downwards.
enum class Panel { Full, Strip };

struct Page {
    QString windowsPath; // as the program names it
    Panel panel;
    // Read for Full pages only, because addPageRows() gives Strip pages the size of the strip. The
    // Full rows without a size of their own, har.htm and 24.htm, use this default.
    QSize viewer{stripWidth, 521}; // the browser that shows it
};

// The one list behind every page test: a page added here is picked up by all of them. Paths keep
// their backslashes, leading separator and differing case, so resolving them is tested too.
QList<Page> pages() {
    return {
        // program folder + "html\..."
        {QStringLiteral("html\\Vved1.htm"), Panel::Full, {777, 465}},
        {QStringLiteral("html\\Vved2.htm"), Panel::Full, {777, 465}},
        {QStringLiteral("html\\Vved.htm"), Panel::Full, {777, 465}},
        {QStringLiteral("html\\Sertif.htm"), Panel::Full, {777, 465}},
        {QStringLiteral("html\\lit.htm"), Panel::Full, {473, 249}},
        {QStringLiteral("html\\har.htm"), Panel::Full},
        // working directory + "\HTML\..."
        {QStringLiteral("\\HTML\\Tst.htm"), Panel::Strip},
        {QStringLiteral("\\HTML\\Tsdh.htm"), Panel::Strip},
        {QStringLiteral("\\HTML\\Tpod.htm"), Panel::Strip},
        {QStringLiteral("\\HTML\\Tvin.htm"), Panel::Strip},
        {QStringLiteral("\\HTML\\Tchb.htm"), Panel::Strip},
        {QStringLiteral("\\HTML\\Tmb.htm"), Panel::Strip},
        {QStringLiteral("\\HTML\\Tats.htm"), Panel::Strip},
        {QStringLiteral("\\HTML\\Ttranz.htm"), Panel::Strip},
        {QStringLiteral("\\HTML\\24.htm"), Panel::Full},
    };
}

// Block names are written with Cyrillic letters; a Latin look-alike makes a different word.
const QStringList blockNames = {
    QStringLiteral("Е1"),     QStringLiteral("4Е1"),      QStringLiteral("1Е1"),
    QStringLiteral("4АК"),    QStringLiteral("8АК"),      QStringLiteral("4АЛ"),
    QStringLiteral("4СЛУ"),   QStringLiteral("4ТЧ"),      QStringLiteral("4ТЕМ"),
    QStringLiteral("4С64"),   QStringLiteral("4МБ"),      QStringLiteral("4И15"),
    QStringLiteral("16КИ"),   QStringLiteral("ЦП-91"),    QStringLiteral("БП24-60"),
    QStringLiteral("БП-220"), QStringLiteral("Маком-МХ"),
};

// Both kinds of path are resolved against the one data folder, with or without a leading
// backslash.
QString resolved(const QString& windowsPath) {
    return platform::resolvePath(dataFolder, windowsPath);
}

// What one page refers to and what it offers: hrefs holds each address once, images may repeat a
// name, and anchors are the targets a fragment can point to.
struct Links {
    QStringList hrefs;
    QStringList images;
    QSet<QString> anchors;
};

// Reads the parsed document and not the HTML source, so it sees the links and pictures that Qt's
// own parser recognised.
Links linksOf(const QTextDocument& document) {
    Links links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames())
                links.anchors.insert(name);
            // A named target also counts as an anchor but has no address, hence the test for an
            // empty one. A link whose text turns bold halfway is two fragments with one address,
            // and the search in hrefs keeps it from being reported twice.
            if (format.isAnchor() && !format.anchorHref().isEmpty() &&
                !links.hrefs.contains(format.anchorHref()))
                links.hrefs.append(format.anchorHref());
            if (format.isImageFormat())
                links.images.append(format.toImageFormat().name());
        }
    }
    return links;
}

// Fills the table for all the page tests. Every row has both columns, though only
// pageFitsItsViewerWidth() fetches the viewer.
void addPageRows(bool stripsOnly = false) {
    QTest::addColumn<QString>("windowsPath");
    QTest::addColumn<QSize>("viewer");
    for (const Page& page : pages()) {
        if (stripsOnly && page.panel != Panel::Strip)
            continue;
        QTest::newRow(qPrintable(page.windowsPath))
            << page.windowsPath
            << (page.panel == Panel::Strip ? QSize(stripWidth, stripHeight) : page.viewer);
    }
}

} // namespace

class TestFlexmuxData : public QObject {
    Q_OBJECT

private slots:
    void pageIsFound_data() { addPageRows(); }
    void pageIsFound();
    void pageIsUtf8WithItsCharset_data() { addPageRows(); }
    void pageIsUtf8WithItsCharset();
    void pageLinksAndPicturesExist_data() { addPageRows(); }
    void pageLinksAndPicturesExist();
    // The height limit holds for captions only, so this table leaves the Full pages out.
    void stripPageFitsWithoutScrolling_data() { addPageRows(true); }
    void stripPageFitsWithoutScrolling();
    void pageFitsItsViewerWidth_data() { addPageRows(); }
    void pageFitsItsViewerWidth();
    void pageIsSpelledRight_data() { addPageRows(); }
    void pageIsSpelledRight();
    void pictureLoadsAtItsSize_data();
    void pictureLoadsAtItsSize();
};

void TestFlexmuxData::pageIsFound() {
    QFETCH(QString, windowsPath);
    const QString path = resolved(windowsPath);
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(QStringLiteral("not found: %1").arg(path)));
}

void TestFlexmuxData::pageIsUtf8WithItsCharset() {
    QFETCH(QString, windowsPath);
    const QByteArray bytes = readFile(resolved(windowsPath));
    QVERIFY2(!bytes.isEmpty(), "page missing or empty");

    // The error flag is set while bytes are being converted, so hasError() means something only
    // after decode().
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    QVERIFY2(!utf8.hasError(), "not well-formed UTF-8");

    // The browser picks the decoding from this line, so it must be in the head.
    static const QRegularExpression meta(
        QStringLiteral("<meta\\s+http-equiv\\s*=\\s*\"Content-Type\"\\s+"
                       "content\\s*=\\s*\"text/html;\\s*charset=utf-8\"\\s*/?>"),
        QRegularExpression::CaseInsensitiveOption);
    const qsizetype headEnd = text.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
    QVERIFY2(headEnd > 0, "no </head>");
    // The position is compared only after hasMatch(), since a failed match reports -1, which would
    // count as lying before the end of the head. The pattern wants http-equiv before content but
    // allows either case and a closing slash.
    const QRegularExpressionMatch match = meta.match(text);
    QVERIFY2(match.hasMatch() && match.capturedStart() < headEnd,
             "no <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"> in the "
             "head");
}

void TestFlexmuxData::pageLinksAndPicturesExist() {
    QFETCH(QString, windowsPath);
    const QString path = resolved(windowsPath);
    QVERIFY(QFileInfo(path).isFile());
    const auto document = loadPage(path);
    const Links links = linksOf(*document);
    // Relative addresses are resolved against the page's own file, so "24.htm" in a page means a
    // neighbour in the same folder.
    const QUrl base = QUrl::fromLocalFile(path);

    QStringList broken;
    for (const QString& href : links.hrefs) {
        const QUrl url(href);
        // Addresses with no scheme and file: addresses go on to the checks below.
        if (!url.scheme().isEmpty() && !url.isLocalFile())
            continue; // the viewer does not follow addresses off the machine
        // An address such as "#top" has a fragment but no path and points into this same page, so
        // the anchors already collected answer it.
        if (url.path().isEmpty()) {
            if (!links.anchors.contains(url.fragment()))
                broken << QStringLiteral("%1 (no such anchor)").arg(href);
            continue;
        }
        // The viewer opens a linked page by its exact path.
        const QString target = base.resolved(url).toLocalFile();
        // No search regardless of case here: where file names are case-sensitive, a link spelled
        // in the wrong case is reported as broken.
        if (!QFileInfo(target).isFile()) {
            broken << QStringLiteral("%1 (no file %2)").arg(href, target);
            continue;
        }
        // The target page is loaded only when the address names a place in it. The file is known
        // to exist by now, because a missing one has left this round of the loop.
        if (url.hasFragment() && !linksOf(*loadPage(target)).anchors.contains(url.fragment()))
            broken << QStringLiteral("%1 (no such anchor in %2)").arg(href, target);
    }
    for (const QString& image : links.images) {
        // The viewer finds a picture regardless of the case of its path.
        const QString target =
            platform::resolvePath(QStringLiteral("/"), base.resolved(QUrl(image)).toLocalFile());
        // Decodes the picture instead of just looking for the file, so a damaged one is reported
        // too. The path is already absolute, which is why it was resolved from the root.
        if (QImageReader(target).read().isNull())
            broken << QStringLiteral("picture %1 (cannot load %2)").arg(image, target);
    }
    // Faults are gathered first and checked once, so a single run lists every broken link and
    // picture of the page.
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral("; "))));
}

void TestFlexmuxData::stripPageFitsWithoutScrolling() {
    QFETCH(QString, windowsPath);
    const QString path = resolved(windowsPath);
    QVERIFY(QFileInfo(path).isFile());
    const auto document = loadPage(path);
    // The width has to be set before the size is read, because the height depends on where the
    // lines wrap at 717 pixels.
    document->setTextWidth(stripWidth - 2 * browserFrame);
    const qreal height = document->size().height();
    QVERIFY2(height <= stripHeight - 2 * browserFrame,
             qPrintable(QStringLiteral("the caption is %1 px high; the strip shows %2 px")
                            .arg(height)
                            .arg(stripHeight - 2 * browserFrame)));
}

// A page wider than its browser gets a sideways scroll bar, and its right edge is out of view.
void TestFlexmuxData::pageFitsItsViewerWidth() {
    QFETCH(QString, windowsPath);
    QFETCH(QSize, viewer);
    platform::PageView view;
    view.resize(viewer);
    view.navigate(resolved(windowsPath));
    view.show();
    // Lets the events queued by show() run, so that the scroll bar's range is read after the view
    // has been laid out.
    QCoreApplication::processEvents();
    // An error page could be narrow enough to pass the width check, so it is ruled out first.
    QVERIFY(!view.showsErrorPage());
    // The maximum is how far the view can move sideways, which is also the number of pixels that
    // do not fit; 0 means that the whole width is in view.
    QVERIFY2(view.horizontalScrollBar()->maximum() == 0,
             qPrintable(QStringLiteral("%1 px too wide for its %2 x %3 viewer")
                            .arg(view.horizontalScrollBar()->maximum())
                            .arg(viewer.width())
                            .arg(viewer.height())));
}

void TestFlexmuxData::pageIsSpelledRight() {
    LAB_SKIP_SPELLING_OFF_LINUX();
    QFETCH(QString, windowsPath);
    const QString path = resolved(windowsPath);
    QVERIFY(QFileInfo(path).isFile());
    const QString text = platform::testing::pageText(path);

    // Latin look-alikes inside Russian words, or in block names, pass unseen by a reader.
    QStringList mixed = platform::testing::mixedScriptWords(text);
    // A block name typed wholly in Latin, such as 4E1, holds no Cyrillic letter and so is no
    // mixture of alphabets. It takes the list of names to find it. A word that both searches
    // return is then kept once.
    mixed << platform::testing::lookAlikesOf(text, blockNames);
    mixed.removeDuplicates();

    const auto words = platform::testing::WordList::load(wordsFile);
    // Without this check a missing list would show up as a page full of unknown words.
    QVERIFY2(!words.isEmpty(), qPrintable(QStringLiteral("no word list at %1").arg(wordsFile)));
    const platform::testing::SpellingReport spelling =
        platform::testing::checkSpelling(text, words);
    // A failure of the spelling check itself is kept apart from unknown words, because an empty
    // list of those proves nothing if the check did not run.
    QVERIFY2(spelling.failure.isEmpty(), qPrintable(spelling.failure));

    // Both kinds of problem go into one message, so mixed letters do not hide the unknown words.
    QStringList problems;
    if (!mixed.isEmpty())
        problems << QStringLiteral("Latin letters among Cyrillic ones: %1")
                        .arg(mixed.join(QStringLiteral(", ")));
    if (!spelling.unknown.isEmpty())
        problems << QStringLiteral("unknown words (fix them, or add terms to %1): %2")
                        .arg(wordsFile, spelling.unknown.join(QStringLiteral(", ")));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void TestFlexmuxData::pictureLoadsAtItsSize_data() {
    QTest::addColumn<QString>("windowsPath");
    QTest::addColumn<QSize>("size");

    const QSize theory(721, 401);
    // Gives the rows r1.jpg to r8.jpg, each as large as the area above the caption strip.
    for (int i = 1; i <= 8; ++i) {
        const QString path = QStringLiteral("\\Рисунки\\r%1.jpg").arg(i);
        QTest::newRow(qPrintable(path)) << path << theory;
    }
    const QSize loopScheme(281, 153);
    QTest::newRow("\\Рисунки\\S1.jpg") << QStringLiteral("\\Рисунки\\S1.jpg") << loopScheme;
    QTest::newRow("\\Рисунки\\S2.jpg") << QStringLiteral("\\Рисунки\\S2.jpg") << loopScheme;
    const QSize mark(169, 57);
    // The capital Z in the last name is deliberate data: the paths are resolved as written here.
    for (const char* name : {"vv3.bmp", "z2.3.bmp", "z3.3.bmp", "z4.3.bmp", "Z5.3.bmp"}) {
        const QString path = QStringLiteral("\\Рисунки\\Button\\") + QLatin1String(name);
        QTest::newRow(qPrintable(path)) << path << mark;
    }
}

void TestFlexmuxData::pictureLoadsAtItsSize() {
    QFETCH(QString, windowsPath);
    QFETCH(QSize, size);
    const QString path = resolved(windowsPath);
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(QStringLiteral("not found: %1").arg(path)));

    // The windows load a picture by the kind its name gives, so the content must be that kind.
    QImageReader reader(path);
    // Expected kind by file name; any name that does not end in .bmp is taken to be a JPEG.
    const QByteArray expected =
        path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) ? "bmp" : "jpeg";
    // The reader names the format it recognises in the content, so a PNG renamed to .jpg fails
    // here. A file it cannot recognise gives an empty format and fails as well.
    QCOMPARE(reader.format(), expected);
    QCOMPARE(reader.size(), size);
    // The size above can come from the header alone. Reading the image shows that the pixels can
    // be decoded and come out at that same size.
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

// PageView is a widget, so these tests need the full QApplication that this macro creates.
QTEST_MAIN(TestFlexmuxData)
#include "tst_flexmux_data.moc"
