/*
 * Builds word/document.xml for an exam paper and returns the fixed word/styles.xml text.
 * DocumentWriter walks the paper from top to bottom: title, a name-and-score box, the
 * addition/subtraction grid, one headed table per PaperTable, then the page setup. It emits every
 * element through XmlBytes, which appends escaped UTF-8 straight into a std::string. Tables share
 * state inside the writer: startTable stores the column widths, startRow resets the column
 * counter, and each cell takes the next width. Cells must therefore be written in column order,
 * after their table and row are started, and each table and row opened is closed with endElement.
 */
#include "docxdocument.h"


#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace drillgen::docx {
namespace {

const QString kHeiti = QStringLiteral("黑体");
const QString kSongti = QStringLiteral("宋体");
const QString kKaiti = QStringLiteral("楷体");
// The numeral font name; fontTableXml declares a font of the same name and embeds its file there
// when present.
const QString kNumeralFont = QStringLiteral("CNumFont");

using namespace papersize;

// Font sizes are in half-points; indents in characters in hundredths of a character.
constexpr int kTitleSize = kTitleFont / 10;
constexpr int kBodySize = kBodyFont / 10;
// Hundredths of a character, the unit of w:rightChars: an indent of 2 characters would be written
// as 200.
constexpr int kItemRightChars = kItemRightIndentChars * 100;
// A hex RGB colour, written into w:color for answer runs.
const QString kAnswerColour = QStringLiteral("C00000");

enum class Align { Left, Centre, Right };

// Any value other than Left and Right, Centre included, gives "center", the spelling the schema
// takes.
QString alignName(Align align)
{
    switch (align) {
    case Align::Left:
        return QStringLiteral("left");
    case Align::Right:
        return QStringLiteral("right");
    case Align::Centre:
        break;
    }
    return QStringLiteral("center");
}

// A Font with no name, size zero and both flags false adds no run properties, so its text takes
// the document defaults from stylesXml.
struct Font {
    Font(QString fontName = {}, int size = 0, bool isItalic = false, bool isAnswer = false)
        : name(std::move(fontName)), halfPoints(size), italic(isItalic), answer(isAnswer)
    {
    }
    QString name;  // empty: the document's default
    int halfPoints = 0;
    bool italic = false;
    bool answer = false;  // the key's answers stand out in red
};

// The item and answer fonts differ only in the answer flag, which adds the colour; size 0 leaves
// the default size in force.
const Font kItemFont{kNumeralFont, 0, true, false};
const Font kAnswerFont{kNumeralFont, 0, true, true};

// One paragraph with a single run of text; an empty text gives a paragraph with no run.
struct Paragraph {
    Paragraph(QString paragraphText = {}, Align alignment = Align::Centre, Font runFont = {}, int rightIndentChars = 0,
              bool keepWithNext = false)
        : text(std::move(paragraphText)), align(alignment), font(std::move(runFont)), rightChars(rightIndentChars),
          keepNext(keepWithNext)
    {
    }
    QString text;
    Align align = Align::Centre;  // a table's carrying paragraph is centred, so cells default to centred
    Font font;
    int rightChars = 0;
    bool keepNext = false;  // on the page of the paragraph after it
};

// How a table row may fall on the pages.
struct RowFlow {
    bool cantSplit = false;  // never split across two pages
    bool header = false;     // repeated at the top of each page the table runs onto
};

// Writes XML straight into UTF-8 bytes with QXmlStreamWriter's calls and
// output: a class set writes thousands of cells, and the general writer's
// per-call conversions were most of a document's cost. Element and
// attribute names are ASCII; texts and values are escaped.
class XmlBytes {
public:
    // Writes no encoding declaration; the bytes are UTF-8, which XML assumes by default.
    void writeStartDocument(QStringView version, bool standalone)
    {
        m_out += "<?xml version=\"";
        put(version, false);
        m_out += standalone ? "\" standalone=\"yes\"?>" : "\"?>";
    }
    // Closes whatever is still open, innermost first, so the output is well formed even if a
    // caller left elements open.
    void writeEndDocument()
    {
        while (!m_open.empty())
            writeEndElement();
        m_out += '\n';
    }
    // The name is copied from the bytes just written, so the end tag reuses its encoded form. The
    // tag is left open so that namespaces and attributes can follow.
    void writeStartElement(QStringView name)
    {
        finishStartTag();
        m_out += '<';
        const size_t start = m_out.size();
        put(name, false);
        m_open.push_back(m_out.substr(start));
        m_inStartTag = true;
    }
    // An empty element is not pushed on the stack: the next write or end closes it with "/>". It
    // takes attributes only and must not get its own writeEndElement.
    void writeEmptyElement(QStringView name)
    {
        finishStartTag();
        m_out += '<';
        put(name, false);
        m_inStartTag = m_inEmptyElement = true;
    }
    // Like writeAttribute, this is only valid right after a start tag, before any content or child
    // is written.
    void writeNamespace(QStringView uri, QStringView prefix)
    {
        m_out += " xmlns:";
        put(prefix, false);
        m_out += "=\"";
        put(uri, true, true);
        m_out += '"';
    }
    // Latin-1 names are appended byte for byte with no scan; callers pass ASCII names, whose
    // Latin-1 bytes are already UTF-8.
    void writeAttribute(QLatin1StringView name, QStringView value)
    {
        m_out += ' ';
        m_out.append(name.data(), size_t(name.size()));
        m_out += "=\"";
        put(value, true, true);
        m_out += '"';
    }
    void writeAttribute(QStringView name, QStringView value)
    {
        m_out += ' ';
        put(name, false);
        m_out += "=\"";
        put(value, true, true);
        m_out += '"';
    }
    // Text escapes <, >, & and " but leaves line breaks and tabs as they are, since outside
    // attributes they need no escaping.
    void writeCharacters(QStringView text)
    {
        finishStartTag();
        put(text, true);
    }
    // With nothing open the call does nothing.
    void writeEndElement()
    {
        if (m_open.empty())
            return;
        // The last child was an empty element: closing it first also clears m_inStartTag, so this
        // element gets a full end tag.
        if (m_inEmptyElement)
            finishStartTag();
        if (m_inStartTag) {  // nothing inside: <name/>
            m_out += "/>";
            m_inStartTag = false;
        } else {
            m_out += "</";
            m_out += m_open.back();
            m_out += '>';
        }
        m_open.pop_back();
    }

