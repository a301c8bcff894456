// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeServices.h"
#include "TestRegistry.h"
#include "layout/Elastic.h"
#include "layout/ElasticMath.h"
#include "platform/Twips.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>
#include <optional>

// Checks a layout scaler that records a window's size and the places of its marked controls, and
// later divides those places by the ratio of recorded to current size. The first test class feeds
// tables of numbers to the arithmetic: rounding, the 16-bit range, ratios and scaling. The second
// runs Init and then FormResize on real widgets built by Fixture. The first FormResize after Init
// is swallowed, so most tests call it once before they resize and measure. Sizes are in twips but
// widgets stand on whole pixels, so scaled results are compared to within one pixel.
Q_DECLARE_METATYPE(std::optional<int>)

// ---------------------------------------------------------------------------------------------
// The arithmetic, without any window.

class TestElasticMath : public QObject
{
    Q_OBJECT
private slots:
    // A tie goes to the even neighbour, not away from zero: 2.5 gives 2 and 3.5 gives 4. Negative
    // ties follow the same rule, so -2.5 gives -2.
    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("half to even below") << 2.5 << 2;
        QTest::newRow("half to even above") << 3.5 << 4;
        QTest::newRow("zero and a half") << 0.5 << 0;
        QTest::newRow("negative half to even") << -2.5 << -2;
        QTest::newRow("negative half up in size") << -3.5 << -4;
        // Half of 7035 lies between 3517 and 3518, and the even one is larger; in the next row
        // 4792.5 goes down to 4792. Together they rule out plain rounding up or down.
        QTest::newRow("design half height") << 3517.5 << 3518;
        QTest::newRow("design half width") << 4792.5 << 4792;
        QTest::newRow("just below half") << 1.4999 << 1;
        QTest::newRow("just above half") << 2.5001 << 3;
        QTest::newRow("negative fraction") << -0.4 << 0;
        QTest::newRow("negative beyond half") << -7.6 << -8;
        QTest::newRow("whole") << 7035.0 << 7035;
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(elastic::roundHalfEven(value), expected);
    }

    // The value is rounded first and then checked against the range of a signed 16-bit number, so
    // a fraction just past a limit can fall on either side of it.
    void toField_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<std::optional<int>>("expected");
        QTest::newRow("largest") << 32767.0 << std::optional<int>(32767);
        QTest::newRow("rounds down into range") << 32767.4 << std::optional<int>(32767);
        // The tie goes to the even 32768, one more than fits. At the other end -32768.5 goes to
        // the even -32768, which still fits.
        QTest::newRow("rounds to even out of range") << 32767.5 << std::optional<int>();
        QTest::newRow("too large") << 40000.0 << std::optional<int>();
        QTest::newRow("smallest") << -32768.0 << std::optional<int>(-32768);
        QTest::newRow("rounds to even into range") << -32768.5 << std::optional<int>(-32768);
        QTest::newRow("too small") << -32769.0 << std::optional<int>();
        QTest::newRow("half to even") << 7034.5 << std::optional<int>(7034);
        // Infinity and NaN have no integer value, and converting them in C++ is undefined, so they
        // must be refused before any conversion.
        QTest::newRow("infinite") << double(INFINITY) << std::optional<int>();
        QTest::newRow("not a number") << double(NAN) << std::optional<int>();
    }
    void toField()
    {
        QFETCH(double, value);
        QFETCH(std::optional<int>, expected);
        const std::optional<qint16> field = elastic::toField(value);
        // Presence is compared first, because reading an empty optional is undefined. A mismatch
        // ends the row here.
        QCOMPARE(field.has_value(), expected.has_value());
        if (expected)
            QCOMPARE(int(*field), *expected);
    }

    // A ratio is the recorded size divided by the current one, so 0.5 means the window has
    // doubled. For heights 400 is taken off both numbers first. An empty optional stands for a
    // division by zero.
    void ratios_data()
    {
        QTest::addColumn<int>("startHeight");
        QTest::addColumn<int>("startWidth");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("width");
        QTest::addColumn<std::optional<double>>("vertical");
        QTest::addColumn<std::optional<double>>("horizontal");
        using R = std::optional<double>;
        QTest::newRow("recorded size") << 6345 << 9585 << 6345.0 << 9585.0 << R(1.0) << R(1.0);
        // Traced through: (6345 - 400) / (12290 - 400) is 5945 / 11890, or 0.5, and 9585 / 19170
        // is 0.5 as well.
        QTest::newRow("twice the excess, twice as wide")
            << 6345 << 9585 << 12290.0 << 19170.0 << R(0.5) << R(0.5);
        QTest::newRow("400 comes off heights only")
            << 2400 << 2400 << 1400.0 << 1200.0 << R(2.0) << R(2.0);
        // The height over 400 is zero here, so there is no vertical ratio. The horizontal one is
        // still given: each axis fails on its own.
        QTest::newRow("exactly 400 high") << 6345 << 9585 << 400.0 << 9585.0 << R() << R(1.0);
        QTest::newRow("zero wide") << 6345 << 9585 << 6345.0 << 0.0 << R(1.0) << R();
        QTest::newRow("both divisors zero") << 6345 << 9585 << 400.0 << 0.0 << R() << R();
        // A zero numerator is no error: the ratio is a real 0.0 and not an empty value. It is
        // scaled() that refuses to divide by it.
        QTest::newRow("recorded at 400 high")
            << 400 << 9585 << 6345.0 << 9585.0 << R(0.0) << R(1.0);
        // Below 400 the divisor turns negative, 5945 / -100, and the result is passed on with its
        // sign.
        QTest::newRow("lower than 400") << 6345 << 9585 << 300.0 << 9585.0 << R(-59.45) << R(1.0);
    }
    void ratios()
    {
        QFETCH(int, startHeight);
        QFETCH(int, startWidth);
        QFETCH(double, height);
        QFETCH(double, width);
        QFETCH(std::optional<double>, vertical);
        QFETCH(std::optional<double>, horizontal);
        const elastic::Ratios r = elastic::ratios(startHeight, startWidth, height, width);
        QCOMPARE(r.vertical.has_value(), vertical.has_value());
        QCOMPARE(r.horizontal.has_value(), horizontal.has_value());
        if (vertical)
            QCOMPARE(*r.vertical, *vertical);
        if (horizontal)
            QCOMPARE(*r.horizontal, *horizontal);
    }

    // Divides the saved value by the ratio and rounds down. An empty result means that no usable
    // number exists, and the caller has to leave the control's value alone.
    void scaled_data()
    {
        QTest::addColumn<int>("saved");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<std::optional<int>>("expected");
        using R = std::optional<int>;
        QTest::newRow("twice as big") << 120 << 0.5 << R(240);
        QTest::newRow("unchanged") << 7215 << 1.0 << R(7215);
        QTest::newRow("fraction floors") << 100 << 3.0 << R(33);
        // -33.33 rounds down to -34, not towards zero to -33. A plain conversion to int would get
        // this wrong.
        QTest::newRow("negative floors away from zero") << -100 << 3.0 << R(-34);
        QTest::newRow("small negative") << -1 << 2.0 << R(-1);
        QTest::newRow("negative ratio") << 120 << -2.0 << R(-60);
        QTest::newRow("zero stays zero") << 0 << 0.25 << R(0);
        QTest::newRow("ratio zero") << 5 << 0.0 << R();
        QTest::newRow("ratio zero, negative value") << -5 << 0.0 << R();
        // The ratio decides, not the saved value: even a saved 0 gives no result when the ratio is
        // zero.
        QTest::newRow("zero over zero") << 0 << 0.0 << R();
        // 32767 / 0.000001 is about 32.8 thousand million, too large for an int, so the range must
        // be checked before the conversion.
        QTest::newRow("beyond int") << 32767 << 1e-6 << R();
        // 1327 * (1 / r) lands just below 83; the division does not.
        QTest::newRow("division, not multiplication")
            << 1327 << (7035.0 - 400.0) / (815.0 - 400.0) << R(83);
    }
    void scaled()
    {
        QFETCH(int, saved);
        QFETCH(double, ratio);
        QFETCH(std::optional<int>, expected);
        QCOMPARE(elastic::scaled(saved, ratio), expected);
    }

    // The ratio is 6635 / 415. As 1327 is a fifth of 6635, the exact answer is 415 / 5 = 83, and
    // rounding down turns the smallest error below it into 82. The ratio's own rounding therefore
    // has to cancel out in the division.
    void divisionUsesTheComputedRatio()
    {
        // The same case through ratios(), as FormResize meets it.
        const elastic::Ratios r = elastic::ratios(7035, 9705, 815, 9705);
        QVERIFY(r.vertical);
        QCOMPARE(elastic::scaled(1327, *r.vertical), std::optional<int>(83));
    }

    void minSize()
    {
        const elastic::MinSize half = elastic::minSize(7035, 9585);
        // The halves keep their fraction. Rounding them here would move the smallest allowed
        // window size before it is turned into pixels.
        QCOMPARE(half.height, 3517.5);
        QCOMPARE(half.width, 4792.5);
    }
};

