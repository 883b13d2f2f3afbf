#pragma once

#include <QString>

namespace common {

// Folder of the running program, always ending in "/".
QString installDir();

// Tests point the program at another install folder.
void setInstallDir(const QString& folder);

// Folder for files the programs write for the user ("计算过程.txt", exported
// sheets): the install folder when it is writable, else the user's documents
// folder. Ends in "/".
QString outputDir();

// outputDir() + fileName.
QString outputPath(const QString& fileName);

}  // namespace common
