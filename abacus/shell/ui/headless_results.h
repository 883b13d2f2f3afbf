#pragma once

#include <QStringList>

#include <optional>

namespace abacus {

// abacus --results [--pupil NAME] [--results-db DSN]: every recorded session
// as CSV on stdout, oldest first (the server's with a DSN, after sending the
// outbox).
bool isResultsCommand(const QStringList& arguments);
int runResultsCommand(const QStringList& arguments);

// --mark FILE [--pupil NAME] [--results-db DSN]: checks the options before
// anything is marked; an exit status (and a message) when they are wrong.
std::optional<int> refuseMarkOptions(const QStringList& arguments);
// Records the marked test for --pupil (nothing without it). An unreachable
// server keeps it in the outbox and says so on stderr; the status stays 0.
int recordMarkedTest(const QStringList& arguments, const QStringList& answeredLines);

}  // namespace abacus
