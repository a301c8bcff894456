// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixture.h"

#include "MainView.h"
#include "app/frmOrnaquil.h"
#include "controls/EditorBox.h"
#include "forms/Settings.h"
#include "message/frmWritemessage.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Lays out a temporary program folder and, unless told not to, a small host folder, then creates
// the program's windows on demand. main(), window(), showEditor() and beginMessage() all lead to
// start(), so the first of them starts the program; files that start-up reads must be written
// before that. The view points into a window that goes with the form registry, so the view is
// always dropped first.
Fixture::Fixture(bool withHost)
{
    QDir root(m_temp.path());
    root.mkpath(QStringLiteral("program"));
    m_program = root.filePath(QStringLiteral("program"));
    // The host path stays empty and no settings file exists, which is the state TestWelcome uses
    // as a first start.
    if (!withHost)
        return;
    m_host = root.filePath(QStringLiteral("host"));
    QDir host(m_host);
    for (const char* sub : {"HTMLIB", "Mail/SEND", "Temp", "Bulls"})
        host.mkpath(QString::fromLatin1(sub));
    // Padding puts the name and the address at the same columns in both lines; the name starts at
    // the eighth character.
    writeFile(hostFile(QStringLiteral("Address.txt")),
              "DL1ABC Hans Mueller              DB0XYZ.#BAY.DEU.EU\r\n"
              "G4XYZ  Peter Smith               GB7ABC.#23.GBR.EU\r\n");
    writeFile(hostFile(QStringLiteral("Bulls/topics.txt")), "ALL\r\nPACKET\r\nSALE\r\n");
    writeIni("[PATH]\r\nZENDREL=" + QDir::toNativeSeparators(m_host).toUtf8() + "\r\n");
}

Fixture::~Fixture()
{
    m_view.reset();
    m_forms.reset();
}

QString Fixture::programFile(const QString& name) const
{
    return QDir(m_program).filePath(name);
}

QString Fixture::hostFile(const QString& relative) const
{
    return QDir(m_host).filePath(relative);
}

// Creates missing parent folders and replaces an existing file. A file that can't be opened aborts
// the whole test run, as nothing after it would mean much.
void Fixture::writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write fixture file %s", qPrintable(path));
    file.write(bytes);
}

// A file that is missing or unreadable gives the same empty result as an empty one.
QByteArray Fixture::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

MainView& Fixture::start()
{
    frmOrnaquil& window = forms().frmOrnaquil();
    // The view copies the control pointers when it is built, so a window created anew needs a new
    // view; otherwise the old one is kept.
    if (!m_view || &m_view->window() != &window)
        m_view = std::make_unique<MainView>(window);
    return *m_view;
}

void Fixture::setCallsign(const QString& callsign)
{
    Settings& settings = forms().settings();
    // Home page and e-mail are handed back as they are, so only the callsign changes.
    settings.setPersonal(settings.homepage(), settings.email(), callsign);
}

// The folders and their files stay, so the next start() finds what the stopped program wrote.
void Fixture::stop()
{
    m_view.reset();
    m_forms.reset();
}

Forms& Fixture::forms()
{
    if (!m_forms)
        m_forms = std::make_unique<Forms>(m_program);
    return *m_forms;
}

MainView& Fixture::main()
{
    return start();
}

frmOrnaquil& Fixture::window()
{
    return start().window();
}

void Fixture::showEditor()
{
    MainView& w = main();
    w.txtSendMessage->show();
    w.command("mnuMessageEdit")->setVisible(true);
    w.command("mnuMessageEdit")->setEnabled(true);
    w.txtSendMessage->setText(QString());
}

void Fixture::beginMessage(const QString& title)
{
    // Returns once the address book has been read, so the dialog is ready for typing and for OK.
    main().editMessage();
    frmWritemessage& header = forms().frmWritemessage();
    QTest::keyClicks(header.txtTitle, title);
    header.cmdOK->click();
}
