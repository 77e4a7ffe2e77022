// The lab's data folder as the build lays it beside the program: the methodical instructions
// page, the pictures it shows and the words it is written in.
#include "platform/paths.h"
#include "platform/testing/pagecheck.h"
#include "platform/testing/words.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocument>
#include <QtTest>
#include <QUrl>

namespace {

const QString dataDir = QString::fromUtf8(SDHLAB_DATA_DIR);

// GuideWindow's lookup: the working directory (the program's folder under run.sh) + this.
const QString pagePath = platform::resolvePath(dataDir, QStringLiteral("\\html\\metod.htm"));

// The designed browser of GuideWindow is 1001 pixels wide; less a vertical scroll bar.
constexpr int browserTextWidth = 1001 - 20;

QByteArray pageBytes() {
    return platform::testing::readFile(pagePath);
}

QString pageHtml() {
    return QString::fromUtf8(pageBytes());
}

// The markup without comments, so that a link left in a comment does not count.
QString pageMarkup() {
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pageHtml().remove(comment);
}

QStringList attributeValues(const QString& markup, const QString& attribute) {
    const QRegularExpression pattern(QStringLiteral("\\b%1\\s*=\\s*\"([^\"]*)\"").arg(attribute),
                                     QRegularExpression::CaseInsensitiveOption);
    QStringList values;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(markup))
        values << match.captured(1);
    return values;
}

QStringList anchorNames(const QString& markup) {
    static const QRegularExpression anchor(QStringLiteral("<a\\b[^>]*\\bname\\s*=\\s*\"([^\"]*)\""),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QRegularExpressionMatch& match : anchor.globalMatch(markup))
        names << match.captured(1);
    names << attributeValues(markup, QStringLiteral("id"));
    return names;
}

// What the student reads, as the viewer lays the page out.
QString pageText() {
    return platform::testing::pageText(pagePath);
}

} // namespace

class TestSdhlabData : public QObject {
    Q_OBJECT

private slots:
    void pageIsWhereTheLabLooks();
    void pageIsUtf8AndSaysSo();
    void linksLeadSomewhere_data();
    void linksLeadSomewhere();
    void anchorsAreUnique();
    void picturesLoad_data();
    void picturesLoad();
    void pageFitsTheBrowserWidth();
    void russianWordsHaveNoLatinLetters();
    void russianWordsAreSpelledRight();
};

void TestSdhlabData::pageIsWhereTheLabLooks() {
    QVERIFY2(QFileInfo(pagePath).isFile(), qPrintable(pagePath));
    QVERIFY(!pageBytes().isEmpty());
}

void TestSdhlabData::pageIsUtf8AndSaysSo() {
    const QByteArray bytes = pageBytes();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    QVERIFY2(!utf8.hasError(), "the page is not valid UTF-8");
    QVERIFY(!text.contains(QChar::ReplacementCharacter));

    static const QRegularExpression meta(
        QStringLiteral("<meta\\s+http-equiv=\"Content-Type\"\\s+"
                       "content=\"text/html;\\s*charset=utf-8\"\\s*/?>"),
        QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(meta.match(text).hasMatch(), "no meta charset=utf-8");
    // The page viewer decodes by what the page declares.
    QCOMPARE(QStringConverter::encodingForHtml(bytes), QStringConverter::Utf8);
}

void TestSdhlabData::linksLeadSomewhere_data() {
    QTest::addColumn<QString>("href");
    const QString markup = pageMarkup();
    QStringList hrefs = attributeValues(markup, QStringLiteral("href"));
    hrefs.removeDuplicates();
    for (const QString& href : hrefs)
        QTest::addRow("%s", qPrintable(href)) << href;
}

void TestSdhlabData::linksLeadSomewhere() {
    QFETCH(QString, href);
    const QUrl link(href);
    // The viewer never goes on line: a link must name a local file, an anchor, or both.
    QVERIFY2(link.scheme().isEmpty() || link.isLocalFile(), "link leaves the machine");

    QString targetMarkup = pageMarkup();
    if (!link.path().isEmpty()) {
        const QUrl target = QUrl::fromLocalFile(pagePath).resolved(link);
        const QString file =
            platform::resolvePath(QStringLiteral("/"), QFileInfo(target.toLocalFile()).filePath());
        QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
        QFile linked(file);
        QVERIFY(linked.open(QIODevice::ReadOnly));
        targetMarkup = QString::fromUtf8(linked.readAll());
    }
    if (link.hasFragment())
        QVERIFY2(anchorNames(targetMarkup).contains(link.fragment()), "no such anchor");
}

void TestSdhlabData::anchorsAreUnique() {
    // A second anchor of the same name is never reached: the viewer scrolls to the first.
    const QStringList names = anchorNames(pageMarkup());
    QStringList twice;
    for (const QString& name : names) {
        if (names.count(name) > 1 && !twice.contains(name))
            twice << name;
    }
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QStringLiteral(", "))));
}

