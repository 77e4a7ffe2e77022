/*
 * Tests the desktop's widgets and helpers one at a time: fading buttons, guarded slots, recorded
 * messages, the page viewer, text fitting and stored pictures. Each test builds its own objects,
 * and those that need files write them to a temporary folder; the outcome is read back through
 * accessors or pixels. A test with a table runs once for each row. A MessageRecorder, where one is
 * declared, must be alive before the message is raised, as it gathers messages in place of boxes.
 * Fades and put-off page loads need the event loop, so they are polled up to a time limit.
 */
#include "platform/effectbutton.h"
#include "platform/glowlabel.h"
#include "platform/guard.h"
#include "platform/messagerecorder.h"
#include "platform/pageview.h"
#include "platform/storedpicture.h"
#include "platform/testing/files.h"
#include "platform/text.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <memory>

using namespace platform;
using platform::testing::writeFile;

namespace {

// Sends the event itself instead of moving the pointer, so a test does not depend on where the
// real one is. sendEvent returns after delivery, which is why the events can live on the stack.
void hover(QWidget* w, bool in) {
    if (in) {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(w, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w, &leave);
    }
}

} // namespace

class TestPlatformWidgets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttonCarriesItsWords();
    void buttonFadesQuicklyBothWays_data();
    void buttonFadesQuicklyBothWays();
    void disabledButtonIgnoresClicksAndHover();
    void enterImageLoadsFromFile();
    void unreadableEnterImageNamesThePath();

    void guardShowsErrorAndSkipsTheRest();
    void guardPassesSignalArguments();
    void recorderReplacesTheBoxes();

    void pageInUtf8AndWindows1251_data();
    void pageInUtf8AndWindows1251();
    void missingPageShowsOwnErrorPage();
    void hugePageShowsOwnErrorPage();
    void followsLocalLinksOnly();
    void pageShowsItsPictures();
    void requestedPageLoadsWhenWanted();

    void glowLabelKeepsText();
    void fitTextTakesTheLargestSizeThatFits_data();
    void fitTextTakesTheLargestSizeThatFits();

    void storedPictureReadsRawPixels_data();
    void storedPictureReadsRawPixels();
    void storedPictureStretchesToItsBounds();
    void storedPngReadsPngAlone();
};

void TestPlatformWidgets::buttonCarriesItsWords() {
    EffectButton button(QStringLiteral("Теория"));
    button.setGeometry(0, 0, 169, 57);
    QCOMPARE(button.accessibleName(), QStringLiteral("Теория"));
    QCOMPARE(button.words(), QStringLiteral("Теория"));
    // Sizes are compared in device-independent units, since on a scaled screen the pixmap has more
    // pixels: at a ratio of 2, 338 by 114 for the same 169 by 57. The button is not shown in this
    // test, so its faces must be ready without that.
    QCOMPARE(button.leaveImage().deviceIndependentSize().toSize(), QSize(169, 57));
    QCOMPARE(button.enterImage().deviceIndependentSize().toSize(), QSize(169, 57));
    // The two faces differ, or there would be nothing to fade.
    QVERIFY(button.leaveImage().toImage() != button.enterImage().toImage());
}

void TestPlatformWidgets::buttonFadesQuicklyBothWays_data() {
    QTest::addColumn<int>("steps");
    QTest::newRow("menu") << 200;
    QTest::newRow("elsewhere") << 300;
}

void TestPlatformWidgets::buttonFadesQuicklyBothWays() {
    QFETCH(int, steps);
    QWidget window;
    auto* button = new EffectButton(QStringLiteral("Далее"), &window);
    button->setGeometry(10, 10, 89, 33);
    button->setInterval(steps);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QElapsedTimer clock;
    clock.start();
    hover(button, true);
    QCOMPARE(button->blend(), 0.0); // a fade, not a jump
    // The wait is longer than the limit below, so that a moderately slow fade is reported with its
    // time. At 60 frames a second and one step a frame, 200 steps would take 3.3 s and fail there;
    // 300 would take 5 s and run out of this wait.
    QTRY_COMPARE_WITH_TIMEOUT(button->blend(), 1.0, 4000);
    // Not one of seconds: one step per frame would take about five.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    hover(button, false);
    QTRY_COMPARE_WITH_TIMEOUT(button->blend(), 0.0, 2000);
}

