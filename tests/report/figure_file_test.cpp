#include "protocol/plan_rows.h"
#include "report/figure_data.h"
#include "report/figure_file.h"
#include "report/figure_layout.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/svg_rendering.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTransform>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace {

using protocol::Language;
using report::FigureFormat;
using report::FigureSize;

// Two stages in mm: cycles 0 to 4, amplitudes -21.6 to 21.6 with the margin.
report::ReportFigureData sampleFigure(report::FigureAxis axis = report::FigureAxis::Cycle)
{
    protocol::LoadingPlan plan({protocol::Stage(10, 2), protocol::Stage(20, 2)},
                               protocol::ZeroOption::WithZero);
    plan.unit = "mm";
    return report::figureOfPlan(plan, protocol::TimeMode::constantRate(5), axis);
}

// Labels as long as they come: levels in the thousands with two decimals, over many cycles.
report::ReportFigureData wideFigure()
{
    std::vector<protocol::Stage> stages;
    for (int level = 1; level <= 30; ++level) {
        stages.emplace_back(level * 411.15, 3);
    }
    protocol::LoadingPlan plan(stages, protocol::ZeroOption::WithZero);
    plan.unit = "kN";
    return report::figureOfPlan(plan, protocol::TimeMode::pointIndex(), report::FigureAxis::Cycle);
}

QByteArray fileOf(FigureFormat format, const FigureSize &size, const report::ReportFigureData &data,
                  Language language)
{
    const report::FigureBytes file = report::figureFileBytes(format, size, data, language);
    if (!file.failure.isEmpty()) {
        qWarning() << file.failure;
    }
    return file.bytes;
}

// The numbers among the words whose boxes' centres lie on one line (a row or a column, as
// `along` picks the coordinate that varies), in their order along it.
std::vector<PdfWord> numbersInLine(const std::vector<PdfWord> &words, bool row, double at)
{
    std::vector<PdfWord> line;
    for (const PdfWord &word : words) {
        bool number = false;
        word.text.toDouble(&number);
        const double across = row ? word.box.center().y() : word.box.right();
        if (number && std::abs(across - at) < 1) {
            line.push_back(word);
        }
    }
    std::sort(line.begin(), line.end(), [row](const PdfWord &a, const PdfWord &b) {
        return row ? a.box.left() < b.box.left() : a.box.top() < b.box.top();
    });
    return line;
}

// Ticks at equal steps of 1, 2 or 5 times a power of ten, their labels apart.
void expectTicks(const std::vector<PdfWord> &labels, bool row)
{
    QVERIFY2(labels.size() >= 3, qPrintable(QString::number(labels.size())));
    const double step = std::abs(labels[1].text.toDouble() - labels[0].text.toDouble());
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    QVERIFY2(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                 std::abs(mantissa - 5) < 1e-9,
             qPrintable(QString::number(step)));
    for (std::size_t i = 1; i < labels.size(); ++i) {
        QCOMPARE(std::abs(labels[i].text.toDouble() - labels[i - 1].text.toDouble()), step);
        const double gap = row ? labels[i].box.left() - labels[i - 1].box.right()
                               : labels[i].box.top() - labels[i - 1].box.bottom();
        QVERIFY2(gap > 0, qPrintable(labels[i].text));
    }
}

// A text's box as drawn, turned with it.
QRectF drawnBox(const report::FigureText &text)
{
    return QTransform()
        .translate(text.start.x(), text.start.y())
        .rotate(-text.degrees)
        .translate(-text.start.x(), -text.start.y())
        .mapRect(text.box);
}

bool isLight(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
}

// The curve's red, however faintly smoothed into the white.
bool isCurve(QRgb pixel)
{
    return qRed(pixel) > qGreen(pixel) + 40 && qRed(pixel) > qBlue(pixel) + 40;
}

