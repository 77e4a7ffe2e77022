/*
 * Converts numbers to text and back with the default locale's decimal separator; text that does
 * not parse raises an Error carrying it.
 */
#include "numbers.h"

#include "error.h"

#include <cmath>
#include <QLocale>

namespace platform {

QString formatFloat(double value) {
    if (value == 0.0)
        value = 0.0; // no "-0"
    // Fifteen digits hide binary rounding: 0.1 + 0.2 gives "0.3". From 1e15 up the text takes
    // exponent form.
    QString text = QString::number(value, 'g', 15);
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

double toDouble(const QString& text) {
    QString s = text.trimmed();
    const QString point = QLocale().decimalPoint();
    bool ok = !s.isEmpty() && !s.contains(QLatin1Char(' '));
    if (ok && point != QLatin1String(".")) {
        // Under a comma locale "1,5" reads as 1.5 and "1.5" is refused.
        ok = !s.contains(QLatin1Char('.'));
        s.replace(point, QLatin1String("."));
    }
    double value = 0;
    if (ok)
        value = s.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw Error(ErrorKind::NotANumber, text,
                    QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

int toInt(const QString& text) {
    bool ok = false;
    const QString s = text.trimmed();
    // With an inner blank `ok` stays false, so the 0 is never returned.
    const int value = s.contains(QLatin1Char(' ')) ? 0 : s.toInt(&ok, 10);
    if (!ok)
        throw Error(ErrorKind::NotAnInteger, text,
                    QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

} // namespace platform