void TestPlatformWidgets::disabledButtonIgnoresClicksAndHover() {
    QWidget window;
    auto* button = new EffectButton(QStringLiteral("Ответ"), &window);
    button->setGeometry(0, 0, 89, 33);
    window.show();
    int clicks = 0;
    connect(button, &EffectButton::clicked, [&] { ++clicks; });
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    hover(button, true);
    // The wait matters: an enabled button too has a blend of 0 right after the pointer enters, so
    // it takes some time to show that no fade began.
    QTest::qWait(50);
    QCOMPARE(clicks, 0);
    QCOMPARE(button->blend(), 0.0);
    button->setEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 1);
}

void TestPlatformWidgets::enterImageLoadsFromFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vv3.bmp"));
    QImage picture(169, 57, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QVERIFY(picture.save(path, "BMP"));

    EffectButton button(QStringLiteral("Введение"));
    button.setGeometry(0, 0, 169, 57);
    button.loadEnterImage(path);
    QCOMPARE(button.enterImage().size(), QSize(169, 57));
    QCOMPARE(button.enterImage().toImage().pixelColor(80, 30), QColor(Qt::green));
    // The normal face stays, also after a resize redraws faces.
    button.resize(170, 57);
    // Point (80, 30) is near the middle of the picture. Still green at the new width, it shows
    // that the loaded face was not replaced by a drawn one.
    QCOMPARE(button.enterImage().toImage().pixelColor(80, 30), QColor(Qt::green));
    QVERIFY(!button.leaveImage().isNull());
}

void TestPlatformWidgets::unreadableEnterImageNamesThePath() {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("Рисунки/Button/z2.3.bmp"));
    const QString garbage = dir.filePath(QStringLiteral("broken.bmp"));
    writeFile(garbage, "not a picture");
    EffectButton button(QStringLiteral("Теория"));
    button.setGeometry(0, 0, 169, 57);
    const QImage before = button.enterImage().toImage();
    // Two ways to fail: a file that is not there, and one that is there but holds no picture. Both
    // must raise Error, not leave the face blank or go by unnoticed.
    for (const QString& path : {missing, garbage}) {
        try {
            button.loadEnterImage(path);
            QFAIL("no error raised");
        } catch (const Error& e) {
            QVERIFY2(e.message().contains(QDir::toNativeSeparators(path)), qPrintable(e.message()));
        }
    }
    // A failed load leaves the old face in place: compared after both failures with the copy taken
    // before them.
    QCOMPARE(button.enterImage().toImage(), before);
}

void TestPlatformWidgets::guardShowsErrorAndSkipsTheRest() {
    MessageRecorder messages;
    QPushButton button;
    bool after = false;
    QObject::connect(&button, &QPushButton::clicked, guarded([&] {
        throwFileError(ENOENT, QStringLiteral("Test.txt"));
        after = true;
    }));
    button.click(); // would abort the test if the exception crossed Qt's frames
    QVERIFY(!after);
    QCOMPARE(messages.messages().size(), 1);
    QCOMPARE(messages.messages()[0].kind, MessageRecorder::Kind::Error);
    // The bare name is reported as an absolute path, made so from the current folder, and ENOENT
    // is worded as file not found.
    QCOMPARE(messages.messages()[0].text,
             errorText(ErrorKind::FileNotFound,
                       QDir::current().absoluteFilePath(QStringLiteral("Test.txt"))));
}

void TestPlatformWidgets::guardPassesSignalArguments() {
    MessageRecorder messages;
    QPushButton button;
    // A checkable button is off at first, so one click emits toggled with true, and seen can
    // become true just by that argument getting through the wrapper.
    button.setCheckable(true);
    bool seen = false;
    QObject::connect(&button, &QPushButton::toggled, guarded([&](bool on) { seen = on; }));
    button.click();
    QVERIFY(seen);
    QVERIFY(messages.messages().isEmpty());
}