// Each column's highest and lowest curve pixel, -1 where it has none.
std::vector<std::pair<int, int>> curveExtent(const QImage &image)
{
    std::vector<std::pair<int, int>> columns(std::size_t(image.width()), {-1, -1});
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isCurve(image.pixel(x, y))) {
                auto &column = columns[std::size_t(x)];
                column.first = column.first < 0 ? y : column.first;
                column.second = y;
            }
        }
    }
    return columns;
}

} // namespace

class FigureFileTest : public QObject
{
    Q_OBJECT

private slots:
    void pdfReadsBackWithItsTicksTitlesAndFonts_data();
    void pdfReadsBackWithItsTicksTitlesAndFonts();
    void pngHasTheSizeAndResolutionAsked_data();
    void pngHasTheSizeAndResolutionAsked();
    void svgDrawsTheSameCurveAsThePng();
    void ticksAndLabelsKeepApartAtTheSmallestSize_data();
    void ticksAndLabelsKeepApartAtTheSmallestSize();
    void levelsKeepApartInsideThePlot();

private:
    QTemporaryDir m_folder;
};

void FigureFileTest::pdfReadsBackWithItsTicksTitlesAndFonts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("time");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("Chinese, by cycle")
        << int(Language::Chinese) << false << QStringList{"累计循环数", "幅值", "(mm)"};
    QTest::newRow("English, by cycle")
        << int(Language::English) << false << QStringList{"Cycle", "Amplitude", "(mm)"};
    QTest::newRow("English, by time")
        << int(Language::English) << true << QStringList{"Time", "(s)", "Amplitude", "(mm)"};
    QTest::newRow("Chinese, by time")
        << int(Language::Chinese) << true << QStringList{"时间", "(s)", "幅值", "(mm)"};
}

void FigureFileTest::pdfReadsBackWithItsTicksTitlesAndFonts()
{
    QFETCH(int, language);
    QFETCH(bool, time);
    QFETCH(QStringList, titles);

    const QString pdf = m_folder.filePath(QStringLiteral("figure.pdf"));
    QVERIFY(writeFile(
        pdf, fileOf(FigureFormat::Pdf, FigureSize(),
                    sampleFigure(time ? report::FigureAxis::Time : report::FigureAxis::Cycle),
                    Language(language))));
    const QString text = pdfText(pdf);
    for (const QString &title : titles) {
        QVERIFY2(text.contains(title), qPrintable(title + " in " + text));
    }
    // The level labels beside the first peaks.
    QVERIFY(text.contains(QStringLiteral("10.00")));
    QVERIFY(text.contains(QStringLiteral("20.00")));

    // The x labels on one row under the plot, the y labels right-aligned in one column; "0" is
    // on both axes.
    const std::vector<PdfWord> words = pdfWords(pdf);
    const auto zero = std::find_if(words.begin(), words.end(), [](const PdfWord &word) {
        return word.text == QLatin1String("0");
    });
    QVERIFY(zero != words.end());
    const auto lowest = std::max_element(words.begin(), words.end(), [](auto &a, auto &b) {
        bool numberA = false;
        bool numberB = false;
        a.text.toDouble(&numberA);
        b.text.toDouble(&numberB);
        return (numberA ? a.box.bottom() : 0) < (numberB ? b.box.bottom() : 0);
    });
    expectTicks(numbersInLine(words, true, lowest->box.center().y()), true);
    const auto leftmost = std::min_element(words.begin(), words.end(), [](auto &a, auto &b) {
        bool numberA = false;
        bool numberB = false;
        a.text.toDouble(&numberA);
        b.text.toDouble(&numberB);
        return (numberA ? a.box.left() : 1e9) < (numberB ? b.box.left() : 1e9);
    });
    expectTicks(numbersInLine(words, false, leftmost->box.right()), false);

    verifyFontsEmbedded(pdf);

    // A page of the figure's size, in the whole points Qt gives a PDF page (so within half a
    // point, 0.18 mm): at 254 dpi a pixel is a tenth of a millimetre.
    const QImage rendered = pdfPage(pdf, 1, 254);
    QVERIFY2(std::abs(rendered.width() - 1600) <= 2 && std::abs(rendered.height() - 800) <= 2,
             qPrintable(QStringLiteral("%1 x %2").arg(rendered.width()).arg(rendered.height())));
    QVERIFY(std::ranges::any_of(curveExtent(rendered), [](auto c) { return c.first >= 0; }));
}

