/*
 * Gathers named values and reusable parts from kit scripts, and spells out as text what a model
 * draws from them. `Add` evaluates a `let` on the spot, against the values stored so far, but
 * keeps a `part` as an unevaluated statement. `Fingerprint` walks a model with a `Transcript`,
 * which follows the names it meets through the same two maps, so the kit has to be filled before a
 * model is fingerprinted.
 */
#include "bake/models/Kit.h"

#include "bake/models/Primitives.h"

#include <fmt/format.h>
#include <ranges>
#include <set>
#include <utility>

namespace Bake::Models {
namespace {

class KitEnvironment final : public Environment {
public:
    explicit KitEnvironment(const Kit& kit) : _kit(kit) {}

    const Value* Find(std::string_view name) const override { return _kit.FindValue(name); }
    // A kit value is worked out without a seed, so a draw gives the same middle number on every
    // run.
    float NextRandom() override { return 0.5f; }

private:
    const Kit& _kit;
};

std::string Spell(const Value& value) {
    if (const Material* material = std::get_if<Material>(&value))
        return fmt::format("{},{},{}:{}", material->color.x, material->color.y, material->color.z, material->pattern);
    if (const Vector3* point = std::get_if<Vector3>(&value))
        return fmt::format("{},{},{}", point->x, point->y, point->z);
    const float* number = std::get_if<float>(&value);
    // fmt writes the shortest digits that read back as the same float, so even a tiny change to a
    // number shows in the text.
    return number ? fmt::to_string(*number) : std::get<std::string>(value);
}

/// Spells out a model and, once each, whatever it names in the kit.
class Transcript {
public:
    explicit Transcript(const Kit& kit) : _kit(kit) {}

    void Write(const Statement& statement) {
        text += statement.name + '(';
        Mention(statement.name);
        for (const std::string& word : statement.words) {
            text += word + ' ';
            MentionAllIn(word);
        }
        for (const Statement& child : statement.body)
            Write(child);
        text += ')';
    }

    void Mention(const std::string& name) {
        // The name is marked before it is followed, which ends the recursion when a part uses
        // itself, directly or through another.
        if (name.empty() || !_seen.insert(name).second)
            return;
        if (const Value* value = _kit.FindValue(name))
            text += Spell(*value);
        if (const Statement* part = _kit.FindPart(name))
            Write(*part);
    }

    std::string text;

private:
    void MentionAllIn(const std::string& word) {
        // In a quoted word each letter may stand for a bay part, so `"ww"` looks up `bay_w`; the
        // runs of letters, digits and underscores are looked up as names too.
        const bool quoted = word.ends_with('"');
        std::string name;
        for (const unsigned char c : word) {
            if (quoted)
                Mention(BayPartName(c));
            if (std::isalnum(c) || c == '_')
                name += c;
            else
                Mention(std::exchange(name, {}));
        }
        Mention(name);
    }

    const Kit& _kit;
    std::set<std::string> _seen;
};

} // namespace

Assignment::Assignment(std::string_view word) : value(word) {
    // Whichever sign comes first decides: `row=3,1` splits at the `=`, while `"a=b"` starts with a
    // quote and stays whole. Both halves are views, so the word must outlive them.
    const std::size_t sign = word.find_first_of("=\"");
    if (sign != word.npos && word[sign] == '=') {
        name = word.substr(0, sign);
        value = word.substr(sign + 1);
    }
}

std::string BayPartName(char letter) {
    return std::string("bay_") + letter;
}

void Kit::Add(const Script& script) {
    KitEnvironment environment(*this);
    for (const Statement& statement : script) {
        const bool isPart = statement.name == "part" && !statement.words.empty();
        if (!isPart && statement.name != "let")
            throw ModelError(statement, "a kit holds only 'let' and 'part'");
        // `drop(true)` skips one word, the part's name; a `let` has every word checked.
        for (const std::string& word : statement.words | std::views::drop(isPart))
            if (Assignment(word).name.empty())
                throw ModelError(statement, fmt::format("'{}' should read name=value", word));
        if (isPart) {
            const std::string& name = statement.words.front();
            if (FindPrimitive(name) || !_parts.emplace(name, statement).second)
                throw ModelError(statement, fmt::format("there is a part '{}' already", name));
            continue;
        }
        try {
            // Each value is stored before the next word is evaluated, so in `let a=2 b=a` both
            // become 2.
            for (const std::string& word : statement.words)
                if (const Assignment let(word); !_values.emplace(let.name, Evaluate(let.value, environment)).second)
                    throw FormatError(fmt::format("there is a value '{}' already", let.name));
        } catch (const FormatError& error) {
            throw ModelError(statement, error.what());
        }
    }
}

const Value* Kit::FindValue(std::string_view name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? nullptr : &found->second;
}

const Statement* Kit::FindPart(std::string_view name) const {
    const auto found = _parts.find(name);
    return found == _parts.end() ? nullptr : &found->second;
}

std::string Kit::Fingerprint(const Script& model) const {
    Transcript transcript(*this);
    for (const Statement& statement : model)
        transcript.Write(statement);
    return transcript.text;
}

} // namespace Bake::Models
