/*
 * Implements the editor's find and replace rules as functions over a QString: a forward and a
 * backward search from a selection, a check that the selection is the find text, and one pass that
 * replaces every match. Each search takes its case sensitivity from the options. The whole-word
 * option rejects a match with a word character right before or after it, and only lower-case ASCII
 * letters and digits count as word characters. The dialogs' messages are kept here as well, so the
 * window only shows them.
 */
#include "textsearch.h"

namespace drillgen {
namespace {

Qt::CaseSensitivity caseOf(const SearchOptions& options)
{
    return options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// Text start and end count as a space.
bool standsAlone(const QString& text, qsizetype start, qsizetype length)
{
    // Example: in "a12b", "12" at 1 has 'a' before it and is rejected; in "A12B" it stands alone,
    // because upper-case letters are not word characters.
    const bool before = start > 0 && isWordCharacter(text.at(start - 1));
    const bool after = start + length < text.size() && isWordCharacter(text.at(start + length));
    return !before && !after;
}

}  // namespace

bool isWordCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

std::optional<TextRange> findDown(const QString& text, TextRange selection, const QString& needle,
                                  const SearchOptions& options)
{
    if (needle.isEmpty())
        return std::nullopt;
    // With a selection the search starts one past its start, so a selected match at 4 is skipped
    // and the search begins at 5, and an overlapping match such as "aa" at 1 in "aaa" can still be
    // found; with only the caret at 4, a match at 4 is found.
    qsizetype from = selection.start + (selection.length > 0 ? 1 : 0);
    // from can reach text.size(); indexOf finds nothing there for a non-empty needle, so the loop
    // ends with nullopt.
    while (from <= text.size()) {
        const qsizetype at = text.indexOf(needle, from, caseOf(options));
        if (at < 0)
            return std::nullopt;
        if (!options.wholeWord || standsAlone(text, at, needle.size()))
            return TextRange{at, needle.size()};
        // A rejected match moves the search on by one character only, so a whole-word match that
        // overlaps it is still tried.
        from = at + 1;
    }
    return std::nullopt;
}

std::optional<TextRange> findUp(const QString& text, TextRange selection, const QString& needle,
                                const SearchOptions& options)
{
    if (needle.isEmpty())
        return std::nullopt;
    // With the caret at 0, from is -1 and nothing is searched. lastIndexOf finds the last match
    // starting at or before from, which may reach into the selection.
    qsizetype from = selection.start - 1;  // the last start position before the selection
    while (from >= 0) {
        const qsizetype at = text.lastIndexOf(needle, from, caseOf(options));
        if (at < 0)
            return std::nullopt;
        if (!options.wholeWord || standsAlone(text, at, needle.size()))
            return TextRange{at, needle.size()};
        from = at - 1;
    }
    return std::nullopt;
}

std::optional<TextRange> findNext(const QString& text, TextRange selection, const QString& needle,
                                  const SearchOptions& options)
{
    return options.down ? findDown(text, selection, needle, options) : findUp(text, selection, needle, options);
}

// Compares the whole selected text with the needle; the whole-word option plays no part here.
bool selectionMatches(const QString& selected, const QString& needle, const SearchOptions& options)
{
    return !needle.isEmpty() && selected.compare(needle, caseOf(options)) == 0;
}

ReplaceAllResult replaceAll(const QString& text, const QString& needle, const QString& replacement,
                            const SearchOptions& options)
{
    ReplaceAllResult result;
    if (needle.isEmpty()) {
        result.text = text;
        return result;
    }
    qsizetype copied = 0;  // text before this position is already replaced into result.text
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(needle, from, caseOf(options));
        if (at < 0)
            break;
        if (options.wholeWord) {
            // Right after a replacement the character before the match is the
            // replacement's last one, as in the edited text.
            const bool joined = at == copied;
            const bool before = joined ? !result.text.isEmpty() && isWordCharacter(result.text.back())
                                       : isWordCharacter(text.at(at - 1));
            const qsizetype end = at + needle.size();
            const bool after = end < text.size() && isWordCharacter(text.at(end));
            if (before || after) {
                // copied stays put, so the text of a rejected match is copied unchanged with the
                // next piece.
                from = at + 1;
                continue;
            }
        }
        result.text += QStringView(text).mid(copied, at - copied);
        result.text += replacement;
        copied = at + needle.size();
        // The search resumes after the match, so overlapping matches are replaced once: "aaa" with
        // needle "aa" gives one replacement, count 1.
        from = copied;
        ++result.count;
    }
    // The text after the last replacement, or all of it when nothing matched.
    result.text += QStringView(text).mid(copied);
    return result;
}

QString searchMessageTitle()
{
    return QStringLiteral("查找/替换");
}

QString notFoundMessage()
{
    return QStringLiteral("没有找到.");
}

QString replaceAllMessage(int count)
{
    // Zero replacements report the same message as a failed Find.
    if (count == 0)
        return notFoundMessage();
    return QStringLiteral("文档查找结束. ") + QString::number(count) + QStringLiteral(" 处替换完成.");
}

}  // namespace drillgen
