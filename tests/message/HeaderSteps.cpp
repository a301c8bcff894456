// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HeaderSteps.h"

#include "Fixture.h"
#include "MainView.h"
#include "forms/Settings.h"
#include "message/frmWritemessage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace headersteps {

// Missing trailing fields count as empty, since QStringList::value returns an empty string past
// the end of the list, so a short list is enough to call this.
void writeHeader(Fixture& fx, const QStringList& fields)
{
    MainView& main = fx.main();
    Settings& settings = fx.forms().settings();
    settings.setPersonal(settings.homepage(), settings.email(), QStringLiteral("PA3XYZ"));
    main.editMessage();
    frmWritemessage& dialog = fx.forms().frmWritemessage();
    QTest::keyClicks(dialog.txtType, fields.value(0));
    // An empty topic leaves whatever the list already shows, whereas callsign, At and title are
    // overwritten even by an empty field.
    if (!fields.value(1).isEmpty())
        dialog.cboTo->setEditText(fields.value(1));
    dialog.txtCall->setText(fields.value(2));
    dialog.txtAt->setText(fields.value(3));
    dialog.txtTitle->setText(fields.value(4));
    dialog.cmdOK->click();
}

} // namespace headersteps
