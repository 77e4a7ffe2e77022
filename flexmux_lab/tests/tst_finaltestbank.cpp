/*
 * Checks the question bank of the final test as plain data, through its two entry points: entry(),
 * which hands out a question with its answers, and isRight(), which judges a caption. Some slots
 * walk the numbers from 1 to EntryCount and hold every entry to the same rule, while others pin
 * single entries to literal texts. The tables of tokens and captions sit in slots ending in _data,
 * and Qt Test runs the slot of the same name once for each row. No state is shared between the
 * slots, so each can run alone and in any order.
 */
#include "finaltest/finaltestbank.h"
#include "platform/testing/words.h"
#include "platform/text.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using platform::testing::lettersAreOfScript;
using platform::testing::scriptFaults;

namespace {

// Every text of entry `number`: the question, then the three answers.
QStringList textsOf(int number) {
    // Callers join these four texts with a line feed before searching them. No text may hold a
    // line feed itself, so a token cannot match across the end of one text and the start of the
    // next.
    const BankEntry& e = FinalTestBank::entry(number);
    return {e.question, e.answers[0], e.answers[1], e.answers[2]};
}

} // namespace

class TestFinalTestBank : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsOneWindows1251Line() {
        for (int n = 1; n <= FinalTestBank::EntryCount; ++n) {
            for (const QString& text : textsOf(n)) {
                // A failed QVERIFY2 leaves the slot at once, so only the first bad text is
                // reported. This message gives the entry number, because an empty text would print
                // nothing.
                QVERIFY2(!text.isEmpty(), qPrintable(QString::number(n)));
                QVERIFY2(platform::fitsWindows1251(text), qPrintable(text));
                QVERIFY2(!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')),
                         qPrintable(text));
                // Only blanks at the ends are refused here. Doubled blanks inside a text pass, and
                // irregularities() expects them in entries 14, 15 and 30.
                QVERIFY2(text == text.trimmed(), qPrintable(text));
            }
        }
    }

    // A Latin look-alike in a Russian word, or a Cyrillic letter in a technical name,
    // looks right on screen and never matches: only these words may be Latin, and no
    // word mixes the two alphabets.
    void latinOnlyInTechnicalNames() {
        // RS and RJ stand here without their numbers, although the bank writes RS-232 and RJ-45. A
        // new Latin name in the bank needs its word added to this set.
        const QSet<QString> latinWords{QStringLiteral("HDB3"), QStringLiteral("AMI"),
                                       QStringLiteral("LAN"),  QStringLiteral("Q3"),
                                       QStringLiteral("RJ"),   QStringLiteral("RS")};
        for (int n = 1; n <= FinalTestBank::EntryCount; ++n) {
            for (const QString& text : textsOf(n)) {
                const QStringList faults = scriptFaults(text, latinWords);
                QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("entry %1: %2")
                                                          .arg(n)
                                                          .arg(faults.join(QStringLiteral(", ")))));
            }
        }
    }

    void technicalNamesAreLatin_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("token");
        QTest::newRow("HDB3") << 4 << QStringLiteral("HDB3");
        QTest::newRow("AMI") << 4 << QStringLiteral("AMI");
        // The quote marks belong to the token, so the name has to stand quoted in the bank as
        // well.
        QTest::newRow("Q3") << 5 << QStringLiteral("\"Q3\"");
        QTest::newRow("RS-232") << 5 << QStringLiteral("\"RS-232\"");
        QTest::newRow("RJ-45") << 5 << QStringLiteral("\"RJ-45\"");
        // The Cyrillic word before LAN is part of the token, which ties the check to that phrase.
        // The entry number in the row name keeps the four LAN rows apart in the test output.
        QTest::newRow("LAN 6") << 6 << QStringLiteral("блок LAN");
        QTest::newRow("LAN 7") << 7 << QStringLiteral("блок LAN");
        QTest::newRow("LAN 8") << 8 << QStringLiteral("8АК-LAN");
        QTest::newRow("LAN 15") << 15 << QStringLiteral("платы LAN");
    }

    void technicalNamesAreLatin() {
        QFETCH(int, entry);
        QFETCH(QString, token);
        QVERIFY(textsOf(entry).join(QLatin1Char('\n')).contains(token));
    }

    void russianNamesAreCyrillic_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("token");
        QTest::newRow("Маком-МХ") << 1 << QStringLiteral("\"Маком-МХ\"");
        // The word before the name matters: "потокам Е1" is not found in "потокам 1Е1", so entries
        // 2 and 3 cannot pass with each other's name.
        QTest::newRow("Е1") << 2 << QStringLiteral("потокам Е1");
        QTest::newRow("1Е1") << 3 << QStringLiteral("потокам 1Е1");
        QTest::newRow("4Е1, 1Е1") << 10 << QStringLiteral("4Е1, 1Е1");
        QTest::newRow("4Е1") << 27 << QStringLiteral("4Е1");
        QTest::newRow("4С64") << 26 << QStringLiteral("4С64");
        QTest::newRow("4 ТЕМ") << 40 << QStringLiteral("блок 4 ТЕМ?");
    }

    void russianNamesAreCyrillic() {
        QFETCH(int, entry);
        QFETCH(QString, token);
        // Guards the table itself. If a Latin E were typed both here and in the bank, the search
        // below would succeed and hide the mistake.
        QVERIFY2(lettersAreOfScript(token, QChar::Script_Cyrillic),
                 "the expected token itself holds a Latin letter");
        QVERIFY(textsOf(entry).join(QLatin1Char('\n')).contains(token));
    }

    void rightAnswerIsExactlyOneOfThreeDifferentAnswers() {
        for (int n = 1; n <= FinalTestBank::EntryCount; ++n) {
            const BankEntry& e = FinalTestBank::entry(n);
            // Equal answers collapse in a set, so a size of 3 means that no two of the three are
            // the same.
            const QSet<QString> distinct(e.answers.begin(), e.answers.end());
            QVERIFY2(distinct.size() == 3, qPrintable(QString::number(n)));
            // The right answer is kept as text and not as a position, so it must equal one of the
            // answers to the letter.
            QVERIFY2(std::count(e.answers.begin(), e.answers.end(), e.rightAnswer) == 1,
                     qPrintable(QString::number(n)));
        }
    }

    void rightAnswerNumbers() {
        QString numbers;
        for (int n = 1; n <= FinalTestBank::EntryCount; ++n) {
            const BankEntry& e = FinalTestBank::entry(n);
            const auto it = std::find(e.answers.begin(), e.answers.end(), e.rightAnswer);
            // Turns the position into a number from 1. In entry 4 the first answer is right, which
            // gives 0 + 1 and the fourth digit "1". A right answer found nowhere would give 4, a
            // digit the expected string does not contain.
            numbers += QString::number(it - e.answers.begin() + 1);
        }
        //                 1234567890123456789012345678901234567890
        QCOMPARE(numbers, QStringLiteral("2221223121222222222111123231212113212311"));
    }

    // The students' texts keep their slips; a tidied copy would be a different text.
    void irregularities() {
        const QString q2 = FinalTestBank::entry(2).question;
        QVERIFY(q2.endsWith(QStringLiteral("\"Локальный шлейф\"")));

        // The sets collect entry numbers, and the comparisons below want exact equality. The test
        // therefore fails both when a listed slip disappears and when a new one turns up in
        // another entry.
        QSet<int> doubleBlanks;
        QSet<int> oddQuotes;
        for (int n = 1; n <= FinalTestBank::EntryCount; ++n) {
            for (const QString& text : textsOf(n)) {
                if (text.contains(QStringLiteral("  ")))
                    doubleBlanks.insert(n);
                // Quotes are counted in each text by itself, since two odd counts within one entry
                // would add up to an even one.
                if (text.count(QLatin1Char('"')) % 2 != 0)
                    oddQuotes.insert(n);
            }
        }
        QCOMPARE(doubleBlanks, (QSet<int>{14, 15, 30}));
        QCOMPARE(oddQuotes, (QSet<int>{23, 24}));
        for (int n : {14, 15})
            QVERIFY(FinalTestBank::entry(n).question.contains(
                QStringLiteral("\"Маком-МХ\"  диагностировать")));
        QVERIFY(FinalTestBank::entry(30).question.contains(QStringLiteral("для  установки")));
        QVERIFY(FinalTestBank::entry(23).question.contains(
            QStringLiteral("\"Вынос абонентской емкости\" \" в")));
        QVERIFY(FinalTestBank::entry(24).question.startsWith(
            QStringLiteral("Транзит каналов АТС \" в")));

        // These two pin missing or uneven blanks in answers, which the searches above do not
        // notice.
        QCOMPARE(FinalTestBank::entry(6).answers[2], QStringLiteral("блок4СЛУ"));
        QCOMPARE(FinalTestBank::entry(7).answers[2], QStringLiteral("блок 4АК, 8 АК"));
    }

    void isRight_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("right");
        // The same caption is tried against entries where it is right and where it is wrong, so
        // isRight() has to look at the entry and not just at the caption.
        for (int n : {2, 9, 13, 14})
            QTest::addRow("да in %d", n) << n << QStringLiteral("да") << true;
        QTest::newRow("да in 15") << 15 << QStringLiteral("да") << false;
        QTest::newRow("нет in 15") << 15 << QStringLiteral("нет") << true;
        for (int n : {31, 33, 35, 36, 37, 38, 39, 40})
            QTest::addRow("4 in %d", n) << n << QStringLiteral("4") << true;
        for (int n : {32, 34})
            QTest::addRow("4 in %d", n) << n << QStringLiteral("4") << false;
        for (int n : {11, 12})
            QTest::addRow("4Е1 in %d", n) << n << QStringLiteral("4Е1") << false;
        QTest::newRow("4Е1 in 27") << 27 << QStringLiteral("4Е1") << true;
        // Looks the same as the row above but has a Latin E, so it must not match.
        QTest::newRow("Latin E") << 27 << QStringLiteral("4E1") << false;
        // This row and the next two hold isRight() to the whole text: no folding of case, no
        // trimming and no partial match.
        QTest::newRow("case") << 2 << QStringLiteral("Да") << false;
        QTest::newRow("trailing blank") << 2 << QStringLiteral("да ") << false;
        QTest::newRow("part of the text") << 20 << QStringLiteral("в правой") << false;
        QTest::newRow("quotes kept") << 28 << QStringLiteral("4Е1 - \"информация\"") << true;
        QTest::newRow("empty caption") << 1 << QString() << false;
        // A number past the end must give a plain false.
        QTest::newRow("no entry 41") << 41 << QStringLiteral("4") << false;
    }

    void isRight() {
        QFETCH(int, entry);
        QFETCH(QString, caption);
        QFETCH(bool, right);
        QCOMPARE(FinalTestBank::isRight(entry, caption), right);
    }

    void nothingSelectedIsNeverRight() {
        // An absent choice is passed as std::nullopt, a case apart from the empty caption tested
        // in isRight_data().
        for (int n = 1; n <= FinalTestBank::EntryCount; ++n)
            QVERIFY(!FinalTestBank::isRight(n, std::nullopt));
    }

    void onlyNumbersOneToFortyHoldEntries() {
        // Numbers just outside the range give an entry with an empty question, so a caller can ask
        // without checking first. Entry 40 is compared in full to show that the last number is not
        // cut off.
        QVERIFY(FinalTestBank::entry(0).question.isEmpty());
        QVERIFY(FinalTestBank::entry(41).question.isEmpty());
        QCOMPARE(FinalTestBank::entry(40).question,
                 QStringLiteral("Сколько портов имеет блок 4 ТЕМ?"));
    }
};

// Runs with a QCoreApplication only, so code that needs widgets or a display cannot be tested
// here.
QTEST_GUILESS_MAIN(TestFinalTestBank)
#include "tst_finaltestbank.moc"
