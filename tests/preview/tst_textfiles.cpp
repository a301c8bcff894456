// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixture.h"
#include "TestRegistry.h"

#include "MainView.h"
#include "controls/CheckButton.h"
#include "controls/DirListBox.h"
#include "controls/EditorBox.h"
#include "controls/FileListBox.h"
#include "preview/frmOpenFile.h"
#include "preview/frmSaveFile.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

namespace {

// Clicks a file of the open dialog's list the way the user does: the row becomes current.
void clickFile(frmOpenFile& dialog, const QString& name)
{
    // The lookup is an exact, case-sensitive match and gives -1 for a name that is not listed. The
    // position in fileNames() is then used as the model row, so the two must keep the same order.
    const int row = int(dialog.File1->fileNames().indexOf(name));
    // A failing QVERIFY2 returns from this helper alone. The failure is recorded, but the calling
    // test runs on to its next check, so later messages may just follow from this one.
    QVERIFY2(row >= 0, qPrintable(name + QStringLiteral(" is not listed")));
    // Qt emits currentChanged only when the row was not current before. That matters to
    // unreadableFile, which clicks the same name twice in one dialog.
    dialog.File1->selectionModel()->setCurrentIndex(dialog.File1->model()->index(row, 0),
                                                    QItemSelectionModel::ClearAndSelect);
}

// Tries the access for real instead of reading mode bits, since root gets past those. With
// WriteOnly a missing file is created as a side effect. The probe closes when it goes out of
// scope.
bool canOpen(const QString& path, QIODevice::OpenMode mode)
{
    QFile probe(path);
    return probe.open(mode);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with a matching _data slot runs once per
// row of that table. Every test builds its own Fixture, so no files, forms or recorded message
// boxes carry over from one to the next.
class TestTextFiles : public QObject
{
    Q_OBJECT
private slots:
    void openDialogOnlyWhileWriting()
    {
        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("a.txt")), "x");
        Fixture::writeFile(fx.programFile(QStringLiteral("B.TXT")), "y");
        Fixture::writeFile(fx.programFile(QStringLiteral("c.doc")), "z");
        MainView& main = fx.start();

        // Triggered before showEditor(), the action must open nothing. The check holds whether the
        // action is disabled, in which case trigger() does nothing, or its handler declines.
        main.command("mnuMessageEdit")->trigger();
        QVERIFY(!fx.forms().isLoaded<frmOpenFile>());

        fx.showEditor();
        main.command("mnuMessageEdit")->trigger();
        frmOpenFile* dialog = fx.forms().loaded<frmOpenFile>();
        QVERIFY(dialog);
        QVERIFY(!dialog->isHidden());
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->Label1->text(),
                 QStringLiteral("Click on a filename for editing in Ornaquil"));
        QCOMPARE(dialog->Dir1->path(), fx.forms().programFolder());
        // Covers filter and order at once: c.doc is left out, B.TXT matches despite its capitals,
        // and a.txt comes first, whereas plain character order would put the capital B ahead.
        QCOMPARE(dialog->File1->fileNames(),
                 (QStringList{QStringLiteral("a.txt"), QStringLiteral("B.TXT")}));

