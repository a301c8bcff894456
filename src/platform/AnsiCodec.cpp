// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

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

// The longest thing one UTF-16 unit becomes: "&#1114111;" (a surrogate pair is two units).
constexpr qsizetype kMostPerUnit = 10;

inline char* writeReplacement(char* d, char32_t codePoint, Mode mode)
{
    if (mode == Mode::Plain) {
        *d++ = '?';
        return d;
    }
    char digits[8];
    int n = 0;
    do {
        digits[n++] = char('0' + codePoint % 10);
        codePoint /= 10;
    } while (codePoint != 0);
    *d++ = '&';
    *d++ = '#';
    while (n > 0)
        *d++ = digits[--n];
    *d++ = ';';
    return d;
}

inline bool isBreak(char16_t u)
{
    return u == u'\n' || u == 0x2028 || u == 0x2029;
}

// Windows-1252 in blocks: a block of plain ASCII (without a line break, when breaks are
// converted) is narrowed by a loop the compiler vectorises; any other block is written unit by
// unit. A character without a byte costs its own block only, so the speed never depends on
// what came before it. With `crlf`, '\n', U+2028 and U+2029 each become CR LF.
template <bool crlf> QByteArray encode1252(const char16_t* units, qsizetype length, Mode mode)
{
    constexpr qsizetype kBlock = 32;
    QByteArray out;
    if (length == 0)
        return out;
    // Room for the text, a line break every 16 characters, and the worst of one block.
    qsizetype room = length + (crlf ? length / 16 : 0) + kBlock * kMostPerUnit;
    out.resize(room);
    char* start = out.data();
    qsizetype written = 0;
    qsizetype i = 0;
    while (i < length) {
        const qsizetype end = std::min(length, i + kBlock);
        if (room - written < (end - i) * kMostPerUnit) {
            room = std::max(room * 2, written + kBlock * kMostPerUnit);
            out.resize(room);
            start = out.data();
        }
        char* d = start + written;
        // Whole blocks only: a loop of a fixed count is one the compiler vectorises.
        if (end - i == kBlock) {
            const char16_t* block = units + i;
            char16_t seen = 0; // every unit but the line breaks
            char16_t breaks = 0;
            for (qsizetype j = 0; j < kBlock; ++j) {
                const char16_t u = block[j];
                const bool isBrk = crlf && (u == u'\n' || u == 0x2028 || u == 0x2029);
                seen |= isBrk ? char16_t(0) : u;
                breaks |= char16_t(isBrk);
            }
            if (seen < 0x80) {
                if (breaks == 0) {
                    for (qsizetype j = 0; j < kBlock; ++j)
                        d[j] = char(block[j]);
                    written += kBlock;
                } else {
                    // ASCII lines: a block mostly holds one break.
                    for (qsizetype j = 0; j < kBlock; ++j) {
                        const char16_t u = block[j];
                        if (u == u'\n' || u >= 0x80) {
                            *d++ = '\r';
                            *d++ = '\n';
                        } else {
                            *d++ = char(u);
                        }
                    }
                    written = d - start;
                }
                i = end;
                continue;
            }
        }
        while (i < end) {
            const char16_t u = units[i];
            if (u < 0x80) {
                if (crlf && u == u'\n') {
                    *d++ = '\r';
                    *d++ = '\n';
                } else {
                    *d++ = char(u);
                }
                ++i;
                continue;
            }
            if (crlf && isBreak(u)) {
                *d++ = '\r';
                *d++ = '\n';
                ++i;
                continue;
            }
            const int b = byte1252(u);
            if (b >= 0) {
                *d++ = char(b);
                ++i;
            } else if (QChar::isHighSurrogate(u) && i + 1 < length &&
                       QChar::isLowSurrogate(units[i + 1])) {
                // The pair may reach one unit into the next block; its ten bytes at most
                // still fit the room made for this one.
                d = writeReplacement(d, QChar::surrogateToUcs4(u, units[i + 1]), mode);
                i += 2;
            } else {
                // A lone surrogate is no character at all; the replacement character stands in.
                d = writeReplacement(d, QChar::isSurrogate(u) ? char32_t(0xFFFD) : char32_t(u),
                                     mode);
                ++i;
            }
        }
        written = d - start;
    }
    out.resize(written);
    return out;
}

#ifdef Q_OS_WIN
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

QByteArray encodeSystem(QStringView text, Mode mode)
{
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype length = text.size();
    QByteArray out;
    if (systemIsUtf8())
        return text.toUtf8(); // holds every character
    // A multi-byte or other single-byte code page: let Windows encode, one code point at a
    // time only where the whole text does not encode exactly.
    BOOL usedDefault = FALSE;
    if (length == 0)
        return out;
    const int needed =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, reinterpret_cast<const wchar_t*>(units),
                            int(length), nullptr, 0, nullptr, &usedDefault);
    if (needed > 0 && !usedDefault) {
        out.resize(needed);
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, reinterpret_cast<const wchar_t*>(units),
                            int(length), out.data(), needed, nullptr, nullptr);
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

QByteArray encode(QStringView text, Mode mode)
{
#ifdef Q_OS_WIN
    if (!systemIs1252())
        return encodeSystem(text, mode);
#endif
    return encode1252<false>(reinterpret_cast<const char16_t*>(text.utf16()), text.size(), mode);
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

QByteArray encodeHtmlCrLf(QStringView text)
{
#ifdef Q_OS_WIN
    if (!systemIs1252()) {
        QString crlfText;
        crlfText.reserve(text.size() + text.size() / 16);
        for (const QChar c : text) {
            if (isBreak(c.unicode()))
                crlfText.append(QLatin1StringView("\r\n"));
            else
                crlfText.append(c);
        }
        return encodeSystem(crlfText, Mode::Html);
    }
#endif
    return encode1252<true>(reinterpret_cast<const char16_t*>(text.utf16()), text.size(),
                            Mode::Html);
}

QList<QStringView> pieces(QStringView text, qsizetype units)
{
    units = std::max<qsizetype>(units, 2);
    QList<QStringView> result;
    result.reserve(text.size() / units + 1);
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype end = std::min(text.size(), from + units);
        // Neither the encoders here nor the system's encode half a pair on its own; the line
        // breaks are single units, and nothing else carries over from one unit to the next.
        if (end < text.size() && text[end - 1].isHighSurrogate() && text[end].isLowSurrogate())
            --end;
        result.append(text.sliced(from, end - from));
        from = end;
    }
    return result;
}

} // namespace platform::ansi