void TestPlatformWidgets::recorderReplacesTheBoxes() {
    // Set first because showMessage takes no caption: the plain message below is expected to carry
    // this title. It stays set for the tests that follow.
    setApplicationTitle(QStringLiteral("Маком-МХ"));
    MessageRecorder messages;
    showSystemMessage(QStringLiteral("Результат"), QStringLiteral("Верно!"));
    showMessage(QStringLiteral("Выберете шлейф"));
    showError(QStringLiteral("File access denied"));
    const auto& m = messages.messages();
    QCOMPARE(m.size(), 3);
    QCOMPARE(m[0].kind, MessageRecorder::Kind::System);
    QCOMPARE(m[0].caption, QStringLiteral("Результат"));
    QCOMPARE(m[1].kind, MessageRecorder::Kind::Plain);
    QCOMPARE(m[1].caption, QStringLiteral("Маком-МХ"));
    QCOMPARE(m[2].kind, MessageRecorder::Kind::Error);
}

void TestPlatformWidgets::pageInUtf8AndWindows1251_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The Russian letters, guillemets and dash take one byte each in windows-1251 but two or three
    // in UTF-8, so a page read in the wrong encoding cannot give the same text.
    const QString body = QStringLiteral("<h1>Шлейф «E1» — проверка</h1>");
    QTest::newRow("utf-8 declared")
        << (QByteArray("<html><head><meta http-equiv=\"Content-Type\" "
                       "content=\"text/html; charset=utf-8\"></head><body>") +
            body.toUtf8() + "</body></html>");
    QTest::newRow("windows-1251 declared")
        << (QByteArray("<html><head><meta http-equiv=\"Content-Type\" "
                       "content=\"text/html; charset=windows-1251\"></head><body>") +
            toWindows1251(body) + "</body></html>");
    // Nothing declares the encoding here, so it must be found from the bytes. With the undeclared
    // UTF-8 row next to it, no one fixed default can pass both.
    QTest::newRow("windows-1251 undeclared")
        << (QByteArray("<html><body>") + toWindows1251(body) + "</body></html>");
    QTest::newRow("utf-8 undeclared")
        << (QByteArray("<html><body>") + body.toUtf8() + "</body></html>");
    QTest::newRow("html5 meta") << (QByteArray(
                                        "<html><head><meta charset=\"cp1251\"></head><body>") +
                                    toWindows1251(body) + "</body></html>");
}

void TestPlatformWidgets::pageInUtf8AndWindows1251() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    writeFile(path, bytes);
    PageView view;
    view.navigate(path);
    QVERIFY(!view.showsErrorPage());
    QCOMPARE(view.toPlainText().trimmed(), QStringLiteral("Шлейф «E1» — проверка"));
}

void TestPlatformWidgets::missingPageShowsOwnErrorPage() {
    MessageRecorder messages;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("html/metod.htm"));
    PageView view;
    view.navigate(path);
    QVERIFY(view.showsErrorPage());
    QVERIFY(view.toPlainText().contains(QStringLiteral("Страница не найдена")));
    QVERIFY(view.toPlainText().contains(QDir::toNativeSeparators(path)));
    QCOMPARE(view.currentPath(), path);
    QVERIFY(messages.messages().isEmpty());
    // A folder where the page should be is no page either.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("html/metod.htm")));
    view.navigate(path);
    QVERIFY(view.showsErrorPage());
}

