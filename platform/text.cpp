#include "text.h"

#include <QHash>
#include <QStringDecoder>

namespace platform {

namespace {

// The upper half of the code page, learnt once from the system's decoder so that no
// hand-typed table can hold a wrong letter.
struct Windows1251 {
    QHash<char32_t, char> upper;
    QString decoded[256];

    Windows1251() {
        QStringDecoder decoder("windows-1251");
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString s = decoder.isValid() ? decoder.decode(QByteArray(&byte, 1))
                                                : (b < 128 ? QString(QChar(b)) : QString());
            decoded[b] = s;
            if (b >= 128 && s.size() == 1 && s.at(0) != QChar::ReplacementCharacter)
                upper.insert(s.at(0).unicode(), byte);
        }
    }

    static const Windows1251& get() {
        static const Windows1251 table;
        return table;
    }
};

bool encode(char32_t c, char* out) {
    if (c < 128) {
        *out = char(c);
        return true;
    }
    const auto& upper = Windows1251::get().upper;
    const auto it = upper.constFind(c);
    if (it == upper.constEnd())
        return false;
    *out = it.value();
    return true;
}

} // namespace

QByteArray toWindows1251(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        char b;
        bytes.append(encode(c, &b) ? b : '?');
    }
    return bytes;
}

QString fromWindows1251(const QByteArray& bytes) {
    const auto& table = Windows1251::get();
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes)
        text += table.decoded[static_cast<unsigned char>(b)];
    return text;
}

bool fitsWindows1251(const QString& text) {
    char b;
    for (const char32_t c : text.toUcs4()) {
        if (!encode(c, &b))
            return false;
    }
    return true;
}

QString cutWindows1251(const QString& text, int count) {
    const QList<uint> chars = text.toUcs4();
    if (chars.size() <= count)
        return text;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), count);
}

} // namespace platform
