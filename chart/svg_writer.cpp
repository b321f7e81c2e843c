/*
 * Builds an SVG document as text by appending to one byte array, with no tree of elements in
 * between. The constructor writes the opening tag and title, each drawing call appends one
 * complete element, and finish closes the root and hands the bytes over. Later elements paint over
 * earlier ones, so the order of calls is the stacking order. Values reach the bytes through
 * number, attribute and paint, which keep number format, escaping and opacity the same in every
 * element.
 */
#include "chart/svg_writer.h"

#include "protocol/number_writing.h"

#include <QFont>
#include <QFontInfo>
#include <QPen>
#include <QStringList>

namespace {

// The characters XML 1.0 permits: below 0x20 only tab, line feed and carriage return, and neither
// surrogates nor U+FFFE and U+FFFF. A single other character, such as a vertical tab (0x0B) in a
// title, would make the whole document malformed, and escaping it as a reference would not help.
bool allowedInXml(char32_t c)
{
    return c == u'\t' || c == u'\n' || c == u'\r' || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Text as XML character data or an attribute value in double quotes.
QByteArray escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // By code points, so that a pair stays whole; toUcs4 makes a lone surrogate U+FFFD.
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        // Needed only inside attribute values, but harmless in character data, so one function
        // serves both. Apostrophes pass unchanged, which is why attribute values must stay in
        // double quotes.
        case u'"':
            out += QLatin1String("&quot;");
            break;
        default:
            // The length 1 counts code points, not UTF-16 units: a character above U+FFFF comes
            // back as a surrogate pair.
            out += QString::fromUcs4(allowedInXml(c) ? &c : U"\uFFFD", 1);
        }
    }
    return out.toUtf8();
}

// A CSS list of the font's families and last the face the screen found for it, each quoted so
// that spaces and non-ASCII names need no rules.
QString familyList(const QFont &font)
{
    QStringList families = font.families();
    if (families.isEmpty()) {
        families.append(font.family());
    }
    const QString found = QFontInfo(font).family();
    if (!families.contains(found)) {
        families.append(found);
    }
    QStringList quoted;
    for (QString family : families) {
        // Backslashes must be doubled before apostrophes are escaped, or the backslash added for
        // an apostrophe would itself be doubled and the quote would end early. The name A'B
        // becomes 'A\'B'. This is the CSS quoting only; attribute adds the XML escaping on top.
        family.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        family.replace(QLatin1Char('\''), QLatin1String("\\'"));
        quoted.append(QLatin1Char('\'') + family + QLatin1Char('\''));
    }
    return quoted.join(QLatin1String(", "));
}

} // namespace

// Uses the same caps and joins as strokeAttributes, so a change to one of the two needs the same
// change in the other for painted and written strokes to agree.
QPen penOf(const SvgStroke &stroke)
{
    const bool round = stroke.ends == StrokeEnds::Round;
    return {stroke.colour, stroke.width, Qt::SolidLine, round ? Qt::RoundCap : Qt::SquareCap,
            round ? Qt::RoundJoin : Qt::BevelJoin};
}

// The resolution divides the size and so must not be zero. A width of 960 pixels at 96 per inch is
// written as 960 * 25.4 / 96 = 254 mm, with a view box 960 wide, so coordinates stay in pixels
// whatever the physical size.
SvgWriter::SvgWriter(QSize pixels, double pixelsPerInch, const QString &title)
    : m_pixelsPerInch(pixelsPerInch)
{
    constexpr double kMillimetresPerInch = 25.4;
    m_bytes += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
    m_bytes += " width=\"";
    number(pixels.width() * kMillimetresPerInch / pixelsPerInch);
    m_bytes += "mm\" height=\"";
    number(pixels.height() * kMillimetresPerInch / pixelsPerInch);
    m_bytes += "mm\" viewBox=\"0 0 ";
    number(pixels.width());
    m_bytes += ' ';
    number(pixels.height());
    m_bytes += "\">\n<title>" + escaped(title) + "</title>\n";
}

void SvgWriter::line(QPointF from, QPointF to, const SvgStroke &stroke)
{
    m_bytes += "<line";
    attribute("x1", from.x());
    attribute("y1", from.y());
    attribute("x2", to.x());
    attribute("y2", to.y());
    strokeAttributes(stroke);
    m_bytes += "/>\n";
}

