#include "preview/frmSaveFile.h"

#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "controls/CheckButton.h"
#include "controls/ClassicLook.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/LineControl.h"
#include "platform/AnsiCodec.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Twips.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QSaveFile>

namespace {

using classiclook::blueText;

QFont dialogFont(bool bold = false)
{
    return classiclook::designFont(8.25, bold);
}

// Writes the file whole or not at all: an old file of that name survives a failed write.
bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Left uncommitted, the temporary file is dropped and the old one stays.
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

frmSaveFile::frmSaveFile(Forms& forms, QWidget* owner)
    : Form(forms, owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSaveFile"));
    setWindowTitle(QStringLiteral("Save Message?"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/ornaquil.png")));
    setFont(dialogFont());

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setPalette(blueText(Label1->palette()));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Down to just above the line: room for a third line where the face is wider than the
    // design's.
    place(Label1, 120, 120, 4935, 585);

    Line1 = new LineControl(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setPoints(0, 720, 5040, 720);

    Frame1 = new QGroupBox(QStringLiteral("Drive"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, 120, 840, 1935, 735);
    Drive1 = new DriveListBox(Frame1);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    place(Drive1, 120, 300, 1695, 315);

    Frame2 = new QGroupBox(QStringLiteral("Folder"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    place(Frame2, 120, 1680, 1935, 1815);
    Dir1 = new DirListBox(Frame2);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    place(Dir1, 120, 300, 1695, 1395);

    Check1 = new CheckButton(QStringLiteral("OK"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    place(Check1, 2520, 2880, 975, 495);
    Check2 = new CheckButton(QStringLiteral("Cancel"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    place(Check2, 3960, 2880, 975, 495);
    for (CheckButton* button : {Check1, Check2}) {
        button->setFont(dialogFont(true));
        button->setPalette(blueText(button->palette()));
    }

    connect(Drive1, &DriveListBox::changed, this, &frmSaveFile::Drive1_Change);
    connect(Check1, &CheckButton::clicked, this, &frmSaveFile::Check1_Click);
    connect(Check2, &CheckButton::clicked, this, &frmSaveFile::Check2_Click);

    // The designed size is that of the area inside the frame; the controls fill it.
    setFixedSize(platform::twips(5115), platform::twips(3540));
    centerOnScreen();
}

void frmSaveFile::Form_Load()
{
    platform::services().beep();
    Dir1->setPath(forms().programFolder());
    {
        // The drive list follows without moving the folder list back to the drive's root.
        const QSignalBlocker quiet(Drive1);
        Drive1->setDrive(Dir1->path());
    }
    Label1->setText(QStringLiteral("Choosing OK will save your message as") +
                    QStringLiteral(" Ornaquil.txt in the specified folder. Clicking Cancel") +
                    QStringLiteral(" exits without saving your message."));
}

void frmSaveFile::Drive1_Change()
{
    // A drive that isn't ready leaves the folder list where it was.
    Dir1->setPath(Drive1->drive());
}

QString frmSaveFile::targetFile() const
{
    return platform::joinPath(Dir1->path(), QStringLiteral("Ornaquil.txt"));
}

void frmSaveFile::Check1_Click()
{
    frmOrnaquil& main = forms().frmOrnaquil();
    const QString path = targetFile();
    if (!writeWhole(path, platform::ansi::encodeHtml(main.editorText() + QStringLiteral("\r\n")))) {
        // The message is still only in the editor: keep it, and let another folder be chosen.
        Check1->setValue(0);
        platform::services().messageBox(QStringLiteral("The message could not be saved as \"") +
                                        QDir::toNativeSeparators(path) +
                                        QStringLiteral("\". Choose another folder."));
        return;
    }
    main.endProgram();
}

void frmSaveFile::Check2_Click()
{
    forms().frmOrnaquil().endProgram();
}
