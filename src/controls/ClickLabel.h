#pragma once
// A label that behaves as a button: it reports clicks, presses and mouse moves, and its
// background colour is readable state (a toggle's open state *is* its red background).

#include <QColor>
#include <QLabel>

class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(const QString& caption = QString(), QWidget* parent = nullptr);

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& color);
    QColor foreColor() const;
    void setForeColor(const QColor& color);
    void setSingleBorder(bool on);

signals:
    void clicked();
    void mouseDown(Qt::MouseButton button, QPoint pos);
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QColor m_backColor;
    bool m_pressed = false;
};