// A page far larger than any real one is not laid out (that froze the window for seconds):
// the viewer says which file it is and how large, and goes on working.
void TestPlatformWidgets::hugePageShowsOwnErrorPage() {
    MessageRecorder messages;
    QTemporaryDir dir;
    const QString huge = dir.filePath(QStringLiteral("huge.htm"));
    {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray row = "<p>Строка страницы, которая повторяется очень много раз.</p>\n";
        file.write("<html><body>");
        // Whole rows are added until the file reaches 9 MiB (9437184 bytes), so the final size is
        // somewhat above it and is read from the disk below.
        while (file.size() < 9 * 1024 * 1024)
            file.write(row);
        file.write("</body></html>");
    }
    const qint64 size = QFileInfo(huge).size();
    writeFile(dir.filePath(QStringLiteral("small.htm")),
              "<html><body><a href=\"huge.htm\">huge</a> small page</body></html>");

    PageView view;
    view.navigate(huge);
    QVERIFY(view.showsErrorPage());
    const QString text = view.toPlainText();
    QVERIFY2(text.contains(QStringLiteral("Страница слишком велика")), qPrintable(text));
    QVERIFY(text.contains(QDir::toNativeSeparators(huge)));
    QString digits = text;
    // The size may be shown in groups, such as 9 437 300; without plain and non-breaking spaces it
    // is 9437300 and can be matched with the number.
    digits.remove(QLatin1Char(' ')).remove(QChar(0xa0));
    QVERIFY2(digits.contains(QString::number(size)), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("повторяется")));
    QCOMPARE(view.currentPath(), huge);

    // A normal page still shows; a link to the huge one gets the same error page.
    view.navigate(dir.filePath(QStringLiteral("small.htm")));
    QVERIFY(!view.showsErrorPage());
    QVERIFY(view.toPlainText().contains(QStringLiteral("small page")));
    // Emitting the signal stands for a click on the link. The relative address is resolved against
    // the page now shown, so small.htm must have loaded first.
    Q_EMIT view.anchorClicked(QUrl(QStringLiteral("huge.htm")));
    QVERIFY(view.showsErrorPage());
    QVERIFY(view.toPlainText().contains(QStringLiteral("Страница слишком велика")));
    QVERIFY(messages.messages().isEmpty());
}

void TestPlatformWidgets::followsLocalLinksOnly() {
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("a.htm")),
              "<html><body><a href=\"b.htm\">B</a> <a href=\"http://example.org/\">web</a>"
              "</body></html>");
    writeFile(dir.filePath(QStringLiteral("b.htm")), "<html><body>page B</body></html>");
    PageView view;
    view.navigate(dir.filePath(QStringLiteral("a.htm")));
    Q_EMIT view.anchorClicked(QUrl(QStringLiteral("b.htm")));
    QCOMPARE(view.toPlainText().trimmed(), QStringLiteral("page B"));
    QCOMPARE(QFileInfo(view.currentPath()).fileName(), QStringLiteral("b.htm"));

    view.navigate(dir.filePath(QStringLiteral("a.htm")));
    const QString before = view.toPlainText();
    Q_EMIT view.anchorClicked(QUrl(QStringLiteral("http://example.org/")));
    QCOMPARE(view.toPlainText(), before);
    QVERIFY(view.loadResource(QTextDocument::ImageResource,
                              QUrl(QStringLiteral("http://example.org/a.png")))
                .isNull());
}

void TestPlatformWidgets::pageShowsItsPictures() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Рисунки")));
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // JPEG does not keep colours exactly, so the checks below go by the size of the picture and
    // not by its pixels.
    QVERIFY(picture.save(dir.filePath(QStringLiteral("Рисунки/S1.jpg")), "JPG"));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("html")));
    // Written on a case-blind system: the folder's case differs.
    writeFile(dir.filePath(QStringLiteral("html/p.htm")),
              QStringLiteral("<html><body><img src=\"../рисунки/S1.jpg\"></body></html>").toUtf8());
    PageView view;
    view.resize(300, 200);
    view.navigate(dir.filePath(QStringLiteral("html/p.htm")));
    const QUrl url = view.source().resolved(QUrl(QStringLiteral("../рисунки/S1.jpg")));
    // The address is resolved and loaded the way the document would ask for it. The answer holds
    // the encoded bytes of the file, not a decoded image, so they are decoded here to get the
    // size.
    const QVariant image = view.loadResource(QTextDocument::ImageResource, url);
    QVERIFY(!image.isNull());
    QImage loaded;
    QVERIFY(loaded.loadFromData(image.toByteArray()));
    QCOMPARE(loaded.size(), QSize(30, 20));
}