    QByteArray bytes() const { return QByteArray(m_out.data(), qsizetype(m_out.size())); }

private:
    // Ends a start tag that was left open for attributes: ">" for an element that will have
    // content, "/>" for an empty one.
    void finishStartTag()
    {
        if (!m_inStartTag)
            return;
        m_out += m_inEmptyElement ? "/>" : ">";
        m_inStartTag = m_inEmptyElement = false;
    }

    // ASCII is written one byte per character. A run of non-ASCII characters is converted to UTF-8
    // in one piece, so the two halves of a surrogate pair (both at least 0x80) are always
    // converted together. Names pass escape as false and are copied unescaped.
    void put(QStringView text, bool escape, bool escapeWhitespace = false)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c >= 0x80) {
                qsizetype end = i + 1;
                while (end < text.size() && text[end].unicode() >= 0x80)
                    ++end;
                const QByteArray utf8 = text.sliced(i, end - i).toUtf8();
                m_out.append(utf8.constData(), size_t(utf8.size()));
                i = end - 1;
            } else if (escape && c == u'<') {
                m_out += "&lt;";
            } else if (escape && c == u'>') {
                m_out += "&gt;";
            } else if (escape && c == u'&') {
                m_out += "&amp;";
            } else if (escape && c == u'"') {
                m_out += "&quot;";
            } else if (escapeWhitespace && c == u'\n') {
                m_out += "&#10;";
            } else if (escapeWhitespace && c == u'\r') {
                m_out += "&#13;";
            } else if (escapeWhitespace && c == u'\t') {
                m_out += "&#9;";
            } else {
                m_out += char(c);
            }
        }
    }

    // Holds the whole document; bytes() copies it out.
    std::string m_out;
    std::vector<std::string> m_open;  // names of the elements still open
    // Set while a start tag is open and can still take attributes.
    bool m_inStartTag = false;
    // Set together with m_inStartTag for an empty element, so that closing it writes "/>".
    bool m_inEmptyElement = false;
};

