/*
 * Packs an exam paper into a .docx file. docxParts builds every part as named bytes, zipArchive
 * zips the list in memory with libzip, and writeDocx hands the archive bytes to replaceFile. Most
 * parts are fixed XML; the document and styles come from docxdocument, and the core properties
 * carry the title and the current time. When the numeral font file can be read it is embedded. The
 * font table, a font relationships part and the font part must then agree on the relationship id
 * rId1 and on one key: its text goes into the font table, and its bytes mask the start of the
 * font.
 */
#include "docxpackage.h"

#include "docxdocument.h"
#include "replacefile.h"

#include "common/paths.h"

#include <QDateTime>
#include <QFile>
#include <QXmlStreamWriter>

#include <zip.h>

#include <memory>

namespace drillgen {
namespace {

// Parts below this size are stored rather than deflated: a 3000-byte part is stored, while a
// 50000-byte document.xml is deflated.
constexpr qsizetype kSmallestDeflatedPart = 4096;

// Each fixed part begins with this declaration and a line break.
const QByteArray kXmlHeader = QByteArrayLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                                                "\n");

// Font parts are matched by the odttf extension and relationship parts by rels, so neither needs
// an Override of its own; every other part is listed by name.
QByteArray contentTypesXml()
{
    return kXmlHeader +
           QByteArrayLiteral(
               R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
               R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
               R"(<Default Extension="xml" ContentType="application/xml"/>)"
               R"(<Default Extension="odttf" ContentType="application/vnd.openxmlformats-officedocument.obfuscatedFont"/>)"
               R"(<Override PartName="/word/document.xml" )"
               R"(ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
               R"(<Override PartName="/word/styles.xml" )"
               R"(ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)"
               R"(<Override PartName="/word/settings.xml" )"
               R"(ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>)"
               R"(<Override PartName="/docProps/core.xml" )"
               R"(ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>)"
               R"(<Override PartName="/word/fontTable.xml" )"
               R"(ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml"/>)"
               R"(</Types>)");
}

// The package's entry points: the main document and the core properties.
QByteArray packageRelationshipsXml()
{
    return kXmlHeader +
           QByteArrayLiteral(
               R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
               R"(<Relationship Id="rId1" )"
               R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" )"
               R"(Target="word/document.xml"/>)"
               R"(<Relationship Id="rId2" )"
               R"(Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" )"
               R"(Target="docProps/core.xml"/>)"
               R"(</Relationships>)");
}

// The ids rId1 to rId3 are local to this relationships part.
QByteArray documentRelationshipsXml()
{
    return kXmlHeader +
           QByteArrayLiteral(
               R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
               R"(<Relationship Id="rId1" )"
               R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" )"
               R"(Target="styles.xml"/>)"
               R"(<Relationship Id="rId2" )"
               R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings" )"
               R"(Target="settings.xml"/>)"
               R"(<Relationship Id="rId3" )"
               R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/fontTable" )"
               R"(Target="fontTable.xml"/>)"
               R"(</Relationships>)");
}

// Added only with an embedded font; rId1 is the id that embedRegular in fontTableXml names.
QByteArray fontRelationshipsXml()
{
    return kXmlHeader +
           QByteArrayLiteral(
               R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
               R"(<Relationship Id="rId1" )"
               R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/font" )"
               R"(Target="fonts/font1.odttf"/>)"
               R"(</Relationships>)");
}

// The font table names the fonts of the document; the numeral font, when
// embedded, points at its part with the key that undoes its obfuscation.
QByteArray fontTableXml(const QString& fontKey)
{
    // The numeral font's w:font element is left open here so that the embedding entry can go
    // inside it.
    QByteArray xml = kXmlHeader +
                     QByteArrayLiteral(
                         R"(<w:fonts xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
                         R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                         R"(<w:font w:name="宋体"><w:altName w:val="SimSun"/><w:charset w:val="86"/>)"
                         R"(<w:family w:val="auto"/><w:pitch w:val="variable"/></w:font>)"
                         R"(<w:font w:name="黑体"><w:altName w:val="SimHei"/><w:charset w:val="86"/>)"
                         R"(<w:family w:val="modern"/><w:pitch w:val="fixed"/></w:font>)"
                         R"(<w:font w:name="楷体"><w:altName w:val="KaiTi"/><w:charset w:val="86"/>)"
                         R"(<w:family w:val="modern"/><w:pitch w:val="fixed"/></w:font>)"
                         R"(<w:font w:name="CNumFont"><w:charset w:val="00"/><w:family w:val="swiss"/>)"
                         R"(<w:pitch w:val="variable"/>)");
    // An empty key writes no embedding entry; docxParts passes a key only when a font was read.
    if (!fontKey.isEmpty())
        xml += R"(<w:embedRegular r:id="rId1" w:fontKey=")" + fontKey.toLatin1() + R"("/>)";
    // Closes the numeral font's element and the font table.
    return xml + QByteArrayLiteral(R"(</w:font></w:fonts>)");
}