void TestPlatformWidgets::requestedPageLoadsWhenWanted() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("metod.htm"));
    writeFile(path, "<html><body>Указания</body></html>");

    // Shown: loads at once.
    PageView shown;
    shown.navigateLater(path);
    QCOMPARE(shown.currentPath(), path);
    // The request counts as a navigation and sets the path at once, though the text is still
    // empty. The later load must not count again, as the idle case checks.
    QCOMPARE(shown.navigationCount(), 1);
    QVERIFY(shown.toPlainText().isEmpty());
    shown.show();
    // No wait stands between show and this check, so the load must be complete when show returns.
    QCOMPARE(shown.toPlainText(), QStringLiteral("Указания"));

    // Left alone: loads once the program is idle, and only once.
    PageView idle;
    idle.navigateLater(path);
    QTRY_COMPARE_WITH_TIMEOUT(idle.toPlainText(), QStringLiteral("Указания"), 3000);
    QCOMPARE(idle.navigationCount(), 1);

    // Asked about: loads first; a missing page gives the error page.
    PageView asked;
    asked.navigateLater(dir.filePath(QStringLiteral("none.htm")));
    // showsErrorPage is asked before the event loop has been given a turn, so it has to carry out
    // the waiting load itself to answer truly.
    QVERIFY(asked.showsErrorPage());
    QVERIFY(asked.toPlainText().contains(QStringLiteral("none.htm")));
}

void TestPlatformWidgets::glowLabelKeepsText() {
    GlowLabel label(QStringLiteral("1. Установите шлейф"));
    QCOMPARE(label.text(), QStringLiteral("1. Установите шлейф"));
    QVERIFY(label.graphicsEffect() != nullptr);
}

void TestPlatformWidgets::fitTextTakesTheLargestSizeThatFits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("designed");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("wrap");
    const QString title = QStringLiteral("Лабораторно - практическое занятие      "
                                         "\"Изучение гибкого мультиплексора\"");
    QTest::newRow("fits as designed")
        << QStringLiteral("2026 год") << 13 << QSize(473, 24) << false;
    QTest::newRow("one line, too wide")
        << QStringLiteral("Учебная лаборатория многоканальной связи") << 24 << QSize(300, 40)
        << false;
    QTest::newRow("wrapped title") << title << 32 << QSize(609, 105) << true;
    // The same title and designed size as the row before, with under half the height, so the
    // height alone makes the difference between the two.
    QTest::newRow("wrapped, low box") << title << 32 << QSize(609, 50) << true;
    QTest::newRow("narrow and tall") << title << 40 << QSize(120, 400) << true;
    // A title of this length does not fit in 40 by 10, so the search runs down to its floor of 8
    // pixels and stops there without fitting.
    QTest::newRow("no room: the smallest size") << title << 20 << QSize(40, 10) << true;
}

// The size fitted is the one that stepping down from the designed size a pixel at a time
// finds first, however few sizes the fitting itself measures; a label like one fitted before
// takes the same size.
void TestPlatformWidgets::fitTextTakesTheLargestSizeThatFits() {
    QFETCH(QString, text);
    QFETCH(int, designed);
    QFETCH(QSize, box);
    QFETCH(bool, wrap);
    const auto make = [&] {
        auto* label = new QLabel(text);
        QFont font = label->font();
        font.setBold(true);
        font.setPixelSize(designed);
        label->setFont(font);
        label->setWordWrap(wrap);
        label->setAlignment(Qt::AlignCenter);
        label->resize(box);
        return std::unique_ptr<QLabel>(label);
    };
    const auto label = make();
    const int flags = Qt::AlignCenter | (wrap ? Qt::TextWordWrap : 0);
    const auto fits = [&](int pixels) {
        QFont font = label->font();
        font.setPixelSize(pixels);
        const QRect need = QFontMetrics(font).boundingRect(label->contentsRect(), flags, text);
        return need.width() <= box.width() && need.height() <= box.height();
    };
    int expected = designed;
    // The plain search that fitText must agree with. It stops at 8 without testing it: with 20
    // designed and no size fitting, it walks from 20 to 8.
    while (expected > 8 && !fits(expected))
        --expected;

    platform::fitText(label.get());
    QCOMPARE(label->font().pixelSize(), expected);
    QVERIFY(label->font().bold());
    const auto again = make();
    platform::fitText(again.get());
    QCOMPARE(again->font().pixelSize(), expected);
}

