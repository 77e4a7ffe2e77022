/*
 * Checks the fixed question texts, choices and answer keys that an AdmissionBank loads for a
 * variant. The small helpers load a fresh bank per call, so the tests share no state and can run
 * in any order. Some tests sweep all variants for rules that hold everywhere: encoding, alphabet,
 * table sizes, key format. Others pin single texts and keys through data tables, which count
 * variants, questions and choices from 1, while the bank's readers count questions and choices
 * from 0. The rest cover reloading and indexes out of range.
 */
#include "admission/admissionbank.h"
#include "platform/testing/words.h"
#include "platform/text.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using platform::testing::scriptFaults;

namespace {

AdmissionBank loaded(int variant) {
    AdmissionBank bank;
    bank.loadVariant(variant);
    return bank;
}

// Every question and answer text of one variant.
QStringList textsOf(int variant) {
    // Questions come first, then the answers in one flat list, so a sweep over the result sees 10
    // + 40 = 50 texts per variant.
    const AdmissionBank bank = loaded(variant);
    return bank.questions() + bank.answers();
}

// Question `question` (1 to 10) of a variant, or its choice `choice` (1 to 4; 0 for the
// question text).
QString textAt(int variant, int question, int choice) {
    // The tables count from 1 and the bank from 0: textAt(2, 6, 1) reads choice(5, 0). Choice 0 is
    // free to mean the question text because no real choice has that number.
    const AdmissionBank bank = loaded(variant);
    return choice == 0 ? bank.question(question - 1) : bank.choice(question - 1, choice - 1);
}

} // namespace

class TestAdmissionBank : public QObject {
    Q_OBJECT

private slots:
    void everyTextFitsWindows1251AndTheLimit() {
        qsizetype longest = 0;
        for (int v = 1; v <= AdmissionBank::VariantCount; ++v) {
            for (const QString& text : textsOf(v)) {
                // Only blanks at the ends are refused. Doubled blanks inside a text pass, and one
                // text is expected to have them (see irregularSpellings_data).
                QVERIFY2(!text.isEmpty() && text == text.trimmed(), qPrintable(text));
                QVERIFY2(platform::fitsWindows1251(text), qPrintable(text));
                longest = std::max(longest, text.size());
            }
        }
        // The longest text is pinned exactly, not just bounded, so shortening it fails here as
        // well as adding a longer one. The cast gives both sides the same type, which QCOMPARE
        // needs.
        QCOMPARE(longest, qsizetype(217));
    }

