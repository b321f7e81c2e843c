#include "chart/chart_canvas.h"
#include "chart/drawing_surface.h"
#include "chart/protocol_chart.h"
#include "chart/svg_canvas.h"
#include "chart/svg_writer.h"
#include "protocol/generated_protocol.h"
#include "protocol/loading_protocol.h"
#include "tests/chart/forwarding_canvas.h"
#include "tests/support/svg_rendering.h"

#include <QtTest>

namespace {

// Hands on everything but text, so that the drawing without it shows which pixels text holds.
class WithoutText : public ForwardingCanvas
{
public:
    using ForwardingCanvas::ForwardingCanvas;

    void drawText(const QString & /*text*/, float /*degrees*/) override {}
};

struct Title {
    QString text;
    QPointF at; // in the chart's user coordinates: rows across, amplitude up
    float degrees;
};

// A chart of 100 rows whose every point falls on a whole pixel of a 333 x 240 area (3 pixels a
// row, 1 a unit of amplitude): there the screen's rounding of each segment's ends moves nothing,
// so the two drawings may differ only by antialiasing. (Elsewhere a steep segment's rounded ends
// may move its pixels by up to one.) Its levels grow by one, so its segments take every slope
// from 1/3 to 33, and its peaks meet at ever sharper angles.
protocol::GeneratedProtocol alignedChart()
{
    protocol::LoadingProtocol rows =
        protocol::generateProtocol({1, 1, 100, protocol::ZeroOption::WithZero});
    rows.times.resize(100);
    rows.amplitudes.resize(100);
    return {rows, 100};
}
const QSize kArea(333, 240);

void drawScene(ChartCanvas &canvas, const protocol::GeneratedProtocol &chart, const Title &title)
{
    drawProtocolChart(canvas, chart);
    canvas.setCurrentPosition(float(title.at.x()), float(title.at.y()));
    canvas.drawText(title.text, title.degrees);
}

// A pixel's colour channel (0 red, 1 green, 2 blue) less the background's, from -1 to 1.
double shift(const QImage &image, int x, int y, int channel, QRgb background)
{
    if (!image.rect().contains(x, y)) {
        return 0;
    }
    const auto value = [channel](QRgb colour) {
        return int(colour >> (16 - 8 * channel)) & 0xff;
    };
    return (value(image.pixel(x, y)) - value(background)) / 255.0;
}

// The most any pixel within `reach` pixels of (x, y), across and down, has moved the channel
// the same way as `direction`.
double mostAlike(const QImage &image, int x, int y, int reach, int channel, double direction,
                 QRgb background)
{
    double most = 0;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            most = std::max(most, shift(image, x + dx, y + dy, channel, background) *
                                      (direction < 0 ? -1 : 1));
        }
    }
    return most;
}

bool nearText(const QImage &shown, const QImage &textless, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint near(x + dx, y + dy);
            if (shown.rect().contains(near) && shown.pixel(near) != textless.pixel(near)) {
                return true;
            }
        }
    }
    return false;
}

// The pixels where the rendered document and the screen's drawing disagree by more than
// antialiasing explains, each with how, judged channel by channel so that a colour counts:
// - "missing": the screen moves a channel from the background by 0.6 of its range or more, and
//   the rendering moves it that way by less than 0.2. A line drawn smoothly through a pixel's
//   centre covers at least half of the pixel the screen sets for it, so a line moved by one
//   pixel, left out or mirrored is found.
// - "extra": the rendering moves a channel by 0.5 or more with no pixel within one on the screen
//   moving it that way by 0.2. Two smooth strokes that meet at a sharp angle overlap in the
//   column between the screen's one-pixel steps.
// Where text is (a pixel of `textless` differs from `shown` within one pixel), both look a pixel
// further: two font rasterisers may put a glyph's edge on neighbouring pixels.
QStringList disagreements(const QImage &shown, const QImage &textless, const QImage &rendered,
                          QRgb background)
{
    QStringList found;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const int slack = nearText(shown, textless, x, y) ? 1 : 0;
            const char *how = nullptr;
            for (int channel = 0; channel < 3 && how == nullptr; ++channel) {
                const double set = shift(shown, x, y, channel, background);
                const double drawn = shift(rendered, x, y, channel, background);
                if (std::abs(set) >= 0.6 &&
                    mostAlike(rendered, x, y, slack, channel, set, background) < 0.2) {
                    how = "missing";
                } else if (std::abs(drawn) >= 0.5 &&
                           mostAlike(shown, x, y, slack + 1, channel, drawn, background) < 0.2) {
                    how = "extra";
                }
            }
            if (how != nullptr) {
                found.append(QStringLiteral("%1 at (%2, %3): shown %4, rendered %5")
                                 .arg(QLatin1String(how))
                                 .arg(x)
                                 .arg(y)
                                 .arg(QColor(shown.pixel(x, y)).name(),
                                      QColor(rendered.pixel(x, y)).name()));
            }
        }
    }
    return found;
}

