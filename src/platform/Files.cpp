/*
 * Both functions search an error and then its nested causes, from the outside in, so the outermost
 * FileError decides.
 */
#include "platform/Files.h"

namespace Platform {

FileProblem ProblemOf(const std::exception& error) {
    if (const auto* fileError = dynamic_cast<const FileError*>(&error))
        return fileError->Problem();
    try {
        // Does nothing when no cause is nested, and the search then ends below with the default
        // answer.
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        return ProblemOf(cause);
    }
    return FileProblem::Other;
}

bool IsFileError(const std::exception& error) {
    if (dynamic_cast<const FileError*>(&error))
        return true;
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        return IsFileError(cause);
    }
    return false;
}

} // namespace Platform
