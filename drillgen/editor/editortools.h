#pragma once

#include <QString>

namespace drillgen {

// The editor's two checking tools. Each gives the message the window shows.

struct ToolMessage {
    QString text;
    QString title;
};

// 计算: the value of one selected item (12×34= gives 408). Commas are
// dropped and × ÷ read as * /; a trailing "=" is ignored by the number
// reading. A selection of more than one line, or one the evaluator cannot
// work, gets a message saying so.
ToolMessage calculateSelection(const QString& selectedText);

// 字频统计: how often each digit occurs in the text, rarest first.
ToolMessage digitFrequency(const QString& text);

}  // namespace drillgen
