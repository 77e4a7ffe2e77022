#pragma once

#include <QString>

namespace platform {

// General float format: at most 15 significant digits, no trailing zeros, a whole
// value without a decimal part, the decimal separator of the default (the user's) locale.
QString formatFloat(double value);

// Conversions that raise Error (ErrorKind::NotANumber, ErrorKind::NotAnInteger) naming the
// text that failed.
double toDouble(const QString& text);
int toInt(const QString& text);

} // namespace platform
