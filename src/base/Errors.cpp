/*
 * Joins the messages of nested exceptions by recursion, outermost first, until nothing is nested.
 */
#include "base/Errors.h"

std::string Describe(const std::exception& error) {
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        return std::string(error.what()) + " ---> " + Describe(cause);
    }
    return error.what();
}
