#pragma once
// "Save Message?": offered at Exit while the editor holds text. Either answer ends the
// program; a save that fails keeps the dialog (and the text) for another folder.

#include "app/Form.h"

class CheckButton;
class DirListBox;
class DriveListBox;
class LineControl;
class QGroupBox;
class QLabel;

class frmSaveFile : public Form
{
    Q_OBJECT
public:
    frmSaveFile(Forms& forms, QWidget* owner = nullptr);

    QLabel* Label1 = nullptr;
    LineControl* Line1 = nullptr;
    QGroupBox* Frame1 = nullptr; // "Drive"
    DriveListBox* Drive1 = nullptr;
    QGroupBox* Frame2 = nullptr;   // "Folder"
    DirListBox* Dir1 = nullptr;    // the folder the file goes to
    CheckButton* Check1 = nullptr; // OK
    CheckButton* Check2 = nullptr; // Cancel

    void Form_Load() override;
    void Drive1_Change();
    void Check1_Click();
    void Check2_Click();

    // The file OK writes: "Ornaquil.txt" in the chosen folder.
    QString targetFile() const;

protected:
    // Only OK and Cancel leave this dialog.
    bool acceptClose() override { return false; }
};
