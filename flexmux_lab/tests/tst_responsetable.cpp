/*
 * Compares the response table with lists of readings written out by hand, once through the whole
 * range of k and once through random draws. Readings are compared as the text that `meterText`
 * makes of them, so a row passes when rounding, unit and spelling agree as well as the value. The
 * lists use a decimal point, so that comparison needs a default locale that writes one. The locale
 * test switches the default to Russian and puts it back before it checks anything.
 */
#include "bench/responsetable.h"
#include "platform/random.h"

#include <QLocale>
#include <QSet>
#include <QTest>

namespace {

// The unit is added here, so "3.7 ; 3.8" gives the set {"3.7 Дб", "3.8 Дб"}. The separator
// includes its spaces; without them they would stay in the readings.
QSet<QString> split(const char* readings) {
    QSet<QString> set;
    for (const QString& r : QString::fromUtf8(readings).split(QStringLiteral(" ; ")))
        set << r + QStringLiteral(" Дб");
    return set;
}

} // namespace

class TestResponseTable : public QObject {
    Q_OBJECT

private slots:
    // Each row, with the readings that can occur as the course's table writes them.
    void readingsOfEveryRow_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QSet<QString>>("readings");
        const char* rows[][2] = {
            {"50 Гц", "-33.8 ; -33.7 ; -33.6 ; -33.5 ; -33.4 ; -33.3 ; -33.2"},
            {"100 Гц", "-14 ; -13.9 ; -13.8 ; -13.7 ; -13.6 ; -13.5 ; -13.4"},
            {"200 Гц", "1.9 ; 2 ; 2.1 ; 2.2 ; 2.3 ; 2.4 ; 2.5"},
            {"300 Гц", "3.7 ; 3.8 ; 3.9"},
            {"1000 Гц", "3.7 ; 3.8 ; 3.9"},
            {"1500 Гц", "3.7 ; 3.8 ; 3.9"},
            {"2000 Гц", "3.7 ; 3.8 ; 3.9"},
            {"2500 Гц", "3.7 ; 3.8 ; 3.9"},
            {"3000 Гц", "3.7 ; 3.8 ; 3.9"},
            {"3200 Гц", "3.7 ; 3.8 ; 3.9"},
            {"3400 Гц", "2.8 ; 2.9 ; 3"},
            {"3500 Гц", "2.2 ; 2.3 ; 2.4 ; 2.5 ; 2.6 ; 2.7 ; 2.8"},
            {"3600 Гц", "-2.3 ; -2.2 ; -2.1 ; -2 ; -1.9 ; -1.8 ; -1.7"},
            {"3700 Гц", "-8.8 ; -8.7 ; -8.6 ; -8.5 ; -8.4 ; -8.3 ; -8.2"},
            {"3800 Гц", "-13.5 ; -13.4 ; -13.3 ; -13.2 ; -13.1 ; -13 ; -12.9"},
            {"4000 Гц", "-28 ; -27.9 ; -27.8 ; -27.7 ; -27.6 ; -27.5 ; -27.4"},
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << split(row[1]);
    }

    // Every k gives one of the row's readings, and many draws give each of them.
    void readingsOfEveryRow() {
        QFETCH(QString, item);
        QFETCH(QSet<QString>, readings);
        const ResponseRow* row = ResponseTable::find(item);
        // An unknown item gives a null row; stopping here keeps the loop below from following it.
        QVERIFY(row);
        QSet<QString> byK;
        // kMax is itself a valid k, hence `<=`.
        for (int k = 0; k <= row->kMax; ++k)
            byK << ResponseTable::meterText(row->reading(k));
        QCOMPARE(byK, readings);

        // The draws start from a fixed seed, so that a failure can be repeated.
        platform::Random::seed(20240901);
        QSet<QString> drawn;
        for (int i = 0; i < 500; ++i) {
            const QString text = ResponseTable::meterText(ResponseTable::draw(*row));
            QVERIFY2(readings.contains(text), qPrintable(text));
            drawn << text;
        }
        QCOMPARE(drawn, readings);
    }

    void itemsInTheirOrder() {
        const QStringList items = ResponseTable::items();
        QCOMPARE(items.size(), 16);
        QCOMPARE(items.first(), QStringLiteral("50 Гц"));
        QCOMPARE(items.last(), QStringLiteral("4000 Гц"));
        // The leading numbers are compared as integers, because as text "1000" would come before
        // "50".
        for (int i = 1; i < items.size(); ++i)
            QVERIFY(items[i - 1].section(u' ', 0, 0).toInt() <
                    items[i].section(u' ', 0, 0).toInt());
        QCOMPARE(ResponseTable::find(QStringLiteral("1000 Гц"))->nominal, 3.8);
        QVERIFY(!ResponseTable::find(QStringLiteral("1000")));
        QVERIFY(!ResponseTable::find(QStringLiteral("Частота")));
    }

    // The meter writes the user's decimal separator.
    void meterTextInTheUsersLocale() {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        const QString comma = ResponseTable::meterText(ResponseTable::rows()[0].reading(0));
        const QString whole = ResponseTable::meterText(ResponseTable::rows()[10].reading(2));
        // A failing QCOMPARE returns at once, so the former locale goes back before the checks;
        // otherwise later tests would run with a decimal comma.
        QLocale::setDefault(before);
        QCOMPARE(comma, QStringLiteral("-33,8 Дб"));
        // Row 10 is "3400 Гц", whose third reading is a whole number: it is written without ",0".
        QCOMPARE(whole, QStringLiteral("3 Дб"));
    }
};

QTEST_GUILESS_MAIN(TestResponseTable)
#include "tst_responsetable.moc"