    // A Latin look-alike in a Russian word, or a Cyrillic letter in an abbreviation, looks
    // right on screen and is still a different text: only these words may be Latin, and
    // no word mixes the two alphabets.
    void latinOnlyInAbbreviations() {
        // The set lists parts of words: it has VC but no VC-3, so that text passes only when the
        // hyphen splits it. A new Latin abbreviation in the bank needs its entry here.
        const QSet<QString> latinWords{
            QStringLiteral("VC"),    QStringLiteral("STM"),   QStringLiteral("TU"),
            QStringLiteral("n"),     QStringLiteral("TUG"),   QStringLiteral("SDH"),
            QStringLiteral("AU"),    QStringLiteral("RS"),    QStringLiteral("E1"),
            QStringLiteral("E2"),    QStringLiteral("E3"),    QStringLiteral("E4"),
            QStringLiteral("S1"),    QStringLiteral("V5"),    QStringLiteral("C1"),
            QStringLiteral("K4"),    QStringLiteral("AIF"),   QStringLiteral("LOF"),
            QStringLiteral("BER"),   QStringLiteral("LOS"),   QStringLiteral("1641SM"),
            QStringLiteral("270x9"), QStringLiteral("261x9"), QStringLiteral("270x8"),
            QStringLiteral("261x8")};
        for (int v = 1; v <= AdmissionBank::VariantCount; ++v) {
            for (const QString& text : textsOf(v)) {
                // All faults of one text are joined into one message, but the first faulty text
                // ends the test, so later texts may hold more.
                const QStringList faults = scriptFaults(text, latinWords);
                QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("variant %1: %2")
                                                          .arg(v)
                                                          .arg(faults.join(QStringLiteral(", ")))));
            }
        }
    }

    // Abbreviations that could be typed wholly in Cyrillic look-alikes without mixing.
    void abbreviationsAreLatin_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("choice"); // 0 for the question text
        QTest::addColumn<QString>("text");
        QTest::newRow("VC-3") << 1 << 1 << 4 << QStringLiteral("VC-3");
        QTest::newRow("STM-1") << 1 << 2 << 0
                               << QStringLiteral("Какова иерархическая скорость STM-1?");
        QTest::newRow("TU-n") << 1 << 3 << 0 << QStringLiteral("TU-n");
        QTest::newRow("S1") << 1 << 5 << 1 << QStringLiteral("S1");
        QTest::newRow("C1") << 1 << 5 << 3 << QStringLiteral("C1");
        QTest::newRow("K4") << 1 << 5 << 4 << QStringLiteral("K4");
        QTest::newRow("1641SM") << 1 << 6 << 0 << QStringLiteral("1641SM?");
        QTest::newRow("SDH") << 1 << 9 << 3 << QStringLiteral("SDH");
        QTest::newRow("270x9") << 2 << 1 << 1 << QStringLiteral("270x9");
        QTest::newRow("261x8") << 2 << 1 << 4 << QStringLiteral("261x8");
        QTest::newRow("TU-12") << 2 << 3 << 0 << QStringLiteral("TU-12");
        QTest::newRow("RS-232") << 2 << 5 << 3 << QStringLiteral("RS-232");
        QTest::newRow("VC-4, AU-4") << 2 << 6 << 1 << QStringLiteral("VC-4 выше частоты AU-4");
        QTest::newRow("E1") << 2 << 8 << 1 << QStringLiteral("E1");
        QTest::newRow("E2") << 2 << 8 << 2 << QStringLiteral("E2");
        QTest::newRow("E3") << 2 << 8 << 3 << QStringLiteral("E3");
        QTest::newRow("E4") << 2 << 8 << 4 << QStringLiteral("E4");
        QTest::newRow("AIF") << 2 << 9 << 1 << QStringLiteral("AIF");
        QTest::newRow("BER") << 2 << 9 << 3 << QStringLiteral("BER");
    }

    void abbreviationsAreLatin() {
        QFETCH(int, variant);
        QFETCH(int, question);
        QFETCH(int, choice);
        QFETCH(QString, text);
        // The comparison goes by character code: a Cyrillic letter that looks the same as the
        // Latin one in the expected text makes contains() fail. The whole text is printed on
        // failure, since the table names just a part of it.
        const QString actual = textAt(variant, question, choice);
        QVERIFY2(actual.contains(text), qPrintable(actual));
    }

    // A key is four characters, one per choice, with a single 1 at the right choice. The format is
    // checked first, because the summary below reads nothing but the position of the 1.
    void keySummary() {
        for (int v = 1; v <= AdmissionBank::VariantCount; ++v) {
            const AdmissionBank bank = loaded(v);
            QCOMPARE(bank.keys().size(), AdmissionBank::QuestionCount);
            for (const QString& key : bank.keys()) {
                // The three conditions work together: one 1 and three 0 fill all four places, so
                // no other character can hide in the key.
                QVERIFY2(key.size() == 4 && key.count(QLatin1Char('1')) == 1 &&
                             key.count(QLatin1Char('0')) == 3,
                         qPrintable(key));
            }
        }
        // Packs a variant's keys into one digit per question, the place of the 1 counted from 1:
        // key "0010" has it at index 2 and gives 3. A key without a 1 would give 0, since indexOf
        // returns -1.
        auto summary = [](int variant) {
            const AdmissionBank bank = loaded(variant);
            QString s;
            for (int k = 0; k < AdmissionBank::QuestionCount; ++k)
                s += QString::number(bank.key(k).indexOf(QLatin1Char('1')) + 1);
            return s;
        };
        // Read by question: the fourth digit is 3, so question 4 of variant 1 has key "0010", the
        // same key that sharedChoicesKeepTheirOwnKeys_data expects for it.
        QCOMPARE(summary(1), QStringLiteral("4243121233"));
        QCOMPARE(summary(2), QStringLiteral("1212321241"));
    }

    void tablesHoldTenQuestionsOfFourChoices() {
        for (int v = 1; v <= AdmissionBank::VariantCount; ++v) {
            const AdmissionBank bank = loaded(v);
            QCOMPARE(bank.questions().size(), AdmissionBank::QuestionCount);
            QCOMPARE(bank.answers().size(),
                     AdmissionBank::QuestionCount * AdmissionBank::ChoiceCount);
            for (int k = 0; k < AdmissionBank::QuestionCount; ++k) {
                QStringList choices;
                for (int j = 0; j < AdmissionBank::ChoiceCount; ++j) {
                    // The flat answer list holds the choices question by question, so choice j of
                    // question k is at 4 * k + j; for k = 2 and j = 3 that is item 11.
                    QCOMPARE(bank.choice(k, j), bank.answers().at(4 * k + j));
                    choices.append(bank.choice(k, j));
                }
                // The size stays at four only if no two choices of the question are equal;
                // otherwise two answers would read the same and just one would count as right.
                choices.removeDuplicates();
                QCOMPARE(choices.size(), AdmissionBank::ChoiceCount);
            }
        }
    }

    // Loading must replace the old tables, not add to them. A bank loaded twice is compared with a
    // fresh one, for a change of variant and for the same variant again.
    void loadingOverwritesEverything() {
        AdmissionBank bank;
        bank.loadVariant(1);
        bank.loadVariant(2);
        const AdmissionBank fresh = loaded(2);
        QCOMPARE(bank.questions(), fresh.questions());
        QCOMPARE(bank.answers(), fresh.answers());
        QCOMPARE(bank.keys(), fresh.keys());

        bank.loadVariant(1);
        bank.loadVariant(1);
        const AdmissionBank one = loaded(1);
        QCOMPARE(bank.questions(), one.questions());
        QCOMPARE(bank.answers(), one.answers());
        QCOMPARE(bank.keys(), one.keys());
        // Shows that the two variants differ, without which the comparisons above would also hold
        // for a load that did nothing the second time.
        QVERIFY(one.questions() != fresh.questions());

        // There is no variant 3 to load, and the questions loaded before stay in place.
        bank.loadVariant(3);
        QCOMPARE(bank.questions(), one.questions());
    }

    void readersOutOfRangeGiveEmptyText() {
        // Question and choice need their own range checks. In the flat list choice(0, 4) would
        // land on item 4, the first choice of the next question, and choice(9, -1) on item 35, the
        // last choice of the question before.
        const AdmissionBank bank = loaded(1);
        QVERIFY(bank.question(10).isEmpty());
        QVERIFY(bank.question(-1).isEmpty());
        QVERIFY(bank.choice(0, 4).isEmpty());
        QVERIFY(bank.choice(9, -1).isEmpty());
        QVERIFY(bank.key(10).isEmpty());
        // A bank that has loaded nothing gives empty text as well, even for an index that is valid
        // after loading.
        QVERIFY(AdmissionBank().question(0).isEmpty());
    }

    // Same choices, different questions and keys: each key belongs to its own question.
    void sharedChoicesKeepTheirOwnKeys_data() {
        QTest::addColumn<int>("question1");
        QTest::addColumn<int>("question2");
        QTest::addColumn<QString>("key1");
        QTest::addColumn<QString>("key2");
        QTest::newRow("3, 1, 7, 4") << 4 << 3 << QStringLiteral("0010") << QStringLiteral("1000");
        QTest::newRow("stability") << 8 << 7 << QStringLiteral("0100") << QStringLiteral("1000");
    }

    void sharedChoicesKeepTheirOwnKeys() {
        QFETCH(int, question1);
        QFETCH(int, question2);
        QFETCH(QString, key1);
        QFETCH(QString, key2);
        const AdmissionBank one = loaded(1);
        const AdmissionBank two = loaded(2);
        // Question 4 starts at item 4 * 3 = 12, so mid(12, 4) takes its four choices. They must
        // match in order too, since the key refers to positions.
        QCOMPARE(one.answers().mid(4 * (question1 - 1), 4),
                 two.answers().mid(4 * (question2 - 1), 4));
        QCOMPARE(one.key(question1 - 1), key1);
        QCOMPARE(two.key(question2 - 1), key2);
    }

    // The students' texts keep their slips; a tidied copy would be a different text.
    void irregularSpellings_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("choice"); // 0 for the question text
        QTest::addColumn<QString>("text");
        // A part is enough to pin a slip inside a long text. A missing question mark at the end
        // shows only when the whole text is compared.
        QTest::addColumn<bool>("whole"); // the whole text, else a part of it
        QTest::newRow("долговорменнеая, no ?")
            << 1 << 8 << 0 << QStringLiteral("Какова долговорменнеая стабильность ВЗГ") << true;
        QTest::newRow("завршаемого")
            << 1 << 9 << 2 << QStringLiteral("часть тракта, завршаемого") << false;
        // The two blanks in a row are part of the expected text, so an editor or script that
        // collapses blanks would break this row.
        QTest::newRow("одну  из") << 1 << 10 << 4
                                  << QStringLiteral("подключит одну  из резервных секций") << false;
        QTest::newRow("TUG-2, no ?")
            << 2 << 3 << 0 << QStringLiteral("Сколько TU-12 входит в TUG-2") << true;
        QTest::newRow("при формирование")
            << 2 << 4 << 0 << QStringLiteral("используется при формирование TUG-2, TUG-3?")
            << false;
        QTest::newRow("не равна частота")
            << 2 << 6 << 4 << QStringLiteral("частота загрузки VC-4 не равна частота AU-4") << true;
        QTest::newRow("долговоременная")
            << 2 << 7 << 0 << QStringLiteral("Какова долговоременная стабильность ПЭГ?") << true;
    }

    void irregularSpellings() {
        QFETCH(int, variant);
        QFETCH(int, question);
        QFETCH(int, choice);
        QFETCH(QString, text);
        QFETCH(bool, whole);
        const QString actual = textAt(variant, question, choice);
        // The Qt Test macros expand to single statements, so this if and else work without braces.
        if (whole)
            QCOMPARE(actual, text);
        else
            QVERIFY2(actual.contains(text), qPrintable(actual));
    }
};

// The bank needs no widgets, so a plain core application is enough. The moc file is included
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAdmissionBank)
#include "tst_admissionbank.moc"
