// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// An input plugin for tests of the real program: loaded into it by Qt's generic plugin
// mechanism (QT_QPA_GENERIC_PLUGINS=ornaquilscript), it reads one command a line from the
// program's standard input and answers one line on its standard output. It types with key
// events, clicks, and reads back what a user would see, so a test can drive the installed
// executable offscreen without the program knowing.
//
//   ping                       ok
//   trigger <action>           ok | error       (an action of the menus, by object name)
//   keys <widget> <text>       ok | error       (text percent-encoded; a line break is Enter)
//   click <button>             ok | error
//   modal                      modal <text> | modal -   (the message box on top, if any)
//   answer <button caption>    ok | error       (caption without '&', percent-encoded)
//   text <widget>              text <text> | error
//   enabled <widget>           enabled 1 | enabled 0 | error
//   visible <widget>           visible 1 | visible 0 | error

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

template <class T> T* named(const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name)
            if (auto* self = qobject_cast<T*>(top))
                return self;
        if (T* found = top->findChild<T*>(name))
            return found;
    }
    return nullptr;
}

QString decoded(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QByteArray encoded(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

void type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(widget, Qt::Key_Return);
        else if (c.unicode() < 128 && c.unicode() >= 32)
            QTest::keyClick(widget, char(c.unicode()));
        else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
}

class ScriptedInput : public QObject
{
public:
    ScriptedInput() : m_notifier(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &ScriptedInput::readInput);
    }

private:
    void readInput()
    {
        char buffer[65536];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            m_notifier.setEnabled(false);
            return;
        }
        m_pending.append(buffer, n);
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(m_pending.left(end));
            m_pending.remove(0, end + 1);
            const QByteArray reply = run(line) + '\n';
            std::fwrite(reply.constData(), 1, size_t(reply.size()), stdout);
            std::fflush(stdout);
        }
    }

    QByteArray run(const QString& line)
    {
        const QString command = line.section(u' ', 0, 0);
        const QString name = line.section(u' ', 1, 1);
        const QString rest = line.section(u' ', 2);
        if (command == u"ping")
            return "ok";
        if (command == u"trigger") {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* action = top->findChild<QAction*>(name); action && action->isEnabled()) {
                    action->trigger();
                    return "ok";
                }
            return "error";
        }
        if (command == u"modal") {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box ? "modal " + encoded(box->text()) : QByteArray("modal -");
        }
        if (command == u"answer") {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return "error";
            for (QAbstractButton* button : box->buttons())
                if (button->text().remove(u'&') == decoded(name)) {
                    // Clicked once this answer is out: the box's own loop ends then.
                    QMetaObject::invokeMethod(button, &QAbstractButton::click,
                                              Qt::QueuedConnection);
                    return "ok";
                }
            return "error";
        }
        QWidget* widget = named<QWidget>(name);
        if (!widget)
            return "error";
        if (command == u"keys") {
            type(widget, decoded(rest));
            return "ok";
        }
        if (command == u"click") {
            auto* button = qobject_cast<QAbstractButton*>(widget);
            if (!button)
                return "error";
            button->click();
            return "ok";
        }
        if (command == u"enabled")
            return widget->isEnabled() ? "enabled 1" : "enabled 0";
        if (command == u"visible")
            return widget->isVisible() ? "visible 1" : "visible 0";
        if (command == u"text") {
            if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
                return "text " + encoded(edit->toPlainText());
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                return "text " + encoded(edit->text());
            if (auto* combo = qobject_cast<QComboBox*>(widget))
                return "text " + encoded(combo->currentText());
        }
        return "error";
    }

    QSocketNotifier m_notifier;
    QByteArray m_pending;
};

} // namespace

class ScriptedInputPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ScriptedInput.json")
public:
    QObject* create(const QString& key, const QString& parameters) override
    {
        Q_UNUSED(parameters);
        return key.compare(QStringLiteral("ornaquilscript"), Qt::CaseInsensitive) == 0
                   ? new ScriptedInput
                   : nullptr;
    }
};

#include "ScriptedInput.moc"
