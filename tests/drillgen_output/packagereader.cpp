/*
 * Reads every entry of a zip archive into memory through libzip, and parses XML bytes into a tree
 * of Node values, so tests can inspect the parts of a written package. readPackage yields a map
 * from entry name to bytes; parseXml turns one part into a Node whose all, kids, first and allText
 * queries walk its children recursively. Children are held by shared_ptr, so a root returned by
 * value still shares its subtree with the parsed tree.
 */
#include "packagereader.h"

#include <QXmlStreamReader>

#include <zip.h>

namespace packagetest {

QMap<QString, QByteArray> readPackage(const QString& path)
{
    QMap<QString, QByteArray> files;
    int error = 0;
    // If the archive cannot be opened, the caller gets an empty map and the libzip error code goes
    // unreported.
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &error);
    if (!archive)
        return files;
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t stat;
        // An entry is read only when both its stat and its open succeed; otherwise it is skipped
        // and the remaining entries still load.
        zip_file_t* file = zip_stat_index(archive, zip_uint64_t(i), 0, &stat) == 0
                               ? zip_fopen_index(archive, zip_uint64_t(i), 0)
                               : nullptr;
        if (!file)
            continue;
        QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
        const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        // A failed or short read drops the entry entirely instead of storing a partly filled
        // buffer.
        if (read == zip_int64_t(stat.size))
            files.insert(QString::fromUtf8(stat.name), bytes);
    }
    zip_close(archive);
    return files;
}

QList<const Node*> Node::all(const QString& elementName) const
{
    QList<const Node*> found;
    // Depth-first: a matching child is listed before its own matching descendants, which gives
    // document order. The node itself is never tested.
    for (const auto& child : children) {
        if (child->name == elementName)
            found << child.get();
        found << child->all(elementName);
    }
    return found;
}

QList<const Node*> Node::kids(const QString& elementName) const
{
    QList<const Node*> found;
    for (const auto& child : children)
        if (child->name == elementName)
            found << child.get();
    return found;
}

const Node* Node::first(const QString& elementName) const
{
    // Searches the whole subtree, not only direct children, and collects every match before taking
    // the first.
    const QList<const Node*> found = all(elementName);
    return found.isEmpty() ? nullptr : found.first();
}

QString Node::allText() const
{
    QString text = this->text;
    for (const auto& child : children)
        text += child->allText();
    return text;
}

Node parseXml(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    Node document;
    // Stack of elements still open; the unnamed document node at the bottom receives the root
    // element as its child.
    QList<Node*> open{&document};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            auto node = std::make_shared<Node>();
            node->name = reader.qualifiedName().toString();
            for (const QXmlStreamAttribute& a : reader.attributes())
                node->attributes.insert(a.qualifiedName().toString(), a.value().toString());
            open.last()->children << node;
            open << node.get();
        } else if (reader.isEndElement()) {
            open.removeLast();
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            open.last()->text += reader.text();
        }
    }
    // Malformed input, or any count of roots other than one, yields a default Node with an empty
    // name; empty input takes this path too.
    if (reader.hasError() || document.children.size() != 1)
        return {};
    return *document.children.first();
}

}  // namespace packagetest
