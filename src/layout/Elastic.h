// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keeps a window's controls in proportion when the window is resized: Init records the place
// and size of every control together with the window's outer size; every later FormResize
// lays the controls out again from those recorded values, stretched by the ratio of the
// window's current size to the recorded one. Places and sizes are kept in twips.
//
// The controls of a window are its widgets marked with the dynamic property
// "elasticControl" (true), followed by the items of its menus, which have no place and are
// passed over. A widget marked "elasticLine" is a line: its end points are the int properties
// "x1", "y1", "x2", "y2" (twips, relative to its parent); when it has a slot applyPoints()
// that is called after the points are set. A widget with an int property "rightMargin"
// (twips) has that margin scaled with the window's width.

#include <QList>
#include <QPointer>
#include <QVector>
#include <QtGlobal>

#include <optional>

class QObject;
class QWidget;

class Elastic
{
public:
    qint16 StartHeight = 0;
    qint16 StartWidth = 0;
    qint16 LastIndex = -1;
    QVector<qint16> SavedTop;
    QVector<qint16> SavedLeft;
    QVector<qint16> SavedHeight;
    QVector<qint16> SavedWidth;
    QVector<qint16> SavedRightMargin;
    bool SkipResize = false;

    // Records the window's layout. With nWindState given (its value is not used), the window
    // is put into the normal state afterwards. The next FormResize is ignored.
    void Init(QWidget* frm, std::optional<int> nWindState = std::nullopt);
    // Lays out the recorded controls for the window's current size; call it on every resize.
    void FormResize(QWidget* frm);

    // The window's controls in a stable order: marked widgets depth first, then menu items.
    static QList<QObject*> controlsOf(QWidget* frm);

private:
    enum Recorded : quint8 {
        TopRecorded = 1,
        LeftRecorded = 2,
        HeightRecorded = 4,
        WidthRecorded = 8,
        RightMarginRecorded = 16,
    };

    void recordControl(int index, QObject* control);
    void layOutControl(int index, QObject* control, std::optional<double> vertical,
                       std::optional<double> horizontal);
    void snapToHalf(QWidget* frm) const;
    void applyMinimumSize(QWidget* frm) const;

    // The controls as Init found them, so later changes to the window's children can't
    // shift the recorded entries onto other controls.
    QList<QPointer<QObject>> m_controls;
    // Per entry, which values could be recorded; the others are never set.
    QVector<quint8> m_recorded;
    // Whether the start size fitted its field; an axis without one is never scaled.
    bool m_heightRecorded = false;
    bool m_widthRecorded = false;
};
