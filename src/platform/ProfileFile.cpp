// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ProfileFile.h"

#include "platform/DurableFile.h"
#include "platform/TextFile.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace platform {

namespace {

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

inline bool isLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

QByteArrayView trimmed(QByteArrayView v)
{
    qsizetype begin = 0;
    qsizetype end = v.size();
    while (begin < end && isBlank(v[begin]))
        ++begin;
    while (end > begin && isBlank(v[end - 1]))
        --end;
    return v.sliced(begin, end - begin);
}

inline char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

// The functions take C strings: whatever follows a NUL is not part of the text.
QByteArrayView upToNul(const QByteArray& text)
{
    const qsizetype nul = text.indexOf('\0');
    return nul < 0 ? QByteArrayView(text) : QByteArrayView(text).first(nul);
}

// One line of the file; offsets into the whole file.
struct Line
{
    qsizetype begin = 0; // first byte of the line
    qsizetype end = 0;   // end of its text, before the line break
    qsizetype next = 0;  // first byte after the line break
};

// Splits at CR LF, LF alone and CR alone; the last line needs no line break.
class LineScanner
{
public:
    explicit LineScanner(const QByteArray& bytes) : m_data(bytes.constData()), m_size(bytes.size())
    {
        // Editors that save UTF-8 may put a byte-order mark first; it must not hide the
        // first section.
        if (m_size >= 3 && m_data[0] == '\xEF' && m_data[1] == '\xBB' && m_data[2] == '\xBF')
            m_pos = 3;
    }

    bool next(Line& line)
    {
        if (m_pos >= m_size)
            return false;
        line.begin = m_pos;
        qsizetype i = m_pos;
        while (i < m_size && !isLineBreak(m_data[i]))
            ++i;
        line.end = i;
        if (i < m_size) {
            if (m_data[i] == '\r' && i + 1 < m_size && m_data[i + 1] == '\n')
                i += 2;
            else
                ++i;
        }
        line.next = i;
        m_pos = i;
        return true;
    }

private:
    const char* m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
};

enum class Kind { Ignored, Section, Key };

struct Entry
{
    Kind kind = Kind::Ignored;
    QByteArrayView name;   // section or key name, trimmed
    QByteArrayView value;  // a key's value, trimmed (quotes still on)
    qsizetype equals = -1; // a key line's '=', offset into the whole file
};

// Blank lines, comments (';' first after blanks), lines without '=' and a '[' without its ']'
// are ignored. Text after a header's ']' is ignored.
Entry classify(const QByteArray& bytes, const Line& line)
{
    Entry entry;
    const QByteArrayView whole(bytes);
    qsizetype begin = line.begin;
    while (begin < line.end && isBlank(whole[begin]))
        ++begin;
    if (begin == line.end || whole[begin] == ';')
        return entry;
    const QByteArrayView text = whole.sliced(begin, line.end - begin);
    if (text[0] == '[') {
        const qsizetype close = text.indexOf(']');
        if (close > 0) {
            entry.kind = Kind::Section;
            entry.name = trimmed(text.sliced(1, close - 1));
        }
        return entry;
    }
    const qsizetype equals = text.indexOf('=');
    if (equals < 0)
        return entry;
    entry.kind = Kind::Key;
    entry.name = trimmed(text.first(equals));
    entry.value = trimmed(text.sliced(equals + 1));
    entry.equals = begin + equals;
    return entry;
}

QByteArrayView withoutQuotes(QByteArrayView value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.sliced(1, value.size() - 2);
    return value;
}

} // namespace