QList<QPoint> pixelsOf(const QImage &image, const QColor &colour)
{
    QList<QPoint> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                found.append({x, y});
            }
        }
    }
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Title)

class SvgCanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void renderedDocumentMatchesTheScreen_data()
    {
        QTest::addColumn<Title>("title");
        QTest::addColumn<QString>("family"); // empty: the application's font
        const QString words = QStringLiteral("Ag 位移  (mm)");
        QTest::newRow("upright") << Title{words, {50, 0}, 0} << QString();
        QTest::newRow("upright between pixels") << Title{words, {20.37, -40.6}, 0} << QString();
        QTest::newRow("reading upwards, as a y axis's title")
            << Title{words, {20.37, -40.6}, 90} << QString();
        QTest::newRow("reading downwards") << Title{words, {70.77, 60.5}, -90} << QString();
        QTest::newRow("upside down") << Title{words, {70.77, 60.5}, 180} << QString();
        QTest::newRow("at 30 degrees") << Title{words, {40.2, -30.3}, 30} << QString();
        QTest::newRow("at -45 degrees, Song face")
            << Title{QStringLiteral("位移 Δ (mm)"), {20.37, 40.6}, -45}
            << QStringLiteral("AR PL SungtiL GB");
        QTest::newRow("Song face, reading upwards")
            << Title{QStringLiteral("位移 Δ (mm)"), {50.1, 7.3}, 90}
            << QStringLiteral("AR PL SungtiL GB");
        QTest::newRow("markup characters")
            << Title{QStringLiteral("a<b & c>\"d\" 'e'"), {50.1, 7.3}, 0} << QString();
    }

    void renderedDocumentMatchesTheScreen()
    {
        QFETCH(Title, title);
        QFETCH(QString, family);
        const protocol::GeneratedProtocol chart = alignedChart();

        DrawingSurface shown;
        DrawingSurface textless;
        for (DrawingSurface *surface : {&shown, &textless}) {
            if (!family.isEmpty()) {
                QFont font = surface->font();
                font.setFamilies({family});
                surface->setFont(font);
            }
            surface->resize(kArea + QSize(2, 2) * shown.frameWidth());
            surface->clear();
        }
        QCOMPARE(shown.contentsRect().size(), kArea);
        QCOMPARE(shown.image().devicePixelRatio(), 1.0);
        drawScene(shown, chart, title);
        WithoutText withoutText(textless);
        drawScene(withoutText, chart, title);

        const QColor background = shown.palette().color(shown.backgroundRole());
        SvgWriter svg(kArea, shown.logicalDpiY(), QStringLiteral("chart"));
        svg.rectangle(QRectF(QPointF(0, 0), kArea), background);
        SvgCanvas canvas(svg, kArea, shown.palette().color(shown.foregroundRole()), shown.font());
        drawScene(canvas, chart, title);
        const QImage rendered =
            renderedSvg(svg.finish(), kArea).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(rendered.size(), kArea);

        const QStringList found = disagreements(
            shown.image().convertToFormat(QImage::Format_RGB32),
            textless.image().convertToFormat(QImage::Format_RGB32), rendered, background.rgb());
        QVERIFY2(found.isEmpty(), qPrintable(found.mid(0, 8).join(QLatin1String("; ")) +
                                             QStringLiteral(" (%1 in all)").arg(found.size())));
        // The start is one pixel, which antialiasing leaves whole: on the same pixel exactly.
        const QColor start(255, 255, 0);
        QCOMPARE(pixelsOf(rendered, start).size(), 1);
        QCOMPARE(pixelsOf(rendered, start), pixelsOf(shown.image(), start));
    }
};

QTEST_MAIN(SvgCanvasTest)
#include "svg_canvas_test.moc"
