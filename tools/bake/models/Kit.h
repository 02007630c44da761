#pragma once

#include "bake/models/Expression.h"
#include "bake/models/Script.h"

#include <map>

namespace Bake::Models {

/// The named materials and reusable parts that every model may use.
class Kit {
public:
    /// Takes in the `let` and `part` statements of one file. A value may use only those defined before it.
    void Add(const Script& script);

    const Value* FindValue(std::string_view name) const;
    /// The `part` statement: its first word is the name, the others are `parameter=default`.
    const Statement* FindPart(std::string_view name) const;

    /// A text that changes when the model, or anything of the kit that it uses, does; and at no other time.
    std::string Fingerprint(const Script& model) const;

private:
    std::map<std::string, Value, std::less<>> _values;
    std::map<std::string, Statement, std::less<>> _parts;
};

/// A word of the form `name=value`, split; the name is empty for any other word.
struct Assignment {
    explicit Assignment(std::string_view word);

    std::string_view name;
    std::string_view value;
};

/// The part that a letter in a wall's pattern stands for.
std::string BayPartName(char letter);

} // namespace Bake::Models