        // Cancel closes and adds nothing.
        QTest::mouseClick(dialog->Check1, Qt::LeftButton);
        // Once the form is no longer loaded, the dialog pointer must not be used again.
        QVERIFY(!fx.forms().isLoaded<frmOpenFile>());
        QCOMPARE(main.editorText(), QString());
    }

    // The selection is given as start and length in the text of "before"; "after" is the whole
    // editor text once the file has been clicked "clicks" times.
    void addFile_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("after");

        QTest::newRow("into an empty editor") << QString() << 0 << 0 << QByteArray("one\r\ntwo\r\n")
                                              << 1 << QStringLiteral("one\r\ntwo\r\n");
        // The result is "Hi\r\n" followed by two copies of "L1\r\nL2\r\n", with no blank line or
        // other separator put between them.
        QTest::newRow("same file twice, copies back to back")
            << QStringLiteral("Hi\r\n") << 0 << 0 << QByteArray("L1\r\nL2\r\n") << 2
            << QStringLiteral("Hi\r\nL1\r\nL2\r\nL1\r\nL2\r\n");
        QTest::newRow("no final line break joins the next text")
            << QStringLiteral("Dear ") << 0 << 0 << QByteArray("last line") << 2
            << QStringLiteral("Dear last linelast line");
        // Start 4 and length 3 select "two". The word must survive and "+added" must land at the
        // end, not at the selection.
        QTest::newRow("selection neither replaced nor removed")
            << QStringLiteral("one two three") << 4 << 3 << QByteArray("+added") << 1
            << QStringLiteral("one two three+added");
        QTest::newRow("caret at the start, text still goes to the end")
            << QStringLiteral("abc") << 0 << 0 << QByteArray("def") << 1
            << QStringLiteral("abcdef");
        // Byte 0xE9 becomes U+00E9 and 0x80 becomes the euro sign, as in Windows-1252; Latin-1
        // would turn 0x80 into a control character. The space after \xe9 also ends the hex escape.
        QTest::newRow("8-bit text decoded") << QString() << 0 << 0 << QByteArray("caf\xe9 \x80")
                                            << 1 << QStringLiteral("caf\u00e9 \u20ac");
        // The selection covers "ep", so this row would also catch an empty file wiping the
        // selected text.
        QTest::newRow("empty file adds nothing")
            << QStringLiteral("kept") << 1 << 2 << QByteArray() << 1 << QStringLiteral("kept");
    }

    // The expected text is built up over one or more rounds of opening the dialog and clicking,
    // then the caret is checked, because later typing depends on where it was left.
    void addFile()
    {
        QFETCH(QString, before);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QByteArray, content);
        QFETCH(int, clicks);
        QFETCH(QString, after);

        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("add.txt")), content);
        MainView& main = fx.start();
        fx.showEditor();
        main.txtSendMessage->setText(before);
        QTextCursor cursor = main.txtSendMessage->textCursor();
        // Cursor positions count a line break as one character, unlike the "\r\n" in the strings.
        // The rows with a nonzero start contain no line breaks, so their offsets agree with the
        // string.
        cursor.setPosition(selStart);
        // KeepAnchor leaves the anchor at selStart and moves the other end. With a length of 0
        // this is a plain caret without a selection.
        cursor.setPosition(selStart + selLength, QTextCursor::KeepAnchor);
        main.txtSendMessage->setTextCursor(cursor);

        for (int i = 0; i < clicks; ++i) {
            // Adding a file closes the dialog, so each round has to open it again and fetch a
            // fresh pointer.
            main.command("mnuMessageEdit")->trigger();
            frmOpenFile* dialog = fx.forms().loaded<frmOpenFile>();
            QVERIFY(dialog);
            clickFile(*dialog, QStringLiteral("add.txt"));
            QVERIFY(!fx.forms().isLoaded<frmOpenFile>());
        }

        QCOMPARE(main.editorText(), after);
        QVERIFY(main.editorVisible());
        const QTextCursor caret = main.txtSendMessage->textCursor();
        // characterCount() includes the document's closing paragraph separator, so the last caret
        // position is one less: "abcdef" counts 7 and the caret stands at 6.
        QCOMPARE(caret.position(), main.txtSendMessage->document()->characterCount() - 1);
        QVERIFY(!caret.hasSelection());
        QVERIFY(fx.fake().messageBoxes.isEmpty());

        // What is typed next lands right after the added text.
        main.insertAtCaret(QStringLiteral("X"));
        QCOMPARE(main.editorText(), after + QStringLiteral("X"));
    }

    // The mouse, not the selection model: the list takes the focus on the press, and the
    // file under the pointer (here the only one) must still be added.
    void clickWithTheMouse()
    {
        Fixture fx;
        Fixture::writeFile(fx.programFile(QStringLiteral("only.txt")), "from the file");
        MainView& main = fx.start();
        main.show();
        // Real mouse and focus handling needs windows that are on screen, hence the waits here and
        // for the dialog below, which the other tests do without.
        QVERIFY(QTest::qWaitForWindowExposed(main.widget()));
        fx.showEditor();
        main.command("mnuMessageEdit")->trigger();
        frmOpenFile* dialog = fx.forms().loaded<frmOpenFile>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // The names come from a worker thread, just after the dialog shows.
        QTRY_COMPARE(dialog->File1->model()->rowCount(), 1);
        // visualRect() is in viewport coordinates, so the click has to go to the viewport and not
        // to the list widget itself.
        const QRect row = dialog->File1->visualRect(dialog->File1->model()->index(0, 0));
        QTest::mouseClick(dialog->File1->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(main.editorText(), QStringLiteral("from the file"));
        QVERIFY(!fx.forms().isLoaded<frmOpenFile>());
        // Typing goes on in the message.
        QTRY_VERIFY(main.txtSendMessage->hasFocus());
    }

    void unreadableFile_data()
    {
        QTest::addColumn<bool>("byPermission");
        QTest::newRow("no read permission") << true;
        QTest::newRow("vanished after listing") << false;
    }

    // A failed read must report once, keep the dialog open and leave the message alone. In both
    // variants the dialog is opened while the file is still fine, so the name is listed before the
    // file goes bad.
    void unreadableFile()
    {
        QFETCH(bool, byPermission);
        Fixture fx;
        const QString path = fx.programFile(QStringLiteral("locked.txt"));
        Fixture::writeFile(path, "secret");
        MainView& main = fx.start();
        fx.showEditor();
        main.txtSendMessage->setText(QStringLiteral("my message"));
        main.command("mnuMessageEdit")->trigger();
        frmOpenFile* dialog = fx.forms().loaded<frmOpenFile>();
        QVERIFY(dialog);

        if (byPermission) {
#ifndef Q_OS_UNIX
            // QSKIP returns from the test, so on other platforms the permission steps below are
            // compiled but not run.
            QSKIP("a file made unreadable through its mode bits; POSIX only");
#endif
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
            // Root can read a file whose mode bits are all cleared. The failure cannot be provoked
            // then, so the test is skipped after the bits are restored.
            if (canOpen(path, QIODevice::ReadOnly)) {
                QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
                QSKIP("the file stays readable for this user (root)");
            }
        } else {
            // The names are read by a worker thread, so they are asked for before the file is
            // removed. Removing it first could keep it off the list, and clickFile would have no
            // row to click.
            QVERIFY(dialog->File1->fileNames().contains(QStringLiteral("locked.txt")));
            QVERIFY(QFile::remove(path));
        }
        clickFile(*dialog, QStringLiteral("locked.txt"));

        QCOMPARE(fx.fake().messageBoxes.size(), 1);
        QVERIFY(fx.fake().messageBoxes.first().contains(QDir::toNativeSeparators(path)));
        // The same dialog object must still be loaded, since the retry below uses this pointer.
        QCOMPARE(fx.forms().loaded<frmOpenFile>(), dialog);
        QCOMPARE(main.editorText(), QStringLiteral("my message"));

        // Once the file can be read, clicking the same name again adds it.
        if (byPermission)
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        else
            Fixture::writeFile(path, "secret");
        clickFile(*dialog, QStringLiteral("locked.txt"));
        QCOMPARE(main.editorText(), QStringLiteral("my messagesecret"));
        QVERIFY(!fx.forms().isLoaded<frmOpenFile>());
    }

    void saveDialogOnLoad()
    {
        Fixture fx;
        fx.start();
        frmSaveFile& dialog = fx.forms().frmSaveFile();
        // The beep is counted before show() is called, so it has to come without the dialog being
        // shown.
        QCOMPARE(fx.fake().beeps, 1);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save Message?"));
        QCOMPARE(dialog.Dir1->path(), fx.forms().programFolder());
        QCOMPARE(
            dialog.Label1->text(),
            QStringLiteral("Choosing OK will save your message as Ornaquil.txt in the specified "
                           "folder. Clicking Cancel exits without saving your message."));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowSystemMenuHint));

        // A close request from the window system is refused: only OK and Cancel leave.
        dialog.show();
        // QWidget::close() returns false when the close event is ignored, and the window stays
        // open.
        QVERIFY(!dialog.close());
        QCOMPARE(fx.forms().loaded<frmSaveFile>(), &dialog);
        QVERIFY(!fx.main().programEnded());

        // A drive's root takes the name directly, with no doubled separator.
        const QString root = QDir::rootPath();
        // A root path already ends in a separator. On Unix the target must be "/Ornaquil.txt", not
        // "//Ornaquil.txt".
        QCOMPARE(dialog.Dir1->setPath(root), DirListBox::SetPathResult::Ok);
        QCOMPARE(dialog.targetFile(), root + QStringLiteral("Ornaquil.txt"));
    }

    void save_data()
    {
        QTest::addColumn<QString>("existing"); // a file already in the folder, or empty
        QTest::addColumn<QString>("written");  // the name that ends up holding the message

        QTest::newRow("new file") << QString() << QStringLiteral("Ornaquil.txt");
        // The old file holds 500 bytes and the saved message 26, so leftovers would show if the
        // file were not cut to its new length.
        QTest::newRow("replaces an older, longer file")
            << QStringLiteral("Ornaquil.txt") << QStringLiteral("Ornaquil.txt");
        // The existing spelling is kept. On a case-sensitive file system, writing "Ornaquil.txt"
        // beside it would leave two files and fail the listing check in save().
        QTest::newRow("replaces the same name in other case")
            << QStringLiteral("ORNAQUIL.TXT") << QStringLiteral("ORNAQUIL.TXT");
    }

    void save()
    {
        QFETCH(QString, existing);
        QFETCH(QString, written);

        Fixture fx;
        MainView& main = fx.start();
        fx.showEditor();
        main.txtSendMessage->setText(QStringLiteral("Line 1\r\n\u20ac 5 \u263a\r\nend"));

        // A folder of its own stands in for a drive's root: the file goes straight into it.
        QTemporaryDir target;
        QVERIFY(target.isValid());
        if (!existing.isEmpty())
            Fixture::writeFile(QDir(target.path()).filePath(existing), QByteArray(500, 'o'));

        frmSaveFile& dialog = fx.forms().frmSaveFile();
        dialog.show();
        QCOMPARE(dialog.Dir1->setPath(target.path()), DirListBox::SetPathResult::Ok);
        QTest::mouseClick(dialog.Check1, Qt::LeftButton);

        QVERIFY(main.programEnded());
        QVERIFY(fx.fake().messageBoxes.isEmpty());
        // Comparing the whole listing also shows that no second spelling and no temporary file
        // stays behind.
        QCOMPARE(QDir(target.path()).entryList(QDir::Files), QStringList{written});
        // The euro sign is saved as the single byte 0x80. U+263A has no such byte and becomes a
        // decimal character reference, 0x263A being 9786. A line break is added after "end", which
        // had none.
        QCOMPARE(Fixture::readFile(QDir(target.path()).filePath(written)),
                 QByteArray("Line 1\r\n\x80 5 &#9786;\r\nend\r\n"));
    }

    void cancelEndsWithoutSaving()
    {
        Fixture fx;
        MainView& main = fx.start();
        fx.showEditor();
        main.txtSendMessage->setText(QStringLiteral("unsent"));
        frmSaveFile& dialog = fx.forms().frmSaveFile();
        dialog.show();
        QTest::mouseClick(dialog.Check2, Qt::LeftButton);
        QVERIFY(main.programEnded());
        // The program folder is the place to look because the dialog starts there and this test
        // does not change it.
        QVERIFY(!QFileInfo::exists(fx.programFile(QStringLiteral("Ornaquil.txt"))));
    }

    void saveFails_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("read-only folder") << QStringLiteral("readonly");
        QTest::newRow("folder removed meanwhile") << QStringLiteral("removed");
        QTest::newRow("the name is taken by a folder") << QStringLiteral("folder");
    }

    // Each variant spoils the target in its own way, but all must end alike: the program runs on,
    // the dialog and the message stay, one box names the file, and a second try elsewhere
    // succeeds.
    void saveFails()
    {
        QFETCH(QString, how);
        Fixture fx;
        MainView& main = fx.start();
        fx.showEditor();
        main.txtSendMessage->setText(QStringLiteral("precious"));

        QTemporaryDir root;
        const QString folder = QDir(root.path()).filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = QDir(folder).filePath(QStringLiteral("Ornaquil.txt"));
        frmSaveFile& dialog = fx.forms().frmSaveFile();
        // The folder is chosen while it is still intact, so the failure comes from the save itself
        // and not from setPath().
        QCOMPARE(dialog.Dir1->setPath(folder), DirListBox::SetPathResult::Ok);

        if (how == u"readonly") {
            Fixture::writeFile(file, "old copy");
            // Read and execute let the folder be listed and entered, but no entry can be created,
            // renamed or removed in it. An existing file could still be overwritten in place, so
            // the file loses its write permission too.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
            // Opening for writing creates "probe" if the folder allows it, which tells whether the
            // mode bits bind this user.
            const bool writable =
                canOpen(QDir(folder).filePath(QStringLiteral("probe")), QIODevice::WriteOnly);
            if (writable) {
                QFile::setPermissions(folder,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QSKIP("the folder stays writable for this user (root)");
            }
        } else if (how == u"removed") {
            QVERIFY(QDir(folder).removeRecursively());
        } else {
            // A folder now bears the target's name, so it cannot be opened as a file for writing.
            QVERIFY(QDir().mkpath(file));
        }

        QTest::mouseClick(dialog.Check1, Qt::LeftButton);

        QVERIFY(!main.programEnded());
        QCOMPARE(fx.forms().loaded<frmSaveFile>(), &dialog);
        QCOMPARE(main.editorText(), QStringLiteral("precious"));
        QCOMPARE(fx.fake().messageBoxes.size(), 1);
        QVERIFY(fx.fake().messageBoxes.first().contains(QDir::toNativeSeparators(file)));
        // The button has to read 0 after the failed save; the same button is pressed again below.
        QCOMPARE(dialog.Check1->value(), 0);
        if (how == u"readonly") {
            QCOMPARE(Fixture::readFile(file), QByteArray("old copy"));
            // Write permission is given back so that QTemporaryDir can delete the folder's
            // contents when the test ends.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }

        // Another folder then works.
        QTemporaryDir other;
        QCOMPARE(dialog.Dir1->setPath(other.path()), DirListBox::SetPathResult::Ok);
        QTest::mouseClick(dialog.Check1, Qt::LeftButton);
        QVERIFY(main.programEnded());
        QCOMPARE(Fixture::readFile(QDir(other.path()).filePath(QStringLiteral("Ornaquil.txt"))),
                 QByteArray("precious\r\n"));
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
ORNAQUIL_TEST(TestTextFiles)
#include "tst_textfiles.moc"
