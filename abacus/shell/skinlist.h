#pragma once

#include <QString>
#include <QStringList>

namespace abacus {

// The skins of the install folder: files in skin/ whose names end in "she"
// (in any case), in name order, and `skinIndex`, the one attached.
class SkinList {
public:
    // Lists the folder; an empty or missing folder gives no skins.
    void load(const QString& folder);
    const QStringList& names() const { return m_names; }
    bool isEmpty() const { return m_names.isEmpty(); }
    int skinIndex() const { return m_skinIndex; }

    // The skin of a first start: the light one, which suits a classroom.
    static const QString kFirstStartSkin;  // "青瓷.she"

    // The start skin: the saved name when it is in the list, else
    // kFirstStartSkin when present, else the first.
    int startIndex(const QString& savedName) const;
    // 更换皮肤: the next one, after the last the first.
    int nextIndex() const;
    void setSkinIndex(int index) { m_skinIndex = index; }

    QString currentName() const;
    QString path(int index) const;

private:
    QString m_folder;
    QStringList m_names;
    int m_skinIndex = 0;
};

}  // namespace abacus
