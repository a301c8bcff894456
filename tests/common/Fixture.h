// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A program folder and a host folder in a temporary directory, fake services installed, and
// the program's windows created through Forms as the program does.

#include "FakeServices.h"
#include "app/Forms.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class MainView;
class frmOrnaquil;

class Fixture
{
public:
    // withHost: create a host folder with an address book, topics, HTMLIB, Mail/SEND, Temp,
    // and a settings file that names it.
    explicit Fixture(bool withHost = true);
    ~Fixture();

    platform::FakeServices& fake() { return m_services.fake; }
    QString programFolder() const { return m_program; }
    QString hostFolder() const { return m_host; }
    QString programFile(const QString& name) const;
    QString hostFile(const QString& relative) const;
    QString iniFile() const { return programFile(QStringLiteral("Ornaquil.ini")); }

    static void writeFile(const QString& path, const QByteArray& bytes);
    static QByteArray readFile(const QString& path);
    void writeIni(const QByteArray& bytes) { writeFile(iniFile(), bytes); }

    // Creates the windows registry and the main window (its start-up runs).
    MainView& start();
    // Drops every window as an ended process would, without Exit; start() begins anew.
    void stop();
    Forms& forms();
    MainView& main();
    // The main window itself, for the tests of the program's own folder.
    frmOrnaquil& window();
    // The sender's address in force, as the personal dialog's OK sets it.
    void setCallsign(const QString& callsign);
    // Shows the editor as confirming a message header does, without the header dialog.
    void showEditor();
    // Opens the header dialog from the Edit menu, types the title and confirms with OK: the
    // editor is shown and empty, the dialog hidden and still holding the header.
    void beginMessage(const QString& title = QStringLiteral("Hello"));

private:
    platform::ScopedFakeServices m_services;
    QTemporaryDir m_temp;
    QString m_program;
    QString m_host;
    std::unique_ptr<Forms> m_forms;
    std::unique_ptr<MainView> m_view;
};
