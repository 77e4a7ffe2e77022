// The texts the monkey types and pastes: every alphabet a student may type, numbers well
// and badly formed, characters Windows-1251 cannot hold, very long texts and line breaks.
#include "platform/testing/monkey.h"

namespace platform::testing {

namespace {

// Each character here and in the two strings below is a single UTF-16 unit, so picking by index
// gives a whole character. The characters outside Windows-1251 are a list of strings instead,
// since some take two units or more.
const QString CyrillicLetters =
    QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
const QString LatinLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString SignCharacters = QStringLiteral("!@#$%^&*()_+-=[]{};':\",./<>?\\|`~№«»—–… ");
// Characters that Windows-1251 cannot hold, surrogate pairs and joiners among them.
const QStringList OutsideCharacters = {
    QStringLiteral("漢"),     QStringLiteral("字"),      QStringLiteral("😀"),
    QStringLiteral("ą"),      QStringLiteral("ł"),       QStringLiteral("Ω"),
    QStringLiteral("ß"),      QStringLiteral("ي"),       QStringLiteral("\u200b"),
    QStringLiteral("\u202e"), QStringLiteral("e\u0301"), QStringLiteral("\ufeff"),
    QStringLiteral("𝔸"),      QStringLiteral("ё̈"),       QStringLiteral("ℕ"),
    QStringLiteral("①"),      QStringLiteral("٣"),       QStringLiteral("\u00a0")};
// Texts that numbers are read from, well and badly formed.
const QStringList NumberTexts = {QStringLiteral("0"),
                                 QStringLiteral("7"),
                                 QStringLiteral("15"),
                                 QStringLiteral("-3"),
                                 QStringLiteral("2,5"),
                                 QStringLiteral("2.5"),
                                 QStringLiteral("1e308"),
                                 QStringLiteral("1e400"),
                                 QStringLiteral("-0"),
                                 QStringLiteral("255"),
                                 QStringLiteral("256"),
                                 QStringLiteral("99999999999"),
                                 QStringLiteral(" 4 "),
                                 QStringLiteral("0x1F"),
                                 QStringLiteral("nan"),
                                 QStringLiteral("inf"),
                                 QStringLiteral("12345678901234567890")};

} // namespace

QString Monkey::text(TextKind kind) {
    // Draws letters independently, with repeats. It relies on below(n) giving 0 to n - 1, and
    // `letters` must not be empty.
    auto from = [this](const QString& letters, int length) {
        QString s;
        for (int i = 0; i < length; ++i)
            s += letters[below(int(letters.size()))];
        return s;
    };
    switch (kind) {
    case TextKind::Cyrillic:
        // From 1 to 20 characters, never none. The space is added twice, so it comes up twice as
        // often as any one letter.
        return from(CyrillicLetters + QStringLiteral("  -"), 1 + below(20));
    case TextKind::Latin:
        return from(LatinLetters + QStringLiteral(" "), 1 + below(20));
    case TextKind::Digits:
        // Half the time a ready-made number text, otherwise 1 to 6 digits, which may begin with
        // zeros, as in "007".
        return chance(0.5) ? pick(NumberTexts) : from(QStringLiteral("0123456789"), 1 + below(6));
    case TextKind::Signs:
        return from(SignCharacters, 1 + below(8));
    case TextKind::Outside1251: {
        QString s;
        // The count is drawn once, in the loop's first part; drawn in the condition it would
        // change at each pass.
        for (int i = 0, n = 1 + below(6); i < n; ++i)
            s += pick(OutsideCharacters);
        return s;
    }
    case TextKind::Mixed: {
        QString s;
        for (int i = 0, n = 1 + below(5); i < n; ++i)
            s += text(TextKind(below(int(TextKind::Outside1251) + 1)));
        return s;
    }
    case TextKind::Long: {
        // 1000 to 20999 characters, all from the single-unit alphabets.
        QString s = from(CyrillicLetters + LatinLetters + SignCharacters, 1000 + below(20000));
        // Those alphabets hold no surrogate pairs, so the insertion cannot split one. The place is
        // always before an existing character, never at the very end.
        s.insert(below(int(s.size())), pick(OutsideCharacters));
        return s;
    }
    case TextKind::Breaks: {
        static const QStringList breaks = {QStringLiteral("\r\n"), QStringLiteral("\n"),
                                           QStringLiteral("\r"), QStringLiteral("\t"),
                                           QStringLiteral("\u2028")};
        // One break stands between the two parts and another ends the text, so both an inner and a
        // trailing break are tried.
        return text(TextKind::Cyrillic) + pick(breaks) + text(TextKind::Latin) + pick(breaks);
    }
    }
    return {};
}

} // namespace platform::testing
