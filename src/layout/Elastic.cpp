// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/Elastic.h"

#include "layout/ElasticMath.h"
#include "platform/Twips.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QSet>
#include <QVariant>
#include <QWidget>

#include <limits>
#include <utility>

namespace {

constexpr Qt::WindowStates FixedSizeStates =
    Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// A line's end points, in the order they are recorded into top, left, height and width.
constexpr const char* LinePoints[] = {"y1", "x1", "y2", "x2"};

bool isLine(const QObject* control)
{
    return control->property("elasticLine").toBool();
}

// The outer size, frame included, where the platform knows the frame; frameGeometry() falls
// back to the widget's own geometry when it doesn't.
QSize outerSize(const QWidget* frm)
{
    return frm->frameGeometry().size();
}

QSize frameExtra(const QWidget* frm)
{
    return frm->frameGeometry().size() - frm->size();
}

// The smallest pixel count that is at least t twips.
int pixelsAtLeast(double t)
{
    int px = platform::pixelsFromTwips(t);
    while (platform::toTwips(px) < t)
        ++px;
    return px;
}

std::optional<qint16> readTwips(const QObject* control, const char* name)
{
    const QVariant value = control->property(name);
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return elastic::toField(v);
}

// Sets a property the control already has; one it lacks is not added.
void writeTwips(QObject* control, const char* name, std::optional<int> value)
{
    if (value && control->property(name).isValid())
        control->setProperty(name, *value);
}

} // namespace

QList<QObject*> Elastic::controlsOf(QWidget* frm)
{
    QList<QObject*> controls;
    if (!frm)
        return controls;
    const QList<QWidget*> widgets = frm->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->property("elasticControl").toBool() || isLine(w))
            controls << w;
    }
    // Menu items count as controls although they have no place: they take their entries.
    QSet<QAction*> seen;
    auto addActions = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            if (!seen.contains(a)) {
                seen.insert(a);
                controls << a;
            }
        }
    };
    const QList<QMenuBar*> bars = frm->findChildren<QMenuBar*>();
    for (const QMenuBar* bar : bars)
        addActions(bar->actions());
    const QList<QMenu*> menus = frm->findChildren<QMenu*>();
    for (const QMenu* menu : menus)
        addActions(menu->actions());
    return controls;
}

void Elastic::Init(QWidget* frm, std::optional<int> nWindState)
{
    if (!frm)
        return;

    const QSize outer = outerSize(frm);
    const std::optional<qint16> height = elastic::toField(platform::toTwips(outer.height()));
    const std::optional<qint16> width = elastic::toField(platform::toTwips(outer.width()));
    StartHeight = height.value_or(0);
    StartWidth = width.value_or(0);
    m_heightRecorded = height.has_value();
    m_widthRecorded = width.has_value();

    QList<QObject*> controls = controlsOf(frm);
    // LastIndex is 16 bits wide; entries beyond its reach can't be addressed.
    constexpr qsizetype maxControls = qsizetype(std::numeric_limits<qint16>::max()) + 1;
    if (controls.size() > maxControls)
        controls.resize(maxControls);
    const int count = int(controls.size());
    LastIndex = qint16(count - 1);
    SkipResize = true;
    SavedTop = QVector<qint16>(count, 0);
    SavedLeft = QVector<qint16>(count, 0);
    SavedHeight = QVector<qint16>(count, 0);
    SavedWidth = QVector<qint16>(count, 0);
    SavedRightMargin = QVector<qint16>(count, 0);
    m_recorded = QVector<quint8>(count, 0);
    m_controls.clear();
    for (QObject* control : std::as_const(controls))
        m_controls << control;

    for (int i = 0; i <= LastIndex; ++i)
        recordControl(i, controls.at(i));

    if (nWindState)
        frm->setWindowState(frm->windowState() & ~FixedSizeStates);
    applyMinimumSize(frm);
    // Anything above may have raised a resize; the first one to come is still to be ignored.
    SkipResize = true;
}

void Elastic::recordControl(int index, QObject* control)
{
    quint8& recorded = m_recorded[index];
    auto keep = [&](QVector<qint16>& saved, std::optional<qint16> value, Recorded bit) {
        if (value) {
            saved[index] = *value;
            recorded |= bit;
        }
    };

    if (isLine(control)) {
        keep(SavedTop, readTwips(control, LinePoints[0]), TopRecorded);
        keep(SavedLeft, readTwips(control, LinePoints[1]), LeftRecorded);
        keep(SavedHeight, readTwips(control, LinePoints[2]), HeightRecorded);
        keep(SavedWidth, readTwips(control, LinePoints[3]), WidthRecorded);
        return;
    }
    if (const auto* w = qobject_cast<const QWidget*>(control)) {
        const QRect g = w->geometry();
        keep(SavedTop, elastic::toField(platform::toTwips(g.y())), TopRecorded);
        keep(SavedLeft, elastic::toField(platform::toTwips(g.x())), LeftRecorded);
        keep(SavedHeight, elastic::toField(platform::toTwips(g.height())), HeightRecorded);
        keep(SavedWidth, elastic::toField(platform::toTwips(g.width())), WidthRecorded);
    }
    keep(SavedRightMargin, readTwips(control, "rightMargin"), RightMarginRecorded);
}

