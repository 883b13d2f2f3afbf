/*
 * Writes a sheet and its exact answers as JSON assembled by hand. Each member is formatted on its
 * own by QJsonDocument, and the members are then joined in a fixed order, one per line with a
 * two-space indent. writeSheetJson writes those bytes and, on failure, replaces the error with the
 * message naming the file.
 */
#include "sheetjson.h"

#include "exampaper.h"

#include "drillgen/generator/answers.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace drillgen {
namespace {

// QJsonObject sorts its keys; the members are written one per line instead
// so that they keep the documented order.
QByteArray member(const char* key, const QJsonValue& value)
{
    // QJsonDocument holds only arrays or objects, so the value is wrapped in a one-element array.
    // Compact output of ["x"] is [\"x\"] with no spaces, and cutting the first and last byte
    // leaves "x".
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return "  \"" + QByteArray(key) + "\": " + wrapped.mid(1, wrapped.size() - 2);  // without "[" and "]"
}

}  // namespace

QByteArray sheetJson(const QStringList& levelParams, const Sheet& sheet)
{
    // The answers use sheetAnswers' default form, where the paper asks for AnswerForm::Printed.
    const SheetAnswers answers = sheetAnswers(sheet);
    const QList<QByteArray> members = {
        member("level", levelParams.value(0)),
        member("levelParams", QJsonArray::fromStringList(levelParams)),
        member("addSubItems", QJsonArray::fromStringList(sheet.addSubItems)),
        member("mulItems", QJsonArray::fromStringList(sheet.mulItems)),
        member("divItems", QJsonArray::fromStringList(sheet.divItems)),
        member("addSubAnswers", QJsonArray::fromStringList(answers.addSub)),
        member("mulAnswers", QJsonArray::fromStringList(answers.mul)),
        member("divAnswers", QJsonArray::fromStringList(answers.div)),
        member("editorText", sheet.editorText),
    };
    QByteArray json = "{\n";
    // A comma follows every member except the last, so the nine members give eight commas.
    for (qsizetype i = 0; i < members.size(); ++i)
        json += members[i] + (i + 1 < members.size() ? ",\n" : "\n");
    return json + "}\n";
}

common::TextFileResult writeSheetJson(const QString& path, const QStringList& levelParams, const Sheet& sheet)
{
    common::TextFileResult written = common::writeFileBytes(path, sheetJson(levelParams, sheet));
    // Only the message is replaced; the ok flag comes from the write itself.
    if (!written.ok)
        written.error = unwritableFileMessage(path);
    return written;
}

}  // namespace drillgen
