#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>

namespace packagetest {

// Every file of a zip package by name; empty when it cannot be read.
QMap<QString, QByteArray> readPackage(const QString& path);

// An XML element with its attributes (qualified names, "w:val") and children.
struct Node {
    QString name;
    QMap<QString, QString> attributes;
    QList<std::shared_ptr<Node>> children;
    QString text;  // the element's own character data

    QString attr(const QString& key) const { return attributes.value(key); }
    // Descendants (not the node itself) of that name, in document order.
    QList<const Node*> all(const QString& elementName) const;
    // Direct children of that name.
    QList<const Node*> kids(const QString& elementName) const;
    const Node* first(const QString& elementName) const;
    // Character data of this node and all its descendants, in order.
    QString allText() const;
};

// Parses a document; a root named "" on malformed XML.
Node parseXml(const QByteArray& xml);

}  // namespace packagetest