// ---------------------------------------------------------------------------------------------
// On a real window.

namespace {

// Stands in for the line control: end points as properties, counts its repositionings.
class LineStub : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Counts the calls, so a test can tell one repositioning per layout from one for each changed
    // end point.
    int applied = 0;
    // Holds the state found at the latest call: false means the window's painting was switched off
    // while the line was moved.
    bool updatesEnabledWhenApplied = true;
public slots:
    // Elastic can't know this class, which is local to the test, so it has to reach the slot
    // through Qt's meta-object system. That is why the stub needs Q_OBJECT and a real slot.
    void applyPoints()
    {
        ++applied;
        updatesEnabledWhenApplied = window()->updatesEnabled();
    }
};

// A window whose resize notification drives Elastic, as the main window's does.
class ElasticWindow : public QWidget
{
public:
    // Not owned, and null unless a test attaches one. While it is null the window's own resize
    // events do nothing, and the test decides when FormResize runs.
    Elastic* elastic = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (elastic)
            elastic->FormResize(this);
    }
};

// The width and height that the window frame adds around the client area. Qt's resize() and
// minimum sizes leave the frame out, while Elastic's recorded sizes include it.
QSize frameExtra(const QWidget* w)
{
    return w->frameGeometry().size() - w->size();
}

// Takes height before width, the reverse of QSize and resize(). The result is rounded to pixels
// and still held within the widget's minimum size, so tests read the size back or lift the minimum
// first.
void setOuterTwips(QWidget* w, double height, double width)
{
    const QSize extra = frameExtra(w);
    w->resize(platform::pixelsFromTwips(width) - extra.width(),
              platform::pixelsFromTwips(height) - extra.height());
}

