// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestRegistry.h"
#include "platform/ProfileFile.h"
#include "platform/modInifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Pins down, byte for byte, how getPrivateProfileString and writePrivateProfileString read and
// change an INI file, and how ReadIni and WriteIni carry text to and from such files. The read
// tests put a file in place with writeBytes and compare the values they get; the write tests
// compare the file's bytes, and write() also reads its values back. All share one temporary
// folder, which init empties before each test and each data row, so a row starts without a file
// unless it makes one. Where tells read() whether the file, or even its folder, exists.
enum class Where { InFile, NoFile, NoFolder };

// An unreadable file gives the same empty result as an empty one. The comparisons here expect
// content, so a missing file still fails them.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Opened without text mode, so CR and LF reach the disk as given on every platform. A write that
// takes fewer bytes counts as failed.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Random bytes of every value, line breaks and NULs included; the same every run.
QByteArray garbage(int length, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(length, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

} // namespace

// Lets Where be used as a test data column. The macro specializes a Qt template and so has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Where)

class TestProfileFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString iniPath(const char* name = "Ornaquil.ini") const { return m_dir.filePath(name); }

private slots:
    // Removes the folder with all a former row left in it, then makes it again under the same
    // path, which m_dir still holds and deletes at the end.
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
    }

    // size is the room offered to the reader, terminator included, and count is the number it
    // returns. With abcdef, a size of 7 gives all 6 bytes and a size of 6 gives abcde and 5.
    void read_data()
    {
        QTest::addColumn<Where>("where");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("defaultValue");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("count");

        // A count of -1 stands for the length of the expected value, so the reader must return the
        // bytes it delivered, not the full length of a value that was cut.
        auto add = [](const char* name, const QByteArray& file, const QByteArray& section,
                      const QByteArray& key, const QByteArray& def, const QByteArray& expected,
                      int size = 256, int count = -1, Where where = Where::InFile) {
            QTest::newRow(name) << where << file << section << key << def << size << expected
                                << (count < 0 ? int(expected.size()) : count);
        };

        add("plain", "[S]\r\nk=v\r\n", "S", "k", "d", "v");
        add("names without regard to case, value keeps its case",
            "[Path]\r\nZendrel=C:\\ZenDrel\r\n", "PATH", "zENDREL", "", "C:\\ZenDrel");
        add("names given with blanks", "[S]\r\nk=v\r\n", "  S \t", "\t k ", "", "v");
        add("blanks around key and value dropped, inner blanks kept",
            "[S]\r\n \t k \t=  \t v \t w \t \r\n", "S", "k", "", "v \t w");
        // The order matters: trimming first uncovers the quotes, and the blanks inside them then
        // survive.
        add("quotes removed after trimming", "[S]\r\nk=  \"  x  \"  \r\n", "S", "k", "", "  x  ");
        add("single quotes removed", "[S]\r\nk='y'\r\n", "S", "k", "", "y");
        add("lone quote stays", "[S]\r\nk=\"v\r\n", "S", "k", "", "\"v");
        add("mismatched quotes stay", "[S]\r\nk=\"v'\r\n", "S", "k", "", "\"v'");
        add("quote not enclosing the whole value stays", "[S]\r\nk=\"a\" b\r\n", "S", "k", "",
            "\"a\" b");
        // After trimming, a single quote character is both first and last. Taking off a pair needs
        // at least two characters.
        add("one quote character alone stays", "[S]\r\nk= ' \r\n", "S", "k", "", "'");
        add("empty quotes read empty", "[S]\r\nk=\"\"\r\n", "S", "k", "d", "");
        add("empty value is a value, not the default", "[S]\r\nk=\r\n", "S", "k", "d", "");
        add("line without equals is no key", "[S]\r\nk\r\nk v\r\n", "S", "k", "d", "d");
        add("comment line", "[S]\r\n;k=c\r\n \t;k=c2\r\nk=v\r\n", "S", "k", "", "v");
        add("commented key only", "[S]\r\n  ;k=c\r\n", "S", "k", "d", "d");
        // A semicolon starts a comment only as the first character of a line that is not blank;
        // inside a value it is text.
        add("semicolon inside a value", "[S]\r\nk=v ;c\r\n", "S", "k", "", "v ;c");
        add("hash is ordinary", "[S]\r\n#k=x#y\r\n", "S", "#k", "", "x#y");
        add("hash key is another key", "[S]\r\n#k=x\r\n", "S", "k", "d", "d");
        add("header with blanks and trailing text", "  [  S  ]  junk ; c\r\nk=v\r\n", "S", "k", "",
            "v");
        add("first of duplicate keys", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "", "1");
        // The search ends with the first section of that name. [S] has no k, so the default comes
        // back although the later [s] has one.
        add("later section of the same name not searched", "[S]\r\na=1\r\n[T]\r\n[s]\r\nk=2\r\n",
            "S", "k", "d", "d");
        add("first section of the same name is searched", "[S]\r\na=1\r\n[T]\r\n[s]\r\nk=2\r\n",
            "s", "A", "d", "1");
        add("key of another section", "[T]\r\nk=1\r\n[S]\r\nj=2\r\n", "S", "k", "d", "d");
        add("LF line ends", "[S]\nk=v\nj=w", "S", "j", "", "w");
        add("CR line ends", "[S]\rk=v\rj=w\r", "S", "j", "", "w");
        add("mixed line ends and blank lines", "\r\n[S]\n\r\r\n\nk=v\r", "S", "k", "", "v");
        add("last line without line break", "[S]\r\nk=v", "S", "k", "", "v");
        add("lines before the first header unreadable", "k=v\r\n[S]\r\n", "S", "k", "d", "d");
        // An empty section name does not reach the lines above the first header either.
        add("lines before the first header belong to no section", "k=v\r\n[S]\r\n", "", "k", "d",
            "d");
        add("8-bit bytes kept", "[S]\r\nk=\xE9\x80\xFF\r\n", "S", "k", "", "\xE9\x80\xFF");
        // E9 and C9 are the small and capital form of one letter in Windows-1252, but only A to Z
        // are folded, so the names differ.
        add("case folding is ASCII only", "[\xE9]\r\nk=v\r\n", "\xC9", "k", "d", "d");
        // If the three bytes EF BB BF were not skipped, the first line would not begin with a
        // bracket and k would belong to no section.
        add("UTF-8 byte-order mark does not hide the first section", "\xEF\xBB\xBF[S]\r\nk=v\r\n",
            "S", "k", "", "v");
        // Only the end of the default is trimmed; its leading blanks stay, unlike those of a value
        // read from the file.
        add("missing key: default without trailing spaces", "[S]\r\nk=v\r\n", "S", "x",
            "  d \t d  ", "  d \t d");
        add("missing section: no default is empty", "[S]\r\nk=v\r\n", "T", "k", "", "");
        add("missing file", "", "S", "k", "dflt ", "dflt", 256, -1, Where::NoFile);
        add("missing folder", "", "S", "k", "dflt", "dflt", 256, -1, Where::NoFolder);
        add("fits exactly", "[S]\r\nk=abcdef\r\n", "S", "k", "", "abcdef", 7);
        add("cut to size - 1", "[S]\r\nk=abcdef\r\n", "S", "k", "", "abcde", 6);
        add("cut short", "[S]\r\nk=abcdef\r\n", "S", "k", "", "abc", 4);
        // Cutting first would give a lone quote and ab; the quotes must go before the size is
        // applied.
        add("quotes removed before cutting", "[S]\r\nk=\"abcdef\"\r\n", "S", "k", "", "abc", 4);
        add("size 1 copies nothing", "[S]\r\nk=abcdef\r\n", "S", "k", "", "", 1);
        add("size 0 copies nothing", "[S]\r\nk=abcdef\r\n", "S", "k", "", "", 0);
        add("default cut too", "", "S", "k", "abcdef", "ab", 3, -1, Where::NoFile);

        // The first row holds only as long as the noise has no readable k in a section S, so a new
        // seed or length has to be checked against it. In the second row the line break in front
        // of the header gives it a line of its own, whatever byte the noise ends with.
        const QByteArray noise = garbage(64 * 1024, 7);
        add("garbage file", noise, "S", "k", "d", "d");
        add("garbage then a section", noise + "\r\n[Ornaquil]\r\nk=v\r\n", "ORNAQUIL", "K", "",
            "v");
    }

    void read()
    {
        QFETCH(Where, where);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, defaultValue);
        QFETCH(int, size);
        QFETCH(QByteArray, expected);
        QFETCH(int, count);

        QString path = iniPath();
        // For NoFile nothing is written: init has emptied the folder, so the path names a file
        // that does not exist.
        if (where == Where::InFile)
            QVERIFY(writeBytes(path, file));
        else if (where == Where::NoFolder)
            path = m_dir.filePath(QStringLiteral("missing/Ornaquil.ini"));

        // Starts with content, so that rows expecting an empty value pass only if the reader
        // replaces what was there.
        QByteArray out("left over");
        QCOMPARE(platform::getPrivateProfileString(section, key, defaultValue, out, size, path),
                 count);
        QCOMPARE(out, expected);
    }

    // ReadIni doubles its buffer while the count says the value may have been cut.
    void readIniLongValues_data()
    {
        // A count of size - 1 means either a value that just fits or one that was cut: with a size
        // of 256, values of 255 and 256 bytes both return 255. The lengths lie on both sides of
        // such limits, and 5000 is far beyond them.
        QTest::addColumn<int>("length");
        for (int length : {0, 1, 253, 254, 255, 256, 257, 510, 511, 512, 1023, 5000})
            QTest::addRow("%d", length) << length;
    }

    void readIniLongValues()
    {
        QFETCH(int, length);
        QByteArray value(length, 'x');
        // The differing last byte shows that the real end of the value arrived.
        if (length > 0)
            value[length - 1] = 'z';
        // The quotes make the value in the file two bytes longer than what is read. The key after
        // it must not run into the result.
        QVERIFY(writeBytes(iniPath(), "[S]\r\nk=\"" + value + "\"\r\nlast=1\r\n"));
        QCOMPARE(modInifile::ReadIni(QStringLiteral("S"), QStringLiteral("k"), iniPath()),
                 QString::fromLatin1(value));
        // A long default is whole too.
        QCOMPARE(modInifile::ReadIni(QStringLiteral("S"), QStringLiteral("none"), iniPath(),
                                     QString::fromLatin1(value)),
                 QString::fromLatin1(value));
    }

    void readIniByHand()
    {
        QVERIFY(writeBytes(iniPath(), "[QUOTE]\r\nTEXT=   \"QUOTE:\"   \r\nBG=\xE9\x80\r\n"));
        QCOMPARE(modInifile::ReadIni(QStringLiteral("quote"), QStringLiteral("text"), iniPath(),
                                     QStringLiteral("QUOTE")),
                 QStringLiteral("QUOTE:"));
        // The bytes are decoded as Windows-1252, where 80 is the euro sign; in Latin-1 it would be
        // a control character.
        QCOMPARE(modInifile::ReadIni(QStringLiteral("QUOTE"), QStringLiteral("BG"), iniPath()),
                 QString::fromUtf8("é€"));
        QCOMPARE(modInifile::ReadIni(QStringLiteral("QUOTE"), QStringLiteral("NONE"), iniPath()),
                 QString());
    }

    void writeIniRoundTrip()
    {
        const QString ini = iniPath();
        QVERIFY(modInifile::WriteIni(QStringLiteral("PERSONAL"), QStringLiteral("URL"),
                                     QString::fromUtf8("http://é€.example/ "), ini));
        // U+263A has no byte in Windows-1252 and is written as a question mark, so this text does
        // not survive the round trip.
        QVERIFY(modInifile::WriteIni(QStringLiteral("PERSONAL"), QStringLiteral("EMAIL"),
                                     QString::fromUtf8("a\u263Ab"), ini));
        QCOMPARE(readBytes(ini),
                 QByteArray("[PERSONAL]\r\nURL=http://\xE9\x80.example/ \r\nEMAIL=a?b\r\n"));
        // The trailing blank is in the file, as compared above, but the reader trims it.
        QCOMPARE(modInifile::ReadIni(QStringLiteral("PERSONAL"), QStringLiteral("URL"), ini),
                 QString::fromUtf8("http://é€.example/"));
        const QString longValue(3000, u'q');
        QVERIFY(modInifile::WriteIni(QStringLiteral("PERSONAL"), QStringLiteral("URL"), longValue,
                                     ini));
        QCOMPARE(modInifile::ReadIni(QStringLiteral("PERSONAL"), QStringLiteral("URL"), ini),
                 longValue);
    }

    // Each row starts from a file (or none) and applies writes given as section, key, value.
    void write_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArrayList>("writes");
        QTest::addColumn<QByteArray>("expected");

        // No value means that no file exists, which differs from a file that exists and is empty.
        // A QByteArray column can't tell the two apart dependably, hence the separate exists
        // column.
        const std::optional<QByteArray> none;
        auto add = [](const char* name, const std::optional<QByteArray>& start,
                      const QByteArrayList& writes, const QByteArray& expected) {
            QTest::newRow(name) << start.has_value() << start.value_or(QByteArray()) << writes
                                << expected;
        };

        add("create", none, {"S", "k", "v"}, "[S]\r\nk=v\r\n");
        add("new keys in the order written", none, {"S", "k", "v", "S", "j", "w"},
            "[S]\r\nk=v\r\nj=w\r\n");
        add("new section at the end without blank line", none, {"S", "k", "v", "T", "x", "1"},
            "[S]\r\nk=v\r\n[T]\r\nx=1\r\n");
        add("names trimmed, value as given", none, {" S\t", " k ", " v "}, "[S]\r\nk= v \r\n");
        add("empty value", none, {"S", "k", ""}, "[S]\r\nk=\r\n");
        add("empty file", "", {"S", "k", "v"}, "[S]\r\nk=v\r\n");
        // All after the equals sign up to the line break is replaced, the ;c included, since it is
        // part of the value. The indent, the key's spelling, the blank before the sign and the LF
        // stay.
        add("replace in place", "; head\r\n[Path]\n  Zendrel = old value ;c\n\nother=1\n",
            {"PATH", "ZENDREL", "new"}, "; head\r\n[Path]\n  Zendrel =new\n\nother=1\n");
        add("replace keeps the key's spelling", "[S]\r\nK=\"x\"\r\n[T]\r\nK=1\r\n",
            {"s", "k", "yy"}, "[S]\r\nK=yy\r\n[T]\r\nK=1\r\n");
        add("replace with CR line ends", "[A]\ra=1\rb=2", {"A", "a", "longer"},
            "[A]\ra=longer\rb=2");
        // The new line follows a=1 directly, so the note and the blank line stay in front of [B].
        add("new key after the last key line", "[A]\r\na=1\r\n;note\r\n\r\n[B]\r\nb=2\r\n",
            {"A", "c", "3"}, "[A]\r\na=1\r\nc=3\r\n;note\r\n\r\n[B]\r\nb=2\r\n");
        // Without a key line to follow, the new key goes right below the header.
        add("new key in a section without keys", "[A]\r\n; only a comment\r\n[B]\r\n",
            {"A", "k", "v"}, "[A]\r\nk=v\r\n; only a comment\r\n[B]\r\n");
        add("header spelled with blanks", "  [ a ]  x\r\nk=1\r\n", {"A", "j", "2"},
            "  [ a ]  x\r\nk=1\r\nj=2\r\n");
        // The last line has no line break, so one is added first; otherwise the file would hold
        // a=1b=2.
        add("new key after a last line without break", "[A]\r\na=1", {"A", "b", "2"},
            "[A]\r\na=1\r\nb=2\r\n");
        add("new key after a header without break", "[A]", {"A", "k", "v"}, "[A]\r\nk=v\r\n");
        add("new section after a last line without break", "[A]\r\na=1", {"B", "k", "v"},
            "[A]\r\na=1\r\n[B]\r\nk=v\r\n");
        add("new section after blank lines", "[A]\r\na=1\r\n\r\n", {"B", "k", "v"},
            "[A]\r\na=1\r\n\r\n[B]\r\nk=v\r\n");
        // Lines already there keep their LF, while an added line ends in CR LF whatever the rest
        // of the file uses.
        add("LF file", "[A]\na=1\n", {"A", "b", "2", "A", "a", "0"}, "[A]\na=0\nb=2\r\n");
        add("CR file", "[A]\ra=1\r", {"A", "b", "2"}, "[A]\ra=1\rb=2\r\n");
        // The first [A] has no z, and the z=1 of the later [a] does not count. So z=2 is added
        // after k=2, the last key line of the first section.
        add("duplicates: first key of first section", "[A]\r\nk=1\r\nk=2\r\n[a]\r\nk=3\r\nz=1\r\n",
            {"A", "k", "9", "A", "z", "2"}, "[A]\r\nk=9\r\nk=2\r\nz=2\r\n[a]\r\nk=3\r\nz=1\r\n");
        add("key before the first header is not replaced", "k=0\r\n[S]\r\n", {"S", "k", "1"},
            "k=0\r\n[S]\r\nk=1\r\n");
        // The x makes sure that the noise does not end in a line break. Exactly one CR LF is then
        // expected in front of the new header.
        const QByteArray noise = garbage(16 * 1024, 11) + "x";
        add("garbage kept", noise, {"ORNAQUIL", "k", "v"}, noise + "\r\n[ORNAQUIL]\r\nk=v\r\n");
    }

    void write()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, start);
        QFETCH(QByteArrayList, writes);
        QFETCH(QByteArray, expected);

        const QString ini = iniPath();
        if (exists)
            QVERIFY(writeBytes(ini, start));
        // Three entries make one write: section, key, value.
        for (qsizetype i = 0; i + 2 < writes.size(); i += 3)
            QVERIFY(
                platform::writePrivateProfileString(writes[i], writes[i + 1], writes[i + 2], ini));
        QCOMPARE(readBytes(ini), expected);
        // Replaced through a temporary file: nothing else is left in the folder.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Ornaquil.ini")});

        // What was written reads back (trimmed) through the reader.
        for (qsizetype i = 0; i + 2 < writes.size(); i += 3) {
            QByteArray out;
            // The default "-" tells a missing key from an empty value. Rows must not write one key
            // twice, enclose a value in quotes or exceed 255 bytes, or this check no longer fits
            // what the reader returns.
            platform::getPrivateProfileString(writes[i], writes[i + 1], "-", out, 256, ini);
            QCOMPARE(out, writes[i + 2].trimmed());
        }
    }

    // Names or values that would write lines of their own are refused; nothing changes.
    void writeRefused_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("no section") << QByteArray() << QByteArray("k") << QByteArray("v");
        // Names are trimmed before they are checked, so one made of blanks counts as empty.
        QTest::newRow("blank section") << QByteArray(" \t ") << QByteArray("k") << QByteArray("v");
        QTest::newRow("no key") << QByteArray("S") << QByteArray("  ") << QByteArray("v");
        QTest::newRow("line break in value")
            << QByteArray("S") << QByteArray("k") << QByteArray("v\r\n[PATH]\r\nZENDREL=/");
        QTest::newRow("CR in key") << QByteArray("S") << QByteArray("a\rb") << QByteArray("v");
        QTest::newRow("LF in section") << QByteArray("S\nT") << QByteArray("k") << QByteArray("v");
        // The reader takes the name up to the bracket, so this header would come back as S.
        QTest::newRow("bracket in section")
            << QByteArray("S]x") << QByteArray("k") << QByteArray("v");
        // The line would be a=b=v, which can't be told from a key a with the value b=v.
        QTest::newRow("equals in key") << QByteArray("S") << QByteArray("a=b") << QByteArray("v");
        QTest::newRow("key read as comment")
            << QByteArray("S") << QByteArray(";k") << QByteArray("v");
    }

    void writeRefused()
    {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        const QByteArray start("[S]\r\nk=v\r\n");
        QVERIFY(writeBytes(iniPath(), start));
        // Rows naming S and k would change the existing key if they were accepted, so the
        // comparison below notices a partial write too.
        QVERIFY(!platform::writePrivateProfileString(section, key, value, iniPath()));
        QCOMPARE(readBytes(iniPath()), start);
        // No file is created either.
        QVERIFY(!platform::writePrivateProfileString(section, key, value, iniPath("new.ini")));
        QVERIFY(!QFileInfo::exists(iniPath("new.ini")));
    }

    // The writer does not create missing folders: both entry points fail and leave none behind.
    void writeMissingFolder()
    {
        const QString folder = m_dir.filePath(QStringLiteral("missing"));
        const QString ini = folder + QStringLiteral("/Ornaquil.ini");
        QVERIFY(!platform::writePrivateProfileString("S", "k", "v", ini));
        QVERIFY(!modInifile::WriteIni(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"),
                                      ini));
        QVERIFY(!QFileInfo::exists(folder));
    }

    void writeReadOnlyFolder()
    {
        const QString folder = m_dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString ini = folder + QStringLiteral("/Ornaquil.ini");
        const QByteArray start("[S]\r\nk=v\r\n");
        QVERIFY(writeBytes(ini, start));
        // The file itself stays writable; only the folder is locked. Since a write needs a
        // temporary file beside the old one, it has to fail.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // Permission bits do not bind root, so the refusal can be tested only if the folder is
        // really not writable.
        const bool writable = QFileInfo(folder).isWritable();
        if (!writable) {
            QVERIFY(!platform::writePrivateProfileString("S", "k", "changed", ini));
            QVERIFY(!platform::writePrivateProfileString("S", "new", "1", ini));
        }
        // Write permission returns before the skip and the comparisons, because both can leave the
        // function and the content of a locked folder can't be deleted.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (writable)
            QSKIP("the folder stays writable for this user (root)");
        QCOMPARE(readBytes(ini), start);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Ornaquil.ini")});
    }

    // POSIX lets a rename replace a file that is itself read-only if the folder is writable. The
    // refusal therefore has to come from looking at the file's own permission, not from the
    // replacing step.
    void writeReadOnlyFile()
    {
        const QString ini = iniPath();
        const QByteArray start("[S]\r\nk=v\r\n");
        QVERIFY(writeBytes(ini, start));
        QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner));
        const bool writable = QFileInfo(ini).isWritable();
        if (!writable)
            QVERIFY(!platform::writePrivateProfileString("S", "k", "changed", ini));
        QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);
        if (writable)
            QSKIP("the file stays writable for this user (root)");
        QCOMPARE(readBytes(ini), start);
    }
};

ORNAQUIL_TEST(TestProfileFile)
#include "tst_profilefile.moc"