void FigureFileTest::pngHasTheSizeAndResolutionAsked_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<quint32>("dotsPerMetre");

    QTest::newRow("the default") << 160.0 << 80.0 << 300 << QSize(1890, 945) << 11811u;
    QTest::newRow("the smallest at the lowest resolution")
        << 40.0 << 30.0 << 72 << QSize(113, 85) << 2835u;
    QTest::newRow("a fraction of a millimetre at 600 dpi")
        << 84.5 << 60.0 << 600 << QSize(1996, 1417) << 23622u;
}

void FigureFileTest::pngHasTheSizeAndResolutionAsked()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(int, dpi);
    QFETCH(QSize, pixels);
    QFETCH(quint32, dotsPerMetre);

    const QByteArray png =
        fileOf(FigureFormat::Png, {width, height, dpi}, sampleFigure(), Language::Chinese);
    QVERIFY(png.startsWith("\x89PNG"));
    QCOMPARE(QImage::fromData(png).size(), pixels);
    // pHYs: dots per metre across and down, then 1 for the metre.
    const qsizetype chunk = png.indexOf("pHYs");
    QVERIFY(chunk > 0);
    const auto word = [&png](qsizetype at) {
        return quint32(quint8(png[at])) << 24 | quint32(quint8(png[at + 1])) << 16 |
               quint32(quint8(png[at + 2])) << 8 | quint32(quint8(png[at + 3]));
    };
    QCOMPARE(word(chunk + 4), dotsPerMetre);
    QCOMPARE(word(chunk + 8), dotsPerMetre);
    QCOMPARE(int(png[chunk + 12]), 1);
}

// librsvg draws the SVG with the curve where Qt's painter draws it in the PNG: in each column,
// the same rows to within twice the line's width, for the PNG's segments end square past a peak
// that the SVG's bevelled joins end short of, each smoothed its own way.
void FigureFileTest::svgDrawsTheSameCurveAsThePng()
{
    constexpr int kReach = 2 * 5; // twice 0.35 mm at 300 dpi, rounded up
    const FigureSize size;
    const report::ReportFigureData data = wideFigure();
    const QImage png = QImage::fromData(fileOf(FigureFormat::Png, size, data, Language::English));
    const QImage svg =
        renderedSvg(fileOf(FigureFormat::Svg, size, data, Language::English), png.size());
    QVERIFY(!svg.isNull());
    QCOMPARE(svg.size(), png.size());
    const auto fromPng = curveExtent(png.convertToFormat(QImage::Format_RGB32));
    const auto fromSvg = curveExtent(svg.convertToFormat(QImage::Format_RGB32));
    int drawn = 0;
    for (std::size_t x = 0; x < fromPng.size(); ++x) {
        QCOMPARE(fromSvg[x].first < 0, fromPng[x].first < 0);
        if (fromPng[x].first >= 0) {
            ++drawn;
            QVERIFY2(std::abs(fromSvg[x].first - fromPng[x].first) <= kReach,
                     qPrintable(QString::number(x)));
            QVERIFY2(std::abs(fromSvg[x].second - fromPng[x].second) <= kReach,
                     qPrintable(QString::number(x)));
        }
    }
    QVERIFY(drawn > png.width() / 2);
}

void FigureFileTest::ticksAndLabelsKeepApartAtTheSmallestSize_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("language");

    QTest::newRow("72 dpi, Chinese") << 72 << int(Language::Chinese);
    QTest::newRow("300 dpi, English") << 300 << int(Language::English);
}

