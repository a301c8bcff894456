#pragma once
// The host folder dialog. It stays loaded, hidden, for the whole run: the folder of its file
// list is the host folder every other window reads.

#include "app/AppForm.h"

class CheckButton;
class DirListBox;
class DriveListBox;
class FileListBox;

class frmPath2Zendrel : public AppForm
{
    Q_OBJECT
public:
    frmPath2Zendrel(Forms& forms, QWidget* owner = nullptr);

    DriveListBox* Drive1 = nullptr;
    DirListBox* Dir1 = nullptr;
    FileListBox* File1 = nullptr;  // hidden; its folder is the host folder
    CheckButton* Check1 = nullptr; // OK
    CheckButton* Check2 = nullptr; // Cancel

    void Form_Load() override;
    void Drive1_Change();
    void Dir1_Change();
    void Check1_Click();
    void Check2_Click();

    // The host folder (the file list's folder).
    QString hostFolder() const;
    // The folder the folder list stands on.
    QString folderListed() const;

protected:
    // Closing only hides it: the folder it holds stays in force.
    bool acceptClose() override;
};
