#include "platform/AnsiCodec.h"

#ifdef Q_OS_WIN
#include <QStringDecoder>
#include <qt_windows.h>
#endif

#include <algorithm>
#include <array>

namespace platform::ansi {

namespace {

// Windows-1252 bytes 0x80..0x9F. The five bytes the code page leaves unassigned map to the
// C1 control of the same value, as Windows and ICU map them, so every byte survives a round
// trip through decode() and encode.
constexpr std::array<char16_t, 32> high1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

// The Windows-1252 byte of a UTF-16 unit, or -1 when the code page has none.
inline int byte1252(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    switch (u) {
    case 0x0081:
    case 0x008D:
    case 0x008F:
    case 0x0090:
    case 0x009D:
        return u;
    default:
        break;
    }
    if (u < 0x0152 || u > 0x2122)
        return -1;
    for (int i = 0; i < 32; ++i) {
        if (high1252[size_t(i)] == u)
            return 0x80 + i;
    }
    return -1;
}

#ifdef Q_OS_WIN
bool systemIs1252()
{
    static const bool is1252 = GetACP() == 1252;
    return is1252;
}

bool systemIsUtf8()
{
    static const bool isUtf8 = GetACP() == CP_UTF8;
    return isUtf8;
}

// One code point in the system code page, or an empty array when it has no exact byte form.
QByteArray encodeSystemCodePoint(const char16_t* units, int count)
{
    char buffer[8];
    BOOL usedDefault = FALSE;
    const int n =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, reinterpret_cast<const wchar_t*>(units),
                            count, buffer, int(sizeof buffer), nullptr, &usedDefault);
    if (n <= 0 || usedDefault)
        return {};
    return QByteArray(buffer, n);
}
#endif

enum class Mode { Html, Plain };

void appendReplacement(QByteArray& out, char32_t codePoint, Mode mode)
{
    if (mode == Mode::Plain) {
        out.append('?');
        return;
    }
    out.append("&#");
    out.append(QByteArray::number(uint(codePoint)));
    out.append(';');
}

QByteArray encode(const QString& text, Mode mode)
{
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype length = text.size();
    QByteArray out;
#ifdef Q_OS_WIN
    if (systemIsUtf8())
        return text.toUtf8(); // holds every character
    if (!systemIs1252()) {
        // A multi-byte or other single-byte code page: let Windows encode, one code point at a
        // time only where the whole text does not encode exactly.
        BOOL usedDefault = FALSE;
        if (length == 0)
            return out;
        const int needed = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS,
                                               reinterpret_cast<const wchar_t*>(units), int(length),
                                               nullptr, 0, nullptr, &usedDefault);
        if (needed > 0 && !usedDefault) {
            out.resize(needed);
            WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS,
                                reinterpret_cast<const wchar_t*>(units), int(length), out.data(),
                                needed, nullptr, nullptr);
            return out;
        }
        out.reserve(length);
        for (qsizetype i = 0; i < length;) {
            int count = 1;
            char32_t cp = units[i];
            if (QChar::isHighSurrogate(units[i]) && i + 1 < length &&
                QChar::isLowSurrogate(units[i + 1])) {
                cp = QChar::surrogateToUcs4(units[i], units[i + 1]);
                count = 2;
            } else if (QChar::isSurrogate(units[i])) {
                cp = 0xFFFD;
            }
            QByteArray bytes;
            if (!(count == 1 && QChar::isSurrogate(units[i])))
                bytes = encodeSystemCodePoint(units + i, count);
            if (bytes.isEmpty())
                appendReplacement(out, cp, mode);
            else
                out.append(bytes);
            i += count;
        }
        return out;
    }
#endif
    // Fast path: one byte per unit while every unit has one. Message bodies are mostly ASCII,
    // so whole blocks of ASCII are narrowed in loops the compiler can vectorise.
    out.resize(length);
    char* dst = out.data();
    qsizetype i = 0;
    constexpr qsizetype kBlock = 256;
    while (i < length) {
        const qsizetype end = std::min(length, i + kBlock);
        char16_t seen = 0;
        for (qsizetype j = i; j < end; ++j)
            seen |= units[j];
        if (seen < 0x80) {
            for (qsizetype j = i; j < end; ++j)
                dst[j] = char(units[j]);
            i = end;
            continue;
        }
        for (; i < end; ++i) {
            const int b = byte1252(units[i]);
            if (b < 0)
                break;
            dst[i] = char(b);
        }
        if (i < end)
            break;
    }
    if (i == length)
        return out;

    out.truncate(i);
    out.reserve(length + 16);
    while (i < length) {
        const char16_t u = units[i];
        const int b = byte1252(u);
        if (b >= 0) {
            out.append(char(b));
            ++i;
        } else if (QChar::isHighSurrogate(u) && i + 1 < length &&
                   QChar::isLowSurrogate(units[i + 1])) {
            appendReplacement(out, QChar::surrogateToUcs4(u, units[i + 1]), mode);
            i += 2;
        } else {
            // A lone surrogate is no character at all; the replacement character stands in.
            appendReplacement(out, QChar::isSurrogate(u) ? char32_t(0xFFFD) : char32_t(u), mode);
            ++i;
        }
    }
    return out;
}

} // namespace

QString decode(const QByteArray& bytes)
{
#ifdef Q_OS_WIN
    if (!systemIs1252()) {
        QStringDecoder decoder(QStringConverter::System);
        return decoder.decode(bytes);
    }
#endif
    QString text(bytes.size(), Qt::Uninitialized);
    auto* dst = reinterpret_cast<char16_t*>(text.data());
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype length = bytes.size();
    for (qsizetype i = 0; i < length; ++i) {
        const unsigned char b = src[i];
        dst[i] = (b >= 0x80 && b < 0xA0) ? high1252[size_t(b - 0x80)] : char16_t(b);
    }
    return text;
}

QByteArray encodeHtml(const QString& text)
{
    return encode(text, Mode::Html);
}

QByteArray encodePlain(const QString& text)
{
    return encode(text, Mode::Plain);
}

} // namespace platform::ansi