void SvgWriter::polyline(const std::vector<QPointF> &points, const SvgStroke &stroke)
{
    if (points.size() < 2) {
        return;
    }
    m_bytes += "<polyline points=\"";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            m_bytes += ' ';
        }
        number(points[i].x());
        m_bytes += ',';
        number(points[i].y());
    }
    // Without this, SVG would fill the shape enclosed by the open line in black, its default fill.
    m_bytes += "\" fill=\"none\"";
    strokeAttributes(stroke);
    m_bytes += "/>\n";
}

void SvgWriter::rectangle(const QRectF &rectangle, const QColor &fill, double cornerRadius)
{
    m_bytes += "<rect";
    attribute("x", rectangle.x());
    attribute("y", rectangle.y());
    attribute("width", rectangle.width());
    attribute("height", rectangle.height());
    if (cornerRadius > 0) {
        attribute("rx", cornerRadius);
        attribute("ry", cornerRadius);
    }
    // No stroke is written and SVG's default is none, so the rectangle covers exactly its own area
    // with no border widening it.
    paint("fill", fill);
    m_bytes += "/>\n";
}

void SvgWriter::text(const QString &text, QPointF start, const QFont &font, const QColor &colour,
                     double degrees, QPointF pivot)
{
    constexpr double kPointsPerInch = 72;
    // A QFont holds its size either in pixels or in points and gives -1 for the other, so the
    // pixel size is used only when it is positive. A 9 point font at 96 pixels per inch becomes 9
    // * 96 / 72 = 12 user units.
    const double pixelSize = font.pixelSize() > 0
                                 ? font.pixelSize()
                                 : font.pointSizeF() * m_pixelsPerInch / kPointsPerInch;
    m_bytes += "<text";
    attribute("x", start.x());
    attribute("y", start.y());
    if (degrees != 0) {
        // SVG turns clockwise, as y points down.
        m_bytes += " transform=\"rotate(";
        // A turn of 90 degrees, reading upwards, is written as rotate(-90 x y). Naming the pivot
        // matters, since rotate with an angle alone turns about the document's origin and would
        // carry the text away.
        number(-degrees);
        m_bytes += ' ';
        number(pivot.x());
        m_bytes += ' ';
        number(pivot.y());
        m_bytes += ")\"";
    }
    attribute("font-family", familyList(font));
    attribute("font-size", pixelSize);
    if (font.weight() != QFont::Normal) {
        attribute("font-weight", double(font.weight()));
    }
    if (font.italic()) {
        m_bytes += " font-style=\"italic\"";
    }
    paint("fill", colour);
    // Spaces kept as drawn rather than collapsed.
    m_bytes += " xml:space=\"preserve\">" + escaped(text) + "</text>\n";
}

// Must be the last call, made once: the bytes are moved out, so the writer no longer holds the
// document and elements added later would have no root.
QByteArray SvgWriter::finish()
{
    m_bytes += "</svg>\n";
    return std::move(m_bytes);
}

void SvgWriter::number(double value)
{
    // Every coordinate and size goes through this one conversion, so none picks up a decimal comma
    // from the locale, which in a points list would read as a separator.
    const std::string written = protocol::writeShortest(value);
    m_bytes.append(written.data(), qsizetype(written.size()));
}

void SvgWriter::attribute(const char *name, double value)
{
    m_bytes += ' ';
    m_bytes += name;
    m_bytes += "=\"";
    number(value);
    m_bytes += '"';
}

void SvgWriter::attribute(const char *name, const QString &value)
{
    m_bytes += ' ';
    m_bytes += name;
    m_bytes += "=\"" + escaped(value) + '"';
}

// The colour is written as #rrggbb, which carries no alpha, so transparency goes into a separate
// attribute: alpha 128 on a fill adds a fill-opacity of about 0.5. Opaque colours leave it out, 1
// being SVG's default.
void SvgWriter::paint(const char *property, const QColor &colour)
{
    attribute(property, colour.name(QColor::HexRgb));
    if (colour.alpha() != 255) {
        // The joined name is a temporary that lives until the call returns, long enough for
        // attribute to copy it.
        attribute((QByteArray(property) + "-opacity").constData(), colour.alphaF());
    }
}

// Caps and joins are written even for the default stroke, because SVG's own defaults are butt caps
// and mitred joins, whose points would stick out at sharp corners.
void SvgWriter::strokeAttributes(const SvgStroke &stroke)
{
    paint("stroke", stroke.colour);
    attribute("stroke-width", stroke.width);
    const bool round = stroke.ends == StrokeEnds::Round;
    m_bytes += round ? " stroke-linecap=\"round\" stroke-linejoin=\"round\""
                     : " stroke-linecap=\"square\" stroke-linejoin=\"bevel\"";
}