int getPrivateProfileString(const QByteArray& section, const QByteArray& key,
                            const QByteArray& defaultValue, QByteArray& out, int size,
                            const QString& file)
{
    out.clear();
    if (size <= 0)
        return 0;

    const QByteArrayView wantedSection = trimmed(upToNul(section));
    const QByteArrayView wantedKey = trimmed(upToNul(key));

    // A file that can't be read is no file: every key takes its default.
    const QByteArray bytes = readWhole(file).bytes;

    bool found = false;
    QByteArrayView value;
    bool inSection = false;
    LineScanner scanner(bytes);
    Line line;
    while (scanner.next(line)) {
        const Entry entry = classify(bytes, line);
        if (entry.kind == Kind::Section) {
            // Only the first section of the name counts.
            if (inSection)
                break;
            inSection = sameName(entry.name, wantedSection);
        } else if (entry.kind == Kind::Key && inSection && sameName(entry.name, wantedKey)) {
            found = true;
            value = withoutQuotes(entry.value);
            break;
        }
    }

    if (!found) {
        value = upToNul(defaultValue);
        while (!value.isEmpty() && value.back() == ' ')
            value.chop(1);
    }

    const qsizetype copied = std::min<qsizetype>(value.size(), size - 1);
    out = value.first(copied).toByteArray();
    return int(copied);
}

bool writePrivateProfileString(const QByteArray& section, const QByteArray& key,
                               const QByteArray& value, const QString& file, QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QByteArrayView sectionName = trimmed(upToNul(section));
    const QByteArrayView keyName = trimmed(upToNul(key));
    const QByteArrayView newValue = upToNul(value);

    // A line break or bracket inside a name or value would write lines of its own: another
    // key or section than the one asked for.
    auto breaksLines = [](QByteArrayView v) { return v.contains('\r') || v.contains('\n'); };
    if (sectionName.isEmpty() || keyName.isEmpty() || breaksLines(sectionName) ||
        breaksLines(keyName) || breaksLines(newValue) || sectionName.contains(']') ||
        keyName.contains('=') || keyName.front() == ';' || keyName.front() == '[')
        return fail(QCoreApplication::translate("platform", "Invalid argument"));

    const QFileInfo info(file);
    if (!info.absoluteDir().exists())
        return fail(QCoreApplication::translate("platform", "No such file or directory"));

    QByteArray bytes;
    if (info.exists()) {
        if (info.isDir())
            return fail(QCoreApplication::translate("platform", "Is a directory"));
        if (const auto why = whyNotWritable(file))
            return fail(*why);
        FileRead read = readWhole(file);
        if (!read)
            return fail(read.error->reason);
        bytes = std::move(read.bytes);
    }

    QByteArray keyLine = keyName.toByteArray();
    keyLine += '=';
    keyLine += newValue;

    bool inSection = false;
    bool sectionFound = false;
    Line lastKeyLine; // where a new key goes: after the section's last key line, or its header
    qsizetype replaceFrom = -1;
    qsizetype replaceTo = -1;
    LineScanner scanner(bytes);
    Line line;
    while (scanner.next(line)) {
        const Entry entry = classify(bytes, line);
        if (entry.kind == Kind::Section) {
            if (inSection)
                break;
            if (sameName(entry.name, sectionName)) {
                inSection = true;
                sectionFound = true;
                lastKeyLine = line;
            }
        } else if (entry.kind == Kind::Key && inSection) {
            lastKeyLine = line;
            if (sameName(entry.name, keyName)) {
                replaceFrom = entry.equals + 1;
                replaceTo = line.end;
                break;
            }
        }
    }

    QByteArray result;
    if (replaceFrom >= 0) {
        result.reserve(bytes.size() + newValue.size());
        result.append(QByteArrayView(bytes).first(replaceFrom));
        result.append(newValue);
        result.append(QByteArrayView(bytes).sliced(replaceTo));
    } else if (sectionFound) {
        const qsizetype at = lastKeyLine.next;
        result.reserve(bytes.size() + keyLine.size() + 4);
        result.append(QByteArrayView(bytes).first(at));
        if (lastKeyLine.next == lastKeyLine.end) // the file's last line, without a line break
            result.append("\r\n");
        result.append(keyLine);
        result.append("\r\n");
        result.append(QByteArrayView(bytes).sliced(at));
    } else {
        result = bytes;
        if (!result.isEmpty() && !isLineBreak(result.back()))
            result.append("\r\n");
        result.append('[');
        result.append(sectionName);
        result.append("]\r\n");
        result.append(keyLine);
        result.append("\r\n");
    }

    // Written beside the old file and renamed over it: a crash or a full disk leaves the old
    // file whole.
    if (const auto failed = writeAtomically(file, result))
        return fail(failed->reason);
    return true;
}

} // namespace platform
