/*
 * Keeps one replaceable callback in a function-local static, built on first use; Make runs it on
 * the caller's thread and returns its sentence unchanged.
 */
#include "platform/services/problem_report.h"

namespace platform {
namespace {
ProblemReport::Writer& TheWriter() {
    static ProblemReport::Writer writer;
    return writer;
}
}  // namespace

void ProblemReport::SetWriter(Writer writer) {
    TheWriter() = std::move(writer);
}

bool ProblemReport::available() {
    return static_cast<bool>(TheWriter());
}

std::string ProblemReport::Make() {
    if (!TheWriter()) return "No report can be made in this run";
    return TheWriter()();
}

}  // namespace platform