void TestPlatformWidgets::storedPictureReadsRawPixels_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size"); // empty: not a picture
    // Two by one: red, then blue.
    const QByteArray pixels("\xff\x00\x00\x00\x00\xff", 6);
    // The length of 6 is given above because the data has zero bytes, at which a plain string
    // would end. The header reads width 2, height 1, largest value 255, and 2 * 1 * 3 = 6 bytes
    // must follow.
    QTest::newRow("plain header") << QByteArray("P6\n2 1\n255\n") + pixels << QSize(2, 1);
    // Comments and runs of blanks may part the header's fields, but just one blank follows 255;
    // the next byte is already a pixel.
    QTest::newRow("comment and blanks")
        << QByteArray("P6 # made by hand\n 2\t1\r\n255 ") + pixels << QSize(2, 1);
    QTest::newRow("a pixel short") << QByteArray("P6\n2 1\n255\n") + pixels.left(3) << QSize();
    // A largest value above 255 means two bytes to a channel, so the pixels are doubled to the
    // right length of 12. The refusal then rests on the depth and not on missing data.
    QTest::newRow("sixteen-bit channels")
        << QByteArray("P6\n2 1\n65535\n") + pixels + pixels << QSize();
    QTest::newRow("text pixels") << QByteArray("P3\n2 1\n255\n255 0 0 0 0 255\n") << QSize();
    QTest::newRow("no width") << QByteArray("P6\n\n") << QSize();
}

void TestPlatformWidgets::storedPictureReadsRawPixels() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    // The image looks into this buffer, so bytes must outlive it; here both last to the end of the
    // test.
    const QImage image = platform::StoredPicture::fromPpm(
        reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
    QCOMPARE(image.isNull(), size.isEmpty());
    if (!size.isEmpty()) {
        QCOMPARE(image.size(), size);
        QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(1, 0), qRgb(0, 0, 255));
        // Read where the bytes lie, not copied.
        QVERIFY(image.constBits() >= reinterpret_cast<const uchar*>(bytes.constData()));
        QVERIFY(image.constBits() <
                reinterpret_cast<const uchar*>(bytes.constData()) + bytes.size());
    }
}

void TestPlatformWidgets::storedPictureStretchesToItsBounds() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("left-right.ppm"));
    writeFile(path, QByteArray("P6\n2 1\n255\n") + QByteArray("\xff\x00\x00\x00\x00\xff", 6));
    platform::StoredPicture picture(path);
    QCOMPARE(picture.image().size(), QSize(2, 1));
    // At 40 wide each of the two pixels fills about 20 columns. The samples at 1 and 38 keep away
    // from the middle, where smooth scaling could mix red and blue.
    picture.resize(40, 10);
    const QImage shown = picture.grab().toImage();
    QCOMPARE(shown.size(), QSize(40, 10));
    QCOMPARE(QColor(shown.pixel(1, 5)), QColor(Qt::red));
    QCOMPARE(QColor(shown.pixel(38, 5)), QColor(Qt::blue));

    // A source that is not there leaves it empty, drawn in its background.
    platform::StoredPicture missing(dir.filePath(QStringLiteral("none.ppm")));
    QVERIFY(missing.image().isNull());
    missing.resize(10, 10);
    QCOMPARE(QColor(missing.grab().toImage().pixel(5, 5)), missing.palette().window().color());
}

void TestPlatformWidgets::storedPngReadsPngAlone() {
    QTemporaryDir dir;
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 0, 255));
    const QString png = dir.filePath(QStringLiteral("two.png"));
    QVERIFY(image.save(png, "PNG"));
    // Images of different formats do not compare equal, and reading a PNG may give another format
    // than was saved, so it is converted first.
    QCOMPARE(storedPng(png).toImage().convertToFormat(QImage::Format_RGB32), image);

    // No guessing from the contents, which would ask every picture plug-in first.
    const QString bmp = dir.filePath(QStringLiteral("bmp.png"));
    // A real picture under a .png name but in BMP form: it must be refused even though another
    // reader could make sense of it.
    QVERIFY(image.save(bmp, "BMP"));
    QVERIFY(storedPng(bmp).isNull());
    QVERIFY(storedPng(dir.filePath(QStringLiteral("none.png"))).isNull());
}

QTEST_MAIN(TestPlatformWidgets)
#include "tst_platform_widgets.moc"
