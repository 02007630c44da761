#pragma once

#include "base/Errors.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Bake::Models {

/// One piece of a model: a name, its arguments, and the pieces indented below it.
struct Statement {
    std::string name;
    std::vector<std::string> words;
    std::vector<Statement> body;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

using Script = std::vector<Statement>;

/// A mistake in a model or in the kit; the message starts with its file and line.
class ModelError : public Error {
public:
    ModelError(const Statement& where, std::string_view reason);
};

/// Splits text into statements; `firstLine` is where the text begins in its file.
Script ParseScript(std::string_view text, std::string_view file, int firstLine = 1);

} // namespace Bake::Models