// The numeral font of the install folder; empty when it is missing. A small
// file, read for each document (class sets read it on several threads).
QByteArray numeralFontBytes()
{
    // Any failure to open the file, a missing file included, gives empty bytes and so no embedded
    // font.
    QFile file(common::installDir() + QStringLiteral("CNumFont.ttf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// embedTrueTypeFonts asks the word processor to use the fonts embedded in the package.
QByteArray settingsXml()
{
    return kXmlHeader +
           QByteArrayLiteral(
               R"(<w:settings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
               R"(<w:embedTrueTypeFonts/>)"
               R"(<w:defaultTabStop w:val="420"/>)"
               R"(<w:characterSpacingControl w:val="compressPunctuation"/>)"
               R"(<w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" )"
               R"(w:val="15"/></w:compat>)"
               R"(</w:settings>)");
}

// Written with QXmlStreamWriter into a QByteArray, which gives UTF-8. The created and modified
// fields carry the same UTC time, so two exports of one paper can differ in this part.
QByteArray corePropertiesXml(const QString& title)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("cp:coreProperties"));
    xml.writeNamespace(QStringLiteral("http://schemas.openxmlformats.org/package/2006/metadata/core-properties"),
                       QStringLiteral("cp"));
    xml.writeNamespace(QStringLiteral("http://purl.org/dc/elements/1.1/"), QStringLiteral("dc"));
    xml.writeNamespace(QStringLiteral("http://purl.org/dc/terms/"), QStringLiteral("dcterms"));
    xml.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    xml.writeTextElement(QStringLiteral("dc:title"), title);
    xml.writeTextElement(QStringLiteral("dc:creator"), QStringLiteral("Tallyon之自动出题器"));
    // ISO date and time, the form the W3CDTF type takes.
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    for (const char* name : {"dcterms:created", "dcterms:modified"}) {
        xml.writeStartElement(QLatin1String(name));
        xml.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("dcterms:W3CDTF"));
        xml.writeCharacters(now);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

// Lets a unique_ptr release its reference to a libzip source.
struct SourceDeleter {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// libzip's message for an error, decoded from the local 8-bit encoding.
QString zipError(zip_error_t* error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

// The bytes a closed archive left in its buffer source.
QByteArray sourceBytes(zip_source_t* source, QString* error)
{
    if (zip_source_open(source) < 0) {
        if (error)
            *error = zipError(zip_source_error(source));
        return {};
    }
    QByteArray bytes;
    char chunk[65536];
    zip_int64_t read = 0;
    while ((read = zip_source_read(source, chunk, sizeof chunk)) > 0)
        bytes.append(chunk, qsizetype(read));
    // read ends at 0 at the end of the data and below 0 on an error.
    if (read < 0 && error)
        *error = zipError(zip_source_error(source));
    zip_source_close(source);
    return read < 0 ? QByteArray() : bytes;
}

}  // namespace

QString fontKeyText(const QUuid& key)
{
    return key.toString(QUuid::WithBraces).toUpper();
}

// XORs the first 32 bytes of the font with the 16 key bytes, taken from the last one back: byte 0
// with key byte 15, byte 1 with 14, byte 16 with 15 again. The font is taken by value, so the
// caller's bytes stay as they were. Running it twice with one key gives back the original.
QByteArray obfuscatedFont(QByteArray font, const QUuid& key)
{
    // The key's 16 bytes are the GUID's hex digits read as bytes, last first.
    const QByteArray guid = QByteArray::fromHex(key.toString(QUuid::Id128).toLatin1());
    // A font shorter than 32 bytes is masked only as far as it goes.
    for (qsizetype i = 0; i < qMin<qsizetype>(font.size(), 32); ++i)
        font[i] = char(font[i] ^ guid[15 - i % 16]);
    return font;
}

// The font is read once per call. When it is empty, the font key, the font relationships and the
// font part are all left out.
QList<PackagePart> docxParts(const ExamPaper& paper, const ExportProgress& progress, const QUuid& fontKey)
{
    const QByteArray font = numeralFontBytes();
    // Entries go into the archive in this order.
    QList<PackagePart> parts{
        {QStringLiteral("[Content_Types].xml"), contentTypesXml()},
        {QStringLiteral("_rels/.rels"), packageRelationshipsXml()},
        {QStringLiteral("word/document.xml"), docx::documentXml(paper, progress)},
        {QStringLiteral("word/_rels/document.xml.rels"), documentRelationshipsXml()},
        {QStringLiteral("word/styles.xml"), docx::stylesXml()},
        {QStringLiteral("word/settings.xml"), settingsXml()},
        {QStringLiteral("word/fontTable.xml"), fontTableXml(font.isEmpty() ? QString() : fontKeyText(fontKey))},
        {QStringLiteral("docProps/core.xml"), corePropertiesXml(paper.title)},
    };
    if (!font.isEmpty()) {
        parts.append({QStringLiteral("word/_rels/fontTable.xml.rels"), fontRelationshipsXml()});
        parts.append({QStringLiteral("word/fonts/font1.odttf"), obfuscatedFont(font, fontKey)});
    }
    return parts;
}

// Builds the archive in a memory buffer source; any failure returns empty bytes, with libzip's
// message in error when error is given.
QByteArray zipArchive(const QList<PackagePart>& parts, QString* error)
{
    zip_error_t zipErr;
    zip_error_init(&zipErr);
    // An empty, growable buffer that zip_close fills with the finished archive.
    std::unique_ptr<zip_source_t, SourceDeleter> buffer(zip_source_buffer_create(nullptr, 0, 0, &zipErr));
    // ZIP_TRUNCATE starts an empty archive in the buffer.
    zip_t* archive = buffer ? zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &zipErr) : nullptr;
    if (!archive) {
        if (error)
            *error = zipError(&zipErr);
        zip_error_fini(&zipErr);
        return {};
    }
    zip_source_keep(buffer.get());  // the archive's close writes into it; it stays ours
    for (const auto& [name, bytes] : parts) {
        // The bytes stay alive in `parts` until zip_close has read them.
        zip_source_t* part = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        const zip_int64_t index = part ? zip_file_add(archive, name.toUtf8().constData(), part, ZIP_FL_ENC_UTF_8) : -1;
        // The fastest deflate level: the XML shrinks nearly as well, in a fraction of the time.
        // The small fixed parts are stored: zlib clears its tables for every deflated entry,
        // which costs more than those few bytes save.
        // The embedded font is stored too: deflating it would double the cost of a document.
        const bool stored = bytes.size() < kSmallestDeflatedPart || name.endsWith(QStringLiteral(".odttf"));
        // Deflated entries use level 1; stored entries pass level 0.
        if (index < 0 ||
            zip_set_file_compression(archive, zip_uint64_t(index), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                     stored ? 0 : 1) < 0) {
            // A failed zip_file_add never handed the part source to the archive, so it is freed
            // here. After a successful add the archive owns it, and zip_discard frees it.
            if (index < 0)
                zip_source_free(part);
            if (error)
                *error = zipError(zip_get_error(archive));
            // zip_discard frees the archive without writing anything into the buffer.
            zip_discard(archive);
            return {};
        }
    }
    // Compresses and writes every entry into the buffer; this is where the part sources read from
    // `parts`.
    if (zip_close(archive) < 0) {
        if (error)
            *error = zipError(zip_get_error(archive));
        zip_discard(archive);
        return {};
    }
    zip_error_fini(&zipErr);
    // The kept buffer now holds the finished archive, which is read back out.
    return sourceBytes(buffer.get(), error);
}

// An archive that could not be built comes back empty, so the callback reports failure to
// replaceFile; libzip's message is not kept here.
common::TextFileResult writeDocx(const QString& path, const ExamPaper& paper, const ExportProgress& progress)
{
    const QByteArray bytes = zipArchive(docxParts(paper, progress));
    return replaceFile(path, [&bytes](const QString& temporary) {
        QFile file(temporary);
        // Success needs the open, a full write and a flush of the temporary file.
        return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
               file.flush();
    });
}

}  // namespace drillgen
