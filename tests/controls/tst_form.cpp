// Where a window opens over its owner.

#include "TestRegistry.h"

#include "forms/Form.h"
#include "forms/WindowRegistry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

class Registry : public WindowRegistry
{
public:
    Registry() : WindowRegistry(QString()) {}
    QString hostFolder() override { return {}; }
    QString hostFolderListed() override { return {}; }
    void askForHostFolder() override {}
};

} // namespace

class TestForm : public QObject
{
    Q_OBJECT
private slots:
    // A window wider or taller than its owner never opens with a part off the screen.
    // Places and sizes as fractions of the screen's available area.
    void centredOnItsOwnerWithinTheScreen_data()
    {
        QTest::addColumn<QRectF>("owner");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("centred");
        QTest::newRow("smaller, in the middle")
            << QRectF(0.25, 0.25, 0.5, 0.5) << QSizeF(0.25, 0.25) << true;
        QTest::newRow("wider, at the left edge")
            << QRectF(0.02, 0.2, 0.5, 0.5) << QSizeF(0.8, 0.3) << false;
        QTest::newRow("taller, at the top")
            << QRectF(0.3, 0.0, 0.4, 0.3) << QSizeF(0.2, 0.7) << false;
        QTest::newRow("at the bottom right")
            << QRectF(0.7, 0.7, 0.3, 0.3) << QSizeF(0.4, 0.4) << false;
    }
    void centredOnItsOwnerWithinTheScreen()
    {
        QFETCH(QRectF, owner);
        QFETCH(QSizeF, size);
        QFETCH(bool, centred);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const auto scaled = [&](double x, double y) {
            return QPoint(area.left() + int(x * area.width()), area.top() + int(y * area.height()));
        };
        Registry registry;
        QWidget ownerWindow;
        ownerWindow.setGeometry(
            QRect(scaled(owner.x(), owner.y()),
                  QSize(int(owner.width() * area.width()), int(owner.height() * area.height()))));
        Form form(registry);
        const QSize formSize(int(size.width() * area.width()), int(size.height() * area.height()));
        form.resize(formSize);
        form.centerOn(&ownerWindow);
        const QRect placed(form.pos(), formSize);
        QVERIFY2(area.contains(placed),
                 qPrintable(QStringLiteral("%1,%2").arg(placed.x()).arg(placed.y())));
        if (centred)
            QVERIFY(qAbs(placed.center().x() - ownerWindow.frameGeometry().center().x()) <= 1);
    }
};

ORNAQUIL_TEST(TestForm)
#include "tst_form.moc"