int outerHeightTwips(const QWidget* w)
{
    return platform::toTwips(w->frameGeometry().height());
}

int outerWidthTwips(const QWidget* w)
{
    return platform::toTwips(w->frameGeometry().width());
}

// The field order is the order of the braced values in twipsOf(), so changing one without the
// other would silently swap numbers.
struct TwipsRect
{
    int top, left, height, width;
};

TwipsRect twipsOf(const QWidget* w)
{
    const QRect g = w->geometry();
    return {platform::toTwips(g.y()), platform::toTwips(g.x()), platform::toTwips(g.height()),
            platform::toTwips(g.width())};
}

// Within one pixel: what the screen's rounding allows.
bool near(double actual, double expected)
{
    // The small addition keeps a difference of exactly one pixel from failing through
    // floating-point error.
    return std::abs(actual - expected) <= platform::twipsPerPixel() + 1e-9;
}

// A macro, so that a failure returns from the test itself and names the expression and the line.
// Its arguments are evaluated more than once and must have no side effects.
#define COMPARE_NEAR(actual, expected)                                                             \
    QVERIFY2(near((actual), (expected)), qPrintable(QStringLiteral("%1 is %2, expected about %3")  \
                                                        .arg(QStringLiteral(#actual))              \
                                                        .arg(double(actual))                       \
                                                        .arg(double(expected))))

// Elastic picks its widgets by this property; a widget without it keeps its place whatever the
// window does.
void mark(QWidget* w)
{
    w->setProperty("elasticControl", true);
}

// A small version of the main window's layout, designed at 9585 x 6345 twips.
struct Fixture
{
    static constexpr int DesignHeight = 6345;
    static constexpr int DesignWidth = 9585;

    // Declared first because the members below pass it as their parent while they are being
    // initialised, in the order of declaration. It owns them all through Qt's parent link, so they
    // are plain pointers and are not deleted here.
    std::unique_ptr<ElasticWindow> frm = std::make_unique<ElasticWindow>();
    QWidget* frame = new QWidget(frm.get());
    QWidget* inFrame = new QWidget(frame);
    QWidget* editorFrame = new QWidget(frm.get());
    QWidget* rich = new QWidget(editorFrame);
    LineStub* line = new LineStub(frm.get());
    QWidget* unmarked = new QWidget(frm.get());
    QMenuBar* bar = new QMenuBar(frm.get());
    QMenu* menu = nullptr;

    // With show set to false the window never reaches the window system, which could otherwise
    // refuse or change the window states and very large sizes some tests need.
    explicit Fixture(bool show = true)
    {
        frame->setGeometry(platform::pixelRectFromTwips(120, 240, 1815, 735));
        inFrame->setGeometry(platform::pixelRectFromTwips(120, 240, 1575, 375));
        editorFrame->setGeometry(platform::pixelRectFromTwips(2040, 2880, 7455, 3255));
        rich->setGeometry(platform::pixelRectFromTwips(120, 240, 7215, 2835));
        rich->setProperty("rightMargin", 600);
        unmarked->setGeometry(platform::pixelRectFromTwips(3000, 300, 600, 600));
        mark(frame);
        mark(inFrame);
        mark(editorFrame);
        mark(rich);
        mark(line);
        // The line has no geometry worth scaling: this second property marks it as a line, and its
        // four end points in twips are recorded and scaled instead.
        line->setProperty("elasticLine", true);
        line->setProperty("x1", 120);
        line->setProperty("y1", 120);
        line->setProperty("x2", 9480);
        line->setProperty("y2", 120);
        bar->setGeometry(0, 0, 200, 20);
        menu = bar->addMenu(QStringLiteral("&File"));
        menu->addAction(QStringLiteral("&Setup"));
        menu->addAction(QStringLiteral("&Exit"));
        if (show) {
            frm->show();
            if (!QTest::qWaitForWindowExposed(frm.get()))
                qWarning("window not exposed");
        }
        // Comes after showing because the frame's thickness is needed to hit an outer size; before
        // that the window might have no frame yet.
        setOuterTwips(frm.get(), DesignHeight, DesignWidth);
    }

    // The order matches indexes 0 to 3 of the recorded arrays and of Design::geometries. The line
    // is left out because it is checked by its end points. A test that deletes one of these
    // widgets must not call this, designOf() or compareToDesign() afterwards.
    QList<QWidget*> placed() const { return {frame, inFrame, editorFrame, rich}; }
};

struct Design
{
    QList<QRect> geometries;
    QRect unmarked;
    int x1, y1, x2, y2, rightMargin;
};

// Takes the state in whole pixels and raw property values, so that a later comparison can be exact
// instead of within one pixel.
Design designOf(const Fixture& f)
{
    Design d;
    for (const QWidget* w : f.placed())
        d.geometries << w->geometry();
    d.unmarked = f.unmarked->geometry();
    d.x1 = f.line->property("x1").toInt();
    d.y1 = f.line->property("y1").toInt();
    d.x2 = f.line->property("x2").toInt();
    d.y2 = f.line->property("y2").toInt();
    d.rightMargin = f.rich->property("rightMargin").toInt();
    return d;
}

// A failing QCOMPARE leaves this helper but not the test that called it, so that test goes on with
// the failure recorded.
void compareToDesign(const Fixture& f, const Design& d)
{
    const QList<QWidget*> placed = f.placed();
    for (int i = 0; i < placed.size(); ++i)
        QCOMPARE(placed.at(i)->geometry(), d.geometries.at(i));
    QCOMPARE(f.unmarked->geometry(), d.unmarked);
    QCOMPARE(f.line->property("x1").toInt(), d.x1);
    QCOMPARE(f.line->property("y1").toInt(), d.y1);
    QCOMPARE(f.line->property("x2").toInt(), d.x2);
    QCOMPARE(f.line->property("y2").toInt(), d.y2);
    QCOMPARE(f.rich->property("rightMargin").toInt(), d.rightMargin);
}

} // namespace

// The fake services are a member, so they are in place for every slot of the class and are removed
// when the test object goes. The arithmetic tests do without them.
class TestElastic : public QObject
{
    Q_OBJECT
    platform::ScopedFakeServices services;

private slots:
    void controlsAreMarkedWidgetsThenMenuItems()
    {
        Fixture f;
        const QList<QObject*> controls = Elastic::controlsOf(f.frm.get());
        // Each frame is followed by its own child before the next frame comes. Later tests rely on
        // this order when they use fixed indexes: 1 for the frame's child, 2 for the editor frame,
        // 3 for the rich box and 4 for the line.
        const QList<QObject*> widgets{f.frame, f.inFrame, f.editorFrame, f.rich, f.line};
        QCOMPARE(controls.mid(0, widgets.size()), widgets);
        QVERIFY(!controls.contains(f.unmarked));
        QVERIFY(!controls.contains(f.bar));
        // The menu title and its two items, each once.
        const QList<QObject*> items = controls.mid(widgets.size());
        QCOMPARE(items.size(), 3);
        QVERIFY(items.contains(f.menu->menuAction()));
        for (QAction* a : f.menu->actions())
            QVERIFY(items.contains(a));
        // No window gives an empty list and not a crash, so callers need no check of their own.
        QVERIFY(Elastic::controlsOf(nullptr).isEmpty());
    }

    void initRecordsTheLayout()
    {
        Fixture f;
        Elastic e;
        e.Init(f.frm.get());

        // Equal to the measured outer size exactly, since both come from the same pixels. Against
        // the design size it can be off by a pixel's rounding, hence the looser checks below.
        QCOMPARE(int(e.StartHeight), outerHeightTwips(f.frm.get()));
        QCOMPARE(int(e.StartWidth), outerWidthTwips(f.frm.get()));
        COMPARE_NEAR(e.StartHeight, Fixture::DesignHeight);
        COMPARE_NEAR(e.StartWidth, Fixture::DesignWidth);
        // Five widgets and three menu entries give the indexes 0 to 7.
        QCOMPARE(int(e.LastIndex), 5 + 3 - 1);
        for (const auto* saved :
             {&e.SavedTop, &e.SavedLeft, &e.SavedHeight, &e.SavedWidth, &e.SavedRightMargin})
            QCOMPARE(saved->size(), 8);
        QVERIFY(e.SkipResize);

        // Frame child: relative to its frame.
        COMPARE_NEAR(e.SavedTop[1], 240);
        COMPARE_NEAR(e.SavedLeft[1], 120);
        COMPARE_NEAR(e.SavedHeight[1], 375);
        COMPARE_NEAR(e.SavedWidth[1], 1575);
        QCOMPARE(int(e.SavedRightMargin[1]), 0);
        // The rich box's margin.
        QCOMPARE(int(e.SavedRightMargin[3]), 600);
        // The line: Y1, X1, Y2, X2.
        QCOMPARE(int(e.SavedTop[4]), 120);
        QCOMPARE(int(e.SavedLeft[4]), 120);
        QCOMPARE(int(e.SavedHeight[4]), 120);
        QCOMPARE(int(e.SavedWidth[4]), 9480);
        // Menu items have no place.
        for (int i = 5; i < 8; ++i) {
            QCOMPARE(int(e.SavedTop[i]), 0);
            QCOMPARE(int(e.SavedLeft[i]), 0);
            QCOMPARE(int(e.SavedHeight[i]), 0);
            QCOMPARE(int(e.SavedWidth[i]), 0);
        }
        // Init moves nothing.
        QCOMPARE(f.frame->geometry(), platform::pixelRectFromTwips(120, 240, 1815, 735));
    }

    // The call that is swallowed clears SkipResize and moves nothing, even though the window has
    // already changed. The same call repeated at the same size then does the layout.
    void firstResizeAfterInitIsIgnored()
    {
        Fixture f;
        const Design design = designOf(f);
        Elastic e;
        e.Init(f.frm.get());
        setOuterTwips(f.frm.get(), Fixture::DesignHeight, 2 * Fixture::DesignWidth);

        e.FormResize(f.frm.get());
        QVERIFY(!e.SkipResize);
        compareToDesign(f, design);
        QCOMPARE(f.line->applied, 0);

        e.FormResize(f.frm.get());
        // The window is twice as wide, so the ratio is 0.5 and the frame's left edge goes from 120
        // to 120 / 0.5 = 240.
        COMPARE_NEAR(twipsOf(f.frame).left, 240);
    }

    void resizingToTheRecordedSizeRestoresTheDesign()
    {
        Fixture f;
        const Design design = designOf(f);
        Elastic e;
        e.Init(f.frm.get());
        e.FormResize(f.frm.get());
        // QSize is width first. All three sizes stay above half the design, so none is snapped.
        // Scaling the current places instead of the recorded ones would gather rounding errors
        // over these steps and miss the exact comparison at the end.
        for (const QSize& s : {QSize(17000, 11000), QSize(5000, 3400), QSize(12345, 7777)}) {
            setOuterTwips(f.frm.get(), s.height(), s.width());
            e.FormResize(f.frm.get());
        }
        // Makes sure the layout has really moved by now; otherwise restoring it would prove
        // nothing.
        QVERIFY(f.frame->geometry() != design.geometries.first());

        setOuterTwips(f.frm.get(), e.StartHeight, e.StartWidth);
        e.FormResize(f.frm.get());
        compareToDesign(f, design);
    }

    void scalesWithTheWindow_data()
    {
        QTest::addColumn<double>("widthFactor");
        QTest::addColumn<double>("excessFactor");
        QTest::newRow("twice as wide") << 2.0 << 1.0;
        QTest::newRow("twice the height over 400") << 1.0 << 2.0;
        QTest::newRow("twice both") << 2.0 << 2.0;
        // Both factors keep the window above its halves: about 7189 twips wide against 4792.5, and
        // 400 + 0.6 * 5945 = 3967 high against 3172.5. A snap would spoil the expected factors.
        QTest::newRow("smaller") << 0.75 << 0.6;
    }
    void scalesWithTheWindow()
    {
        QFETCH(double, widthFactor);
        QFETCH(double, excessFactor);
        Fixture f;
        const Design design = designOf(f);
        Elastic e;
        e.Init(f.frm.get());
        e.FormResize(f.frm.get());
        // Taken from the widgets as they stand in pixels, so the rounding done when the design was
        // set up doesn't count as a scaling error.
        QList<TwipsRect> before;
        for (const QWidget* w : f.placed())
            before << twipsOf(w);

        // The factor applies to the height above 400: twice the excess of 6345 is 400 + 2 * 5945 =
        // 12290, not 12690.
        setOuterTwips(f.frm.get(), 400 + excessFactor * (e.StartHeight - 400),
                      widthFactor * e.StartWidth);
        e.FormResize(f.frm.get());

        const QList<QWidget*> placed = f.placed();
        for (int i = 0; i < placed.size(); ++i) {
            const TwipsRect now = twipsOf(placed.at(i));
            COMPARE_NEAR(now.top, excessFactor * before.at(i).top);
            COMPARE_NEAR(now.left, widthFactor * before.at(i).left);
            COMPARE_NEAR(now.height, excessFactor * before.at(i).height);
            COMPARE_NEAR(now.width, widthFactor * before.at(i).width);
        }
        COMPARE_NEAR(f.line->property("y1").toInt(), excessFactor * design.y1);
        COMPARE_NEAR(f.line->property("x1").toInt(), widthFactor * design.x1);
        COMPARE_NEAR(f.line->property("y2").toInt(), excessFactor * design.y2);
        COMPARE_NEAR(f.line->property("x2").toInt(), widthFactor * design.x2);
        // All four end points changed, yet the line was repositioned once, with painting off.
        // Painting is on again afterwards.
        QCOMPARE(f.line->applied, 1);
        QVERIFY(!f.line->updatesEnabledWhenApplied);
        QVERIFY(f.frm->updatesEnabled());
        // The margin follows the width, whatever the height does.
        COMPARE_NEAR(f.rich->property("rightMargin").toInt(), widthFactor * design.rightMargin);
        QCOMPARE(f.unmarked->geometry(), design.unmarked);
        if (widthFactor == 2.0)
            COMPARE_NEAR(twipsOf(f.frame).left, 240);
    }

    void smallerThanHalfSnapsToHalf_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("heightSnaps");
        QTest::addColumn<bool>("widthSnaps");
        QTest::newRow("too low") << 2000 << 9585 << true << false;
        QTest::newRow("too narrow") << 6345 << 3000 << false << true;
        QTest::newRow("both") << 900 << 900 << true << true;
        // Half the design is 3172.5 by 4792.5, so this size is just allowed and must stay as it
        // is.
        QTest::newRow("just above the halves") << 3300 << 4950 << false << false;
    }
    void smallerThanHalfSnapsToHalf()
    {
        QFETCH(int, height);
        QFETCH(int, width);
        QFETCH(bool, heightSnaps);
        QFETCH(bool, widthSnaps);
        Fixture f;
        Elastic e;
        e.Init(f.frm.get());
        e.FormResize(f.frm.get());
        // Past the window's minimum size, as a window system that ignores it would.
        f.frm->setMinimumSize(0, 0);
        setOuterTwips(f.frm.get(), height, width);
        // Measured after the resize because the requested twips were rounded to pixels. An axis
        // that doesn't snap must keep this exact value.
        const int heightBefore = outerHeightTwips(f.frm.get());
        const int widthBefore = outerWidthTwips(f.frm.get());

        e.FormResize(f.frm.get());

        const double halfHeight = e.StartHeight / 2.0;
        const double halfWidth = e.StartWidth / 2.0;
        const int h = outerHeightTwips(f.frm.get());
        const int w = outerWidthTwips(f.frm.get());
        if (heightSnaps) {
            // Half the size rarely falls on a whole pixel, so the snap rounds up: at least half,
            // and less than one pixel more.
            QVERIFY(h >= halfHeight);
            QVERIFY(h < halfHeight + platform::twipsPerPixel());
        } else {
            QCOMPARE(h, heightBefore);
        }
        if (widthSnaps) {
            QVERIFY(w >= halfWidth);
            QVERIFY(w < halfWidth + platform::twipsPerPixel());
        } else {
            QCOMPARE(w, widthBefore);
        }
        // The controls are laid out for the size after the snap.
        const double horizontal = double(e.StartWidth) / w;
        // In the row that snaps the width, the ratio after the snap is about 2 and the editor
        // frame's left edge goes from 2040 to about 1020. Using the 3000 twips from before the
        // snap would give about 638.
        COMPARE_NEAR(twipsOf(f.editorFrame).left, std::floor(e.SavedLeft[2] / horizontal));
    }

    void windowCanNotBeDraggedBelowHalf()
    {
        Fixture f;
        Elastic e;
        // From here on the window's own resize events reach Elastic, so this test makes no direct
        // call to FormResize.
        f.frm->elastic = &e;
        e.Init(f.frm.get());
        const QSize extra = frameExtra(f.frm.get());
        // A Qt minimum size covers the client area alone, so the frame is added before comparing
        // with half of the recorded outer size.
        COMPARE_NEAR(platform::toTwips(f.frm->minimumHeight() + extra.height()),
                     e.StartHeight / 2.0);
        COMPARE_NEAR(platform::toTwips(f.frm->minimumWidth() + extra.width()), e.StartWidth / 2.0);

        // Through the window's own resize notifications: the first one is ignored.
        setOuterTwips(f.frm.get(), 9000, 12000);
        QVERIFY(!e.SkipResize);
        // Otherwise Qt itself would stop the next resize at the limit and the snap in FormResize
        // would not be tested.
        f.frm->setMinimumSize(0, 0);
        setOuterTwips(f.frm.get(), 1000, 1500);
        QVERIFY(outerHeightTwips(f.frm.get()) >= e.StartHeight / 2.0);
        QVERIFY(outerWidthTwips(f.frm.get()) >= e.StartWidth / 2.0);
        // ... and the limit is back for the next drag.
        setOuterTwips(f.frm.get(), 1000, 1500);
        QVERIFY(outerHeightTwips(f.frm.get()) >= e.StartHeight / 2.0);
        QVERIFY(outerWidthTwips(f.frm.get()) >= e.StartWidth / 2.0);
        // The Elastic object is destroyed before the fixture because it was declared later, so the
        // window must let go of it while it still exists.
        f.frm->elastic = nullptr;
    }

    void minimisedWindowIsNotSnappedButLaidOut()
    {
        Fixture f(false);
        Elastic e;
        e.Init(f.frm.get());
        e.FormResize(f.frm.get());
        // The window is not shown, so this sets the state without the window system taking part,
        // and the size can still be changed.
        f.frm->setWindowState(Qt::WindowMinimized);
        f.frm->setMinimumSize(0, 0);
        // Below half on both axes, which would snap a normal window. Here the size stays, and the
        // controls are laid out for it: 9585 / 2400 is about 3.99, which brings 2040 down to 510.
        setOuterTwips(f.frm.get(), 2400, 2400);
        const int h = outerHeightTwips(f.frm.get());
        const int w = outerWidthTwips(f.frm.get());

        e.FormResize(f.frm.get());
        QCOMPARE(outerHeightTwips(f.frm.get()), h);
        QCOMPARE(outerWidthTwips(f.frm.get()), w);
        COMPARE_NEAR(twipsOf(f.editorFrame).left,
                     std::floor(e.SavedLeft[2] / (double(e.StartWidth) / w)));
    }

    void axisWithoutRatioIsLeftAlone()
    {
        // A container of width 0 that can't be resized: no horizontal ratio, heights still scale.
        QWidget top;
        auto* frm = new QWidget(&top);
        frm->setGeometry(0, 0, platform::pixelsFromTwips(3000), platform::pixelsFromTwips(2400));
        auto* child = new QWidget(frm);
        mark(child);
        child->setGeometry(platform::pixelRectFromTwips(300, 600, 900, 300));
        Elastic e;
        e.Init(frm);
        e.FormResize(frm);
        // The maximised state keeps FormResize from resizing the container to half its recorded
        // width, which would give it a width to divide by.
        frm->setWindowState(Qt::WindowMaximized);
        // Init set a lower limit on the size, and with it in place the width could not become 0.
        frm->setMinimumSize(0, 0);
        frm->resize(0, platform::pixelsFromTwips(4400));
        const QRect before = child->geometry();

        e.FormResize(frm);
        QCOMPARE(frm->width(), 0);
        QCOMPARE(child->x(), before.x());
        QCOMPARE(child->width(), before.width());
        // The container has no frame, so its height is the outer height. The ratio is (2400 - 400)
        // / (4400 - 400) = 0.5, which moves the child's top from 600 to about 1200.
        const double vertical =
            (e.StartHeight - 400.0) / (platform::toTwips(frm->height()) - 400.0);
        COMPARE_NEAR(twipsOf(child).top, std::floor(e.SavedTop[0] / vertical));
        COMPARE_NEAR(twipsOf(child).height, std::floor(e.SavedHeight[0] / vertical));
    }

    void valueBeyondSixteenBitsIsNotRecorded()
    {
        Fixture f;
        auto* far = new QWidget(f.frm.get());
        mark(far);
        // 40000 twips is past 32767, the largest value a recorded field can hold. The other three
        // values fit.
        far->setGeometry(platform::pixelsFromTwips(40000), platform::pixelsFromTwips(300),
                         platform::pixelsFromTwips(600), platform::pixelsFromTwips(450));
        Elastic e;
        e.Init(f.frm.get());
        // Looked up and not written as a number, since this extra widget isn't part of the
        // fixture's usual order.
        const int index = int(Elastic::controlsOf(f.frm.get()).indexOf(far));
        QCOMPARE(int(e.SavedLeft[index]), 0);
        COMPARE_NEAR(e.SavedWidth[index], 600);
        e.FormResize(f.frm.get());

        setOuterTwips(f.frm.get(), e.StartHeight, 2 * e.StartWidth);
        e.FormResize(f.frm.get());
        // Its place couldn't be recorded, so it isn't put at 0; its size still scales.
        QCOMPARE(far->x(), platform::pixelsFromTwips(40000));
        COMPARE_NEAR(twipsOf(far).width, 1200);
    }

    void windowLargerThanSixteenBitsIsNotScaledThatWay()
    {
        Fixture f(false);
        setOuterTwips(f.frm.get(), Fixture::DesignHeight, 40000);
        Elastic e;
        e.Init(f.frm.get());
        // A width that doesn't fit is recorded as 0. The horizontal ratio is then 0, scaled()
        // gives no result for it, and the left edges stay where they are.
        QCOMPARE(int(e.StartWidth), 0);
        e.FormResize(f.frm.get());
        const int leftBefore = f.frame->x();
        setOuterTwips(f.frm.get(), 400 + 2 * (e.StartHeight - 400), 20000);
        e.FormResize(f.frm.get());
        QCOMPARE(f.frame->x(), leftBefore);
        QCOMPARE(outerWidthTwips(f.frm.get()), platform::toTwips(platform::pixelsFromTwips(20000)));
        // The vertical axis is not affected: twice the height over 400 takes the frame's top from
        // 240 to 480.
        COMPARE_NEAR(twipsOf(f.frame).top, 480);
    }

    void initWithWindowStateMakesItNormal()
    {
        Fixture f(false);
        f.frm->setWindowState(Qt::WindowMaximized);
        Elastic e;
        // Passing a state is what takes the window out of the maximised state. Without the second
        // argument, in the other half of the test, Init leaves the state as it finds it.
        e.Init(f.frm.get(), 2);
        QVERIFY(!(f.frm->windowState() & Qt::WindowMaximized));
        QVERIFY(e.SkipResize);

        Fixture g(false);
        g.frm->setWindowState(Qt::WindowMaximized);
        Elastic withoutState;
        withoutState.Init(g.frm.get());
        QVERIFY(g.frm->windowState() & Qt::WindowMaximized);
    }

    void beforeInitNothingChanges()
    {
        Fixture f;
        const Design design = designOf(f);
        const QSize minimum = f.frm->minimumSize();
        setOuterTwips(f.frm.get(), 1000, 1000);
        const QSize size = f.frm->size();
        Elastic e;
        // Called twice, since a single call could do nothing merely because it was the one to be
        // skipped.
        e.FormResize(f.frm.get());
        e.FormResize(f.frm.get());
        compareToDesign(f, design);
        QCOMPARE(f.frm->size(), size);
        QCOMPARE(f.frm->minimumSize(), minimum);
        // Both calls must accept a null window and return without touching anything.
        e.FormResize(nullptr);
        e.Init(nullptr);
    }

    // FormResize has to put back the painting state it found, not simply switch painting on. The
    // caller had it off here, and the layout is still carried out.
    void updatesStayOffWhenTheyWereOff()
    {
        Fixture f;
        Elastic e;
        e.Init(f.frm.get());
        e.FormResize(f.frm.get());
        f.frm->setUpdatesEnabled(false);
        setOuterTwips(f.frm.get(), 8000, 12000);
        e.FormResize(f.frm.get());
        QVERIFY(!f.frm->updatesEnabled());
        QCOMPARE(f.line->applied, 1);
    }

    void controlsChangingAfterInitKeepTheirEntries()
    {
        Fixture f;
        Elastic e;
        e.Init(f.frm.get());
        e.FormResize(f.frm.get());
        // A control created later, one deleted and one raised (which reorders its parent's
        // children) must not shift the recorded places onto other controls.
        auto* added = new QWidget(f.frame);
        mark(added);
        added->setGeometry(platform::pixelRectFromTwips(15, 15, 150, 150));
        delete f.inFrame;
        // The fixture's pointer would otherwise refer to a deleted widget.
        f.inFrame = nullptr;
        f.frame->raise();
        const QRect addedBefore = added->geometry();

        setOuterTwips(f.frm.get(), e.StartHeight, 2 * e.StartWidth);
        e.FormResize(f.frm.get());
        // Marked, but created after Init, so it has no recorded place and isn't scaled.
        QCOMPARE(added->geometry(), addedBefore);
        // The frame was raised and now comes last among its siblings. It still gets its own
        // values, 120 and 1815 doubled, so entries must belong to objects and not to positions in
        // the current list.
        COMPARE_NEAR(twipsOf(f.frame).left, 240);
        COMPARE_NEAR(twipsOf(f.frame).width, 2 * 1815);
        COMPARE_NEAR(twipsOf(f.editorFrame).left, 2 * 2040);
    }

    // A second Init takes the current, widened layout as the new design and arms the skip again.
    void initAgainRecordsAnew()
    {
        Fixture f;
        Elastic e;
        e.Init(f.frm.get());
        e.FormResize(f.frm.get());
        setOuterTwips(f.frm.get(), e.StartHeight, 2 * e.StartWidth);
        e.FormResize(f.frm.get());
        const QRect wide = f.frame->geometry();

        e.Init(f.frm.get());
        QCOMPARE(int(e.StartWidth), outerWidthTwips(f.frm.get()));
        QVERIFY(e.SkipResize);
        e.FormResize(f.frm.get());
        // This second call does the layout, at a ratio of 1. Had the old places survived, the
        // frame would jump back from 240 to 120 here.
        e.FormResize(f.frm.get());
        QCOMPARE(f.frame->geometry(), wide);
    }
};

ORNAQUIL_TEST(TestElasticMath)
ORNAQUIL_TEST(TestElastic)
#include "tst_elastic.moc"