void TestSdhlabData::picturesLoad_data() {
    QTest::addColumn<QString>("src");
    QStringList sources = attributeValues(pageMarkup(), QStringLiteral("src"));
    sources.removeDuplicates();
    for (const QString& src : sources)
        QTest::addRow("%s", qPrintable(src)) << src;
}

void TestSdhlabData::picturesLoad() {
    QFETCH(QString, src);
    // As the page viewer finds it: beside the page, the name's case forgiven.
    const QUrl target = QUrl::fromLocalFile(pagePath).resolved(QUrl(src));
    QVERIFY2(target.isLocalFile(), "picture not on this machine");
    const QString file =
        platform::resolvePath(QStringLiteral("/"), QFileInfo(target.toLocalFile()).filePath());
    QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));

    const QImage image(file);
    QVERIFY2(!image.isNull(), qPrintable(file));
    QVERIFY2(image.width() <= browserTextWidth,
             qPrintable(QStringLiteral("%1 pixels wide").arg(image.width())));
}

void TestSdhlabData::pageFitsTheBrowserWidth() {
    // Wide tables and pictures force a horizontal scroll bar on every line of the page.
    const auto document = platform::testing::loadPage(pagePath);
    document->setTextWidth(browserTextWidth);
    QVERIFY2(document->size().width() <= browserTextWidth,
             qPrintable(QStringLiteral("laid out %1 pixels wide").arg(document->size().width())));
}

void TestSdhlabData::russianWordsHaveNoLatinLetters() {
    // A Latin "a", "o" or "c" typed into a Russian word looks right and reads wrong.
    const QString text = pageText();
    const QStringList mixed = platform::testing::mixedScriptWords(text);
    QVERIFY2(mixed.isEmpty(), qPrintable(mixed.join(QStringLiteral(", "))));
    QVERIFY2(!text.contains(QLatin1Char('"')), "straight double quote: use «»");
}

void TestSdhlabData::russianWordsAreSpelledRight() {
    LAB_SKIP_SPELLING_OFF_LINUX();
    const auto terms = platform::testing::WordList::load(QString::fromUtf8(SDHLAB_SPELLING_WORDS));
    QVERIFY2(!terms.isEmpty(), SDHLAB_SPELLING_WORDS);

    // The Russian dictionary judges Russian words only; Latin tokens are the emulator's own
    // texts and abbreviations, and single letters are item marks ("п.", "т. д.").
    const platform::testing::SpellingReport spelling = platform::testing::checkSpelling(
        pageText(), terms, platform::testing::Judged::RussianWords);
    QVERIFY2(spelling.failure.isEmpty(), qPrintable(spelling.failure));
    QVERIFY2(spelling.unknown.isEmpty(), qPrintable(QStringLiteral("unknown words: ") +
                                                    spelling.unknown.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestSdhlabData)
#include "tst_sdhlab_data.moc"
