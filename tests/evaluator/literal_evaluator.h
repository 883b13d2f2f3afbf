#pragma once

#include "evaluator/compute.h"

#include <QString>

// The rewriting rules of the evaluator in their plain recursive form: every
// group and every split rebuilds the text and recurses. Quadratic and deep,
// so only for short texts; the fast evaluator must agree with it exactly.
namespace literal {

Compute::Result evaluate(QString& text);

}  // namespace literal
