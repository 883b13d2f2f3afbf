/*
 * load lists the folder again and puts the attached index back to 0. Every index, from startIndex,
 * nextIndex or setSkinIndex, refers to the list of names made by the latest load.
 */
#include "skinlist.h"

#include <QDir>

#include <algorithm>

namespace abacus {

const QString SkinList::kFirstStartSkin = QStringLiteral("青瓷.she");

void SkinList::load(const QString& folder)
{
    m_folder = folder;
    m_names.clear();
    m_skinIndex = 0;
    const QStringList entries = QDir(folder).entryList(QDir::Files, QDir::Name);
    // The test is on the lowered name, so "X.SHE" counts, and so does any name merely ending in
    // those letters.
    for (const QString& name : entries)
        if (name.toLower().endsWith(QLatin1String("she")))
            m_names << name;
}

int SkinList::startIndex(const QString& savedName) const
{
    const int saved = savedName.isEmpty() ? -1 : int(m_names.indexOf(savedName));
    if (saved >= 0)
        return saved;
    // indexOf gives -1 when the first-start skin is absent, which max turns into 0.
    return std::max(0, int(m_names.indexOf(kFirstStartSkin)));
}

int SkinList::nextIndex() const
{
    // With no skins, size() - 1 is -1, so the result is 0.
    return m_skinIndex < m_names.size() - 1 ? m_skinIndex + 1 : 0;
}

QString SkinList::currentName() const
{
    // value() gives an empty name for an index outside the list, as with no skins.
    return m_names.value(m_skinIndex);
}

QString SkinList::path(int index) const
{
    return QDir(m_folder).filePath(m_names.value(index));
}

}  // namespace abacus