// Writes one document. m_xml only ever appends, so each writer serves a single write call. It
// keeps a reference to the progress callback, which must outlive the writer.
class DocumentWriter {
public:
    explicit DocumentWriter(const ExportProgress& progress) : m_progress(progress) {}

    // Empty paragraphs provide the spacing: one between the title, the box and the heading, two
    // after the grid, and one after each table, with a second one only between tables.
    QByteArray write(const ExamPaper& paper)
    {
        // Read by grid to choose which answer cells are centred vertically.
        m_answers = paper.answers;
        m_xml.writeStartDocument(QStringLiteral("1.0"), true);
        m_xml.writeStartElement(QStringLiteral("w:document"));
        // Declares the w prefix that every element and attribute name below uses.
        m_xml.writeNamespace(QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main"),
                             QStringLiteral("w"));
        m_xml.writeStartElement(QStringLiteral("w:body"));
        paragraph({paper.title, Align::Centre, {kHeiti, kTitleSize}});
        paragraph({});
        nameBox();
        paragraph({});
        paragraph({paper.addSubHeading, Align::Left, {kKaiti}});
        grid(paper.blocks);
        paragraph({});
        paragraph({});
        for (qsizetype t = 0; t < paper.tables.size(); ++t) {
            section(paper.tables.at(t));
            paragraph({});
            if (t + 1 < paper.tables.size())
                paragraph({});
        }
        // The section properties go last in the body, after every paragraph and table.
        sectionProperties();
        m_xml.writeEndElement();  // body
        m_xml.writeEndElement();  // document
        m_xml.writeEndDocument();
        return m_xml.bytes();
    }

private:
    // Writes <name w:val="value"/>.
    void element(const QString& name, const QString& value)
    {
        m_xml.writeEmptyElement(name);
        m_xml.writeAttribute(QStringLiteral("w:val"), value);
    }

    // Properties are written in a fixed order (fonts, italics, colour, size) that follows the
    // schema's sequence; any new one must go in its place.
    void runProperties(const Font& font)
    {
        if (font.name.isEmpty() && font.halfPoints == 0 && !font.italic && !font.answer)
            return;
        m_xml.writeStartElement(QStringLiteral("w:rPr"));
        if (!font.name.isEmpty()) {
            m_xml.writeEmptyElement(QStringLiteral("w:rFonts"));
            // One face is used for the ASCII, East Asian and high-ANSI ranges, so digits, Latin
            // letters and Chinese text in a run share a font.
            for (const char* script : {"w:ascii", "w:eastAsia", "w:hAnsi"})
                m_xml.writeAttribute(QLatin1String(script), font.name);
        }
        if (font.italic)
            m_xml.writeEmptyElement(QStringLiteral("w:i"));
        if (font.answer)
            element(QStringLiteral("w:color"), kAnswerColour);
        if (font.halfPoints > 0)
            element(QStringLiteral("w:sz"), QString::number(font.halfPoints));
        m_xml.writeEndElement();
    }

