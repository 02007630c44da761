#pragma once

#include "bake/models/Expression.h"

#include <cctype>
#include <ranges>
#include <vector>

namespace Bake::Models {

/// The variables in force at a statement. A lower-case name belongs to the text that it is written in; a capitalised
/// one is also handed down to every part that is used from there.
class Scope {
public:
    /// `written` is the enclosing text's scope, `caller` that of the statement being carried out.
    Scope(const Scope* written, const Scope* caller) : _written(written), _caller(caller) {}

    static bool IsInherited(std::string_view name) { return std::isupper(static_cast<unsigned char>(name.front())); }

    /// The name is not copied: it lies in a script, which outlives every scope.
    void Set(std::string_view name, Value value) { _variables.emplace_back(name, std::move(value)); }

    const Value* Find(std::string_view name) const {
        const bool inherited = IsInherited(name);
        for (const Scope* scope = this; scope; scope = inherited ? scope->_caller : scope->_written)
            for (const auto& [key, value] : scope->_variables | std::views::reverse)
                if (key == name)
                    return &value;
        return nullptr;
    }

private:
    const Scope* _written;
    const Scope* _caller;
    std::vector<std::pair<std::string_view, Value>> _variables;
};

} // namespace Bake::Models