// The layout's texts keep apart, inside the figure; and the image bears it out: the gaps the
// layout leaves between neighbouring tick labels are blank in the pixels.
void FigureFileTest::ticksAndLabelsKeepApartAtTheSmallestSize()
{
    QFETCH(int, dpi);
    QFETCH(int, language);

    const FigureSize size{report::kMinFigureWidthMm, report::kMinFigureHeightMm, dpi};
    const report::ReportFigureData data = wideFigure();
    const QImage image = QImage::fromData(fileOf(FigureFormat::Png, size, data, Language(language)))
                             .convertToFormat(QImage::Format_RGB32);
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(image.dotsPerMeterX());
    device.setDotsPerMeterY(image.dotsPerMeterY());
    const report::FigureScene scene =
        report::layoutFigure(QRectF(image.rect()), device, data, Language(language));

    std::vector<QRectF> boxes;
    for (const report::FigureText &text : scene.texts) {
        boxes.push_back(drawnBox(text));
        QVERIFY2(QRectF(image.rect()).contains(boxes.back()), qPrintable(text.text));
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            QVERIFY2(!boxes[i].intersects(boxes[j]),
                     qPrintable(scene.texts[i].text + " / " + scene.texts[j].text));
        }
    }

    // The tick labels: the texts under the plot, and those left of it that are not turned.
    std::vector<QRectF> under;
    std::vector<QRectF> beside;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        bool number = false;
        scene.texts[i].text.toDouble(&number);
        if (!number || scene.texts[i].degrees != 0) {
            continue;
        }
        if (boxes[i].top() >= scene.plot.bottom()) {
            under.push_back(boxes[i]);
        } else if (boxes[i].right() <= scene.plot.left()) {
            beside.push_back(boxes[i]);
        }
    }
    QVERIFY(under.size() >= 2);
    QVERIFY(beside.size() >= 2);
    std::sort(under.begin(), under.end(), [](auto &a, auto &b) { return a.left() < b.left(); });
    std::sort(beside.begin(), beside.end(), [](auto &a, auto &b) { return a.top() < b.top(); });
    for (std::size_t i = 1; i < under.size(); ++i) {
        for (int x = int(std::ceil(under[i - 1].right())) + 1; x < int(under[i].left()) - 1; ++x) {
            for (int y = int(under[i].top()); y < int(under[i].bottom()); ++y) {
                QVERIFY2(isLight(image.pixel(x, y)),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    }
    for (std::size_t i = 1; i < beside.size(); ++i) {
        for (int y = int(std::ceil(beside[i - 1].bottom())) + 1; y < int(beside[i].top()) - 1;
             ++y) {
            for (int x = int(beside[i].left()); x < int(beside[i].right()); ++x) {
                QVERIFY2(isLight(image.pixel(x, y)),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    }
}

// Twenty levels of a cycle each, the most that are written, crowd the default figure: each still
// has a place of its own inside the plot.
void FigureFileTest::levelsKeepApartInsideThePlot()
{
    std::vector<protocol::Stage> stages;
    for (int level = 1; level <= 20; ++level) {
        stages.emplace_back(level * 5.5, 1);
    }
    const report::ReportFigureData data =
        report::figureOfPlan(protocol::LoadingPlan(stages, protocol::ZeroOption::WithZero),
                             protocol::TimeMode::pointIndex(), report::FigureAxis::Cycle);
    QCOMPARE(data.levels.size(), std::size_t(20));
    const FigureSize size;
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(11811);
    device.setDotsPerMeterY(11811);
    const report::FigureScene scene =
        report::layoutFigure(QRectF(0, 0, 1890, 945), device, data, Language::Chinese);
    // The levels are the last texts.
    const auto levels = scene.texts.end() - 20;
    for (auto level = levels; level != scene.texts.end(); ++level) {
        QVERIFY2(scene.plot.contains(level->box), qPrintable(level->text));
        for (auto other = levels; other != level; ++other) {
            QVERIFY2(!level->box.intersects(other->box),
                     qPrintable(level->text + " / " + other->text));
        }
    }
}

QTEST_MAIN(FigureFileTest)
#include "figure_file_test.moc"