    void paragraph(const Paragraph& p)
    {
        m_xml.writeStartElement(QStringLiteral("w:p"));
        m_xml.writeStartElement(QStringLiteral("w:pPr"));
        // The schema fixes the order of a paragraph's properties: keepNext
        // first, indents before the alignment.
        if (p.keepNext)
            m_xml.writeEmptyElement(QStringLiteral("w:keepNext"));
        if (p.rightChars > 0) {
            m_xml.writeEmptyElement(QStringLiteral("w:ind"));
            m_xml.writeAttribute(QStringLiteral("w:rightChars"), QString::number(p.rightChars));
            // w:right is the same indent in twentieths of a point, taking one character to be as
            // wide as the body font size. For example, 200 hundredths at 24 half-points gives 200
            // * 24 / 10 = 480, two 12-point characters.
            m_xml.writeAttribute(QStringLiteral("w:right"), QString::number(p.rightChars * kBodySize / 10));
        }
        // Every paragraph gets a w:jc, so its w:pPr is never empty.
        element(QStringLiteral("w:jc"), alignName(p.align));
        if (p.text.isEmpty())
            runProperties(p.font);  // the paragraph mark keeps the font, so an empty cell has the row's height
        m_xml.writeEndElement();
        if (!p.text.isEmpty()) {
            m_xml.writeStartElement(QStringLiteral("w:r"));
            runProperties(p.font);
            m_xml.writeStartElement(QStringLiteral("w:t"));
            // preserve keeps leading and trailing spaces in the text.
            m_xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            m_xml.writeCharacters(p.text);
            m_xml.writeEndElement();
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    // Leaves w:tbl open for rows; the caller closes it with endElement. The table width is the sum
    // of the column widths, e.g. 3000 + 4000 gives 7000.
    void startTable(const QList<int>& widths, int indent = 0)
    {
        m_xml.writeStartElement(QStringLiteral("w:tbl"));
        m_xml.writeStartElement(QStringLiteral("w:tblPr"));
        element(QStringLiteral("w:tblStyle"), QStringLiteral("TableGrid"));
        int total = 0;
        for (int w : widths)
            total += w;
        m_xml.writeEmptyElement(QStringLiteral("w:tblW"));
        m_xml.writeAttribute(QStringLiteral("w:w"), QString::number(total));
        // dxa is twentieths of a point, the unit of every width written here.
        m_xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
        if (indent > 0) {
            m_xml.writeEmptyElement(QStringLiteral("w:tblInd"));
            m_xml.writeAttribute(QStringLiteral("w:w"), QString::number(indent));
            m_xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
        }
        m_xml.writeEmptyElement(QStringLiteral("w:tblLayout"));
        // With a fixed layout, columns keep the given widths whatever the cells hold.
        m_xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("fixed"));
        // Heading row, last row, first and last column formatting on; no banding.
        m_xml.writeEmptyElement(QStringLiteral("w:tblLook"));
        m_xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("01E0"));
        for (const char* flag : {"w:firstRow", "w:lastRow", "w:firstColumn", "w:lastColumn", "w:noHBand", "w:noVBand"})
            m_xml.writeAttribute(QLatin1String(flag), QStringLiteral("1"));
        m_xml.writeEndElement();  // tblPr
        m_xml.writeStartElement(QStringLiteral("w:tblGrid"));
        for (int w : widths) {
            m_xml.writeEmptyElement(QStringLiteral("w:gridCol"));
            m_xml.writeAttribute(QStringLiteral("w:w"), QString::number(w));
        }
        m_xml.writeEndElement();
        // Kept for cell, which takes one width per cell in order.
        m_widths = widths;
    }

    // height 0: as high as the contents; align: the row's place on the line.
    void startRow(int height, std::optional<Align> align = std::nullopt, RowFlow flow = {})
    {
        m_xml.writeStartElement(QStringLiteral("w:tr"));
        // Each row starts again at the first column width.
        m_column = 0;
        // A row with no height, no alignment and no flow flags gets no w:trPr at all.
        if (height == 0 && !align && !flow.cantSplit && !flow.header)
            return;
        m_xml.writeStartElement(QStringLiteral("w:trPr"));
        if (flow.cantSplit)
            m_xml.writeEmptyElement(QStringLiteral("w:cantSplit"));
        if (height > 0) {
            m_xml.writeEmptyElement(QStringLiteral("w:trHeight"));
            m_xml.writeAttribute(QStringLiteral("w:val"), QString::number(height));
        }
        if (flow.header)
            m_xml.writeEmptyElement(QStringLiteral("w:tblHeader"));
        if (align)
            element(QStringLiteral("w:jc"), alignName(*align));
        m_xml.writeEndElement();
    }

    // Cells must come in column order: each takes the next stored width, and a cell past the last
    // column gets 0 from QList::value.
    void cell(const QList<Paragraph>& paragraphs, bool centredVertically)
    {
        m_xml.writeStartElement(QStringLiteral("w:tc"));
        m_xml.writeStartElement(QStringLiteral("w:tcPr"));
        m_xml.writeEmptyElement(QStringLiteral("w:tcW"));
        m_xml.writeAttribute(QStringLiteral("w:w"), QString::number(m_widths.value(m_column++)));
        m_xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
        if (centredVertically)
            element(QStringLiteral("w:vAlign"), QStringLiteral("center"));
        m_xml.writeEndElement();
        for (const Paragraph& p : paragraphs)
            paragraph(p);
        // A table cell must contain a paragraph, so an empty list still writes one.
        if (paragraphs.isEmpty())
            paragraph({});
        m_xml.writeEndElement();
    }