void Elastic::FormResize(QWidget* frm)
{
    if (!frm)
        return;
    const bool updatesWereEnabled = frm->updatesEnabled();
    if (SkipResize) {
        SkipResize = false;
        return;
    }
    // Hold the painting until every control has moved, so the window repaints once.
    frm->setUpdatesEnabled(false);

    snapToHalf(frm);
    applyMinimumSize(frm);

    const QSize outer = outerSize(frm);
    elastic::Ratios r = elastic::ratios(StartHeight, StartWidth, platform::toTwips(outer.height()),
                                        platform::toTwips(outer.width()));
    if (!m_heightRecorded)
        r.vertical.reset();
    if (!m_widthRecorded)
        r.horizontal.reset();

    for (int i = 0; i <= LastIndex && i < m_controls.size(); ++i) {
        if (QObject* control = m_controls.at(i))
            layOutControl(i, control, r.vertical, r.horizontal);
    }

    frm->setUpdatesEnabled(updatesWereEnabled);
}

void Elastic::layOutControl(int index, QObject* control, std::optional<double> vertical,
                            std::optional<double> horizontal)
{
    const quint8 recorded = m_recorded.value(index);
    auto value = [&](const QVector<qint16>& saved, std::optional<double> ratio,
                     Recorded bit) -> std::optional<int> {
        if (!(recorded & bit) || !ratio)
            return std::nullopt;
        return elastic::scaled(saved.at(index), *ratio);
    };

    if (isLine(control)) {
        writeTwips(control, LinePoints[0], value(SavedTop, vertical, TopRecorded));
        writeTwips(control, LinePoints[1], value(SavedLeft, horizontal, LeftRecorded));
        writeTwips(control, LinePoints[2], value(SavedHeight, vertical, HeightRecorded));
        writeTwips(control, LinePoints[3], value(SavedWidth, horizontal, WidthRecorded));
        if (control->metaObject()->indexOfMethod("applyPoints()") >= 0)
            QMetaObject::invokeMethod(control, "applyPoints");
        return;
    }

    if (auto* w = qobject_cast<QWidget*>(control)) {
        QRect g = w->geometry();
        if (const auto top = value(SavedTop, vertical, TopRecorded))
            g.moveTop(platform::pixelsFromTwips(*top));
        if (const auto left = value(SavedLeft, horizontal, LeftRecorded))
            g.moveLeft(platform::pixelsFromTwips(*left));
        // A negative size can't be given to a control; it keeps the size it has.
        if (const auto height = value(SavedHeight, vertical, HeightRecorded);
            height && *height >= 0)
            g.setHeight(platform::pixelsFromTwips(*height));
        if (const auto width = value(SavedWidth, horizontal, WidthRecorded); width && *width >= 0)
            g.setWidth(platform::pixelsFromTwips(*width));
        if (g != w->geometry())
            w->setGeometry(g);
    }
    writeTwips(control, "rightMargin", value(SavedRightMargin, horizontal, RightMarginRecorded));
}

void Elastic::snapToHalf(QWidget* frm) const
{
    // A minimised, maximised or full-screen window can't take another size.
    if (frm->windowState() & FixedSizeStates)
        return;
    const elastic::MinSize half = elastic::minSize(StartHeight, StartWidth);
    const QSize extra = frameExtra(frm);
    if (m_heightRecorded && platform::toTwips(outerSize(frm).height()) < half.height)
        frm->resize(frm->width(), pixelsAtLeast(half.height) - extra.height());
    if (m_widthRecorded && platform::toTwips(outerSize(frm).width()) < half.width)
        frm->resize(pixelsAtLeast(half.width) - extra.width(), frm->height());
}

void Elastic::applyMinimumSize(QWidget* frm) const
{
    // Keeps the user from dragging the window below half its recorded size at all; the frame
    // is only known once the window is shown, so this is renewed on every layout.
    // Nor in a state that fixes the size: raising the minimum would resize the window.
    if ((!m_heightRecorded && !m_widthRecorded) || (frm->windowState() & FixedSizeStates))
        return;
    const elastic::MinSize half = elastic::minSize(StartHeight, StartWidth);
    const QSize extra = frameExtra(frm);
    const int height = m_heightRecorded ? qMax(0, pixelsAtLeast(half.height) - extra.height()) : 0;
    const int width = m_widthRecorded ? qMax(0, pixelsAtLeast(half.width) - extra.width()) : 0;
    const QSize minimum(width, height);
    if (frm->minimumSize() != minimum)
        frm->setMinimumSize(minimum);
}
