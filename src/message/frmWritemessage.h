// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The message header dialog: type, addressee, hierarchical address and title, with the host's
// address book and bulletin topics. OK hides it; it stays loaded and its fields are the header
// that queueing and the preview read until the message is queued.

#include "forms/Form.h"
#include "message/Draft.h"
#include "message/HostLists.h"
#include "message/MessageFile.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmWritemessage : public Form
{
    Q_OBJECT
public:
    frmWritemessage(WindowRegistry& windows, QWidget* owner = nullptr);

    QGroupBox* fra1 = nullptr; // the header fields
    QGroupBox* fra2 = nullptr; // the address book
    QLabel* Label1 = nullptr;  // "Type"
    QLineEdit* txtType = nullptr;
    QLabel* Label2 = nullptr;     // "To"
    QLineEdit* txtCall = nullptr; // addressee's callsign, for type P
    QComboBox* cboTo = nullptr;   // bulletin topic, for type B, in the place of txtCall
    QLabel* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* Label3 = nullptr; // "At"
    QLineEdit* txtAt = nullptr;
    QLabel* Label4 = nullptr; // "Title"
    QLineEdit* txtTitle = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* Label5 = nullptr; // "Address Book"
    QListWidget* liAddress = nullptr;

    void Form_Load() override;
    void txtType_Change();
    // Before a typed character (keyAscii, 8 for Backspace) reaches the type field.
    void txtType_KeyPress(int keyAscii);
    void txtType_MouseDown();
    void txtCall_Change();
    void txtAt_Change();
    void cboTo_Change();
    void cboTo_GotFocus();
    void liAddress_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

signals:
    // OK with a title: the dialog is hidden and holds the header; a message begins.
    void accepted();
    // Cancel or the close box: the dialog goes, and with it the message.
    void cancelled();
    // A field of the header changed, by the user or by a handler.
    void headerChanged();

public:
    // The header the fields hold: type, addressee (topic and callsign), address, title.
    MessageFile::Header header() const;
    // The fields as they stand, into a draft; and back from one, exactly as they were.
    void fillDraft(Draft::Content& draft) const;
    void restoreDraft(const Draft::Content& draft);
    // Fills the fields with a header, as typing it would: the type first, which shows the
    // fields of that type, then the addressee, the address and the title.
    void setHeader(const MessageFile::Header& header);
    // The host folder the address book was read from.
    QString hostFolder() const { return m_hostFolder; }
    // The address book is still being read; its list fills when it is ready.
    bool addressBookPending() const { return m_addressBookPending; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The close box cancels, as the Cancel button does.
    bool acceptClose() override;

private:
    // Fills the address book from the host folder in force.
    void readAddressBook(bool askWhenMissing);
    void showAddressBook(const hostlists::Sorted& book, bool askWhenMissing);

    QString m_hostFolder;
    bool m_addressBookPending = false;
    bool m_sizeFixed = false;
};