    void endElement() { m_xml.writeEndElement(); }

    // Two rows, name then score. Each row holds a label cell and an empty cell to write in,
    // kRowHeight high.
    void nameBox()
    {
        startTable({kBoxColumns[0], kBoxColumns[1]}, kBoxIndent);
        for (const QString& label : {paperNameLabel(), paperScoreLabel()}) {
            startRow(kRowHeight);
            cell({{label}}, false);
            cell({}, false);
            endElement();
        }
        endElement();
    }

    void grid(const QList<PaperBlock>& blocks)
    {
        // Integer division: any remainder of kTextWidth is left out of the grid's width.
        const int column = kTextWidth / kPaperColumns;
        startTable(QList<int>(kPaperColumns, column));
        int item = 0;
        // The total number of items across all blocks, used as the maximum for the progress steps.
        const int items = int(std::accumulate(blocks.begin(), blocks.end(), qsizetype(0),
                                              [](qsizetype n, const PaperBlock& b) { return n + b.size(); }));
        // Each block becomes three rows across kPaperColumns columns: titles, numbers, answers. A
        // block with fewer items than columns gets empty cells, so every row has all its cells.
        for (const PaperBlock& block : blocks) {
            startRow(kRowHeight, Align::Centre);
            for (int c = 0; c < kPaperColumns; ++c)
                cell({{c < block.size() ? block.at(c).title : QString(), Align::Centre, {kSongti}}}, true);
            endElement();

            // Height 0 lets the row grow with the numbers listed in its cells.
            startRow(0, Align::Right);
            for (int c = 0; c < kPaperColumns; ++c) {
                QList<Paragraph> numbers;
                // Each number is a right-aligned paragraph of its own, one per line.
                for (const QString& n : c < block.size() ? block.at(c).numbers : QStringList())
                    numbers.append({n, Align::Right, kItemFont});
                cell(numbers, false);
                // Progress counts items only, not the empty cells.
                if (c < block.size())
                    report(++item, items);
            }
            endElement();

            startRow(kRowHeight);
            for (int c = 0; c < kPaperColumns; ++c)
                cell({{c < block.size() ? block.at(c).answer : QString(), Align::Right, kAnswerFont}},
                     c == 0 || m_answers);  // the key's answers stand on one line
            endElement();
        }
        endElement();
    }

    // The heading stays with its table. A table that fits on a page is kept
    // on one: no row splits and every row keeps with the next, so the word
    // processor moves it to the next page rather than start it at a page's
    // foot. A longer one repeats its header row on each page.
    void section(const PaperTable& table)
    {
        // whole sets cantSplit on every row, and keepNext on every paragraph except those of the
        // last row.
        const bool whole = tableFitsOnAPage(table);
        // The heading keeps with the next paragraph, which is the table's header row.
        paragraph({table.heading, Align::Left, {kKaiti}, 0, true});
        startTable({kSectionColumns[0], kSectionColumns[1], kSectionColumns[2]});
        // The header row always repeats on each page; it refuses to split only when the whole
        // table fits on a page.
        startRow(kHeaderHeight, std::nullopt, {whole, true});
        for (const QString& label : paperTableHeader())
            cell({{label, Align::Centre, {}, 0, true}}, true);
        endElement();
        int row = 0;
        for (const PaperRow& r : table.rows) {
            // The last row does not keep with the next, so the table is not chained to the
            // paragraphs after it.
            const bool keepNext = whole && row + 1 < table.rows.size();
            startRow(kRowHeight, std::nullopt, {whole, false});
            cell({{r.number, Align::Centre, {}, 0, keepNext}}, true);
            cell({{r.item, Align::Right, kItemFont, kItemRightChars, keepNext}}, true);
            cell({{r.answer, Align::Centre, kAnswerFont, 0, keepNext}}, true);
            endElement();
            // Progress restarts at 1 for each table, with that table's row count as the maximum.
            report(++row, int(table.rows.size()));
        }
        endElement();
    }

