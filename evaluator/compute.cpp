#include "compute.h"

// The evaluator is being written; see evaluator/compute.h for the contract.
namespace Compute {

Result evaluate(QString&) { return {0.0, Failure::TooComplex}; }
Result evaluateCopy(QString text) { return evaluate(text); }
QString matchGroup(const QString&, int) { return {}; }
QString failureMessage(Failure) { return QStringLiteral("无法计算"); }

}  // namespace Compute
