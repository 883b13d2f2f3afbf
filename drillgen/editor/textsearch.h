#pragma once

#include <QString>

#include <optional>

namespace drillgen {

// The search rules of 查找 and 查找替换 on the editor text. Positions count
// characters from 0; a selection of length 0 is the caret.

struct TextRange {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const TextRange&) const = default;
};

struct SearchOptions {
    bool matchCase = false;
    bool wholeWord = false;
    bool down = true;  // the Find dialog can search upwards; Replace always searches down
};

// Word characters of whole-word search: lower-case ASCII letters and digits
// only (upper-case letters are not word characters).
bool isWordCharacter(QChar c);

// The next match downwards: from the caret, or from the second selected
// character, so the current match is not found again.
std::optional<TextRange> findDown(const QString& text, TextRange selection, const QString& needle,
                                  const SearchOptions& options);

// The nearest match upwards: the last one that starts before the selection
// (or the caret).
std::optional<TextRange> findUp(const QString& text, TextRange selection, const QString& needle,
                                const SearchOptions& options);

std::optional<TextRange> findNext(const QString& text, TextRange selection, const QString& needle,
                                  const SearchOptions& options);

// Replace acts only on a selection that is the find text (as the match-case
// option compares).
bool selectionMatches(const QString& selected, const QString& needle, const SearchOptions& options);

// Replace all: from the start of the text, every match downwards replaced in
// turn; the search goes on after each replacement, so a replacement holding
// the find text is never searched again.
struct ReplaceAllResult {
    QString text;
    int count = 0;
};
ReplaceAllResult replaceAll(const QString& text, const QString& needle, const QString& replacement,
                            const SearchOptions& options);

// The dialogs' messages (title "查找/替换").
QString searchMessageTitle();
QString notFoundMessage();
QString replaceAllMessage(int count);  // "没有找到." for none

}  // namespace drillgen