    void sectionProperties()
    {
        m_xml.writeStartElement(QStringLiteral("w:sectPr"));  // A4 portrait
        m_xml.writeEmptyElement(QStringLiteral("w:pgSz"));
        m_xml.writeAttribute(QStringLiteral("w:w"), QString::number(kPageWidth));
        m_xml.writeAttribute(QStringLiteral("w:h"), QString::number(kPageHeight));
        m_xml.writeEmptyElement(QStringLiteral("w:pgMar"));
        const std::pair<const char*, int> margins[] = {
            {"w:top", kMarginTopBottom}, {"w:right", kMarginLeftRight}, {"w:bottom", kMarginTopBottom},
            {"w:left", kMarginLeftRight}, {"w:header", 851}, {"w:footer", 992}, {"w:gutter", 0}};
        // Each margin becomes an attribute of w:pgMar.
        for (const auto& [name, value] : margins)
            m_xml.writeAttribute(QLatin1String(name), QString::number(value));
        m_xml.writeEndElement();
    }

    // Skipped when no callback was given.
    void report(int value, int maximum)
    {
        if (m_progress)
            m_progress(value, maximum);
    }

    XmlBytes m_xml;
    const ExportProgress& m_progress;
    QList<int> m_widths;
    int m_column = 0;
    bool m_answers = false;
};

}  // namespace

// A new writer per call, so documents built at the same time share no state.
QByteArray documentXml(const ExamPaper& paper, const ExportProgress& progress)
{
    return DocumentWriter(progress).write(paper);
}

// The table style's id must stay "TableGrid", the name startTable refers to. That style is based
// on TableNormal and adds single borders around and inside the table.
QByteArray stylesXml()
{
    // Fixed text: the defaults every paragraph starts from and the one table style.
    return QByteArrayLiteral(
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        "\n"
        R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
        R"(<w:docDefaults><w:rPrDefault><w:rPr>)"
        R"(<w:rFonts w:ascii="宋体" w:eastAsia="宋体" w:hAnsi="宋体" w:cs="宋体"/>)"
        R"(<w:kern w:val="2"/><w:sz w:val="24"/><w:szCs w:val="24"/>)"
        R"(<w:lang w:val="en-US" w:eastAsia="zh-CN" w:bidi="ar-SA"/>)"
        R"(</w:rPr></w:rPrDefault>)"
        R"(<w:pPrDefault><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr></w:pPrDefault>)"
        R"(</w:docDefaults>)"
        R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/>)"
        R"(<w:pPr><w:widowControl w:val="0"/><w:jc w:val="both"/></w:pPr></w:style>)"
        R"(<w:style w:type="character" w:default="1" w:styleId="DefaultParagraphFont">)"
        R"(<w:name w:val="Default Paragraph Font"/><w:uiPriority w:val="1"/><w:semiHidden/></w:style>)"
        R"(<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/>)"
        R"(<w:uiPriority w:val="99"/><w:semiHidden/><w:tblPr><w:tblInd w:w="0" w:type="dxa"/>)"
        R"(<w:tblCellMar><w:top w:w="0" w:type="dxa"/><w:left w:w="108" w:type="dxa"/>)"
        R"(<w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>)"
        R"(<w:style w:type="table" w:styleId="TableGrid"><w:name w:val="Table Grid"/>)"
        R"(<w:basedOn w:val="TableNormal"/><w:uiPriority w:val="59"/><w:tblPr><w:tblBorders>)"
        R"(<w:top w:val="single" w:sz="4" w:space="0" w:color="auto"/>)"
        R"(<w:left w:val="single" w:sz="4" w:space="0" w:color="auto"/>)"
        R"(<w:bottom w:val="single" w:sz="4" w:space="0" w:color="auto"/>)"
        R"(<w:right w:val="single" w:sz="4" w:space="0" w:color="auto"/>)"
        R"(<w:insideH w:val="single" w:sz="4" w:space="0" w:color="auto"/>)"
        R"(<w:insideV w:val="single" w:sz="4" w:space="0" w:color="auto"/>)"
        R"(</w:tblBorders></w:tblPr></w:style>)"
        R"(</w:styles>)");
}

}  // namespace drillgen::docx
