/*
 * Parses model text into a tree of statements. ParseScript takes one line at a time, has ParseLine
 * split it into statements, and hangs these in the tree by their indentation, using a stack of the
 * levels still open. Lines without statements are skipped before their indentation is looked at,
 * but still counted.
 */
#include "bake/models/Script.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace Bake::Models {
namespace {

/// A '#' that a colour's digits do not follow starts a comment.
bool StartsComment(std::string_view rest) {
    // This is asked only between words, so `#ffffff`, `a#` and a '#' inside quotes all stay text.
    return rest == "#" || rest.starts_with("# ");
}

/// The statements of a line: words part at blanks and statements at semicolons, but neither inside quotes.
Script ParseLine(std::string_view line, const Statement& where) {
    Script statements;
    bool startsStatement = true;
    for (std::size_t at = 0; at < line.size() && !StartsComment(line.substr(at));) {
        if (line[at] == ' ' || line[at] == ';' || line[at] == '\r') {
            startsStatement |= line[at++] == ';';
            continue;
        }
        const std::size_t start = at;
        bool quoted = false;
        for (; at < line.size() && (quoted || (line[at] != ' ' && line[at] != ';' && line[at] != '\r')); ++at)
            quoted ^= line[at] == '"';
        if (quoted)
            throw ModelError(where, "a quote is not closed");
        const std::string_view word = line.substr(start, at - start);
        // The first word after the start or a semicolon names a new statement, so `back()` below
        // has one to add to. `box w=2; ball` gives `box` with one word, then `ball` with none.
        if (std::exchange(startsStatement, false))
            statements.emplace_back(where).name = word;
        else
            statements.back().words.emplace_back(word);
    }
    return statements;
}

} // namespace

ModelError::ModelError(const Statement& where, std::string_view reason)
    : Error(fmt::format("{}:{}: {}", *where.file, where.line, reason)) {}

Script ParseScript(std::string_view text, std::string_view file, int firstLine) {
    struct Level {
        std::size_t indent;
        Script* script;
    };
    Script root;
    std::vector<Level> open;
    Statement where{.file = std::make_shared<const std::string>(file), .line = firstLine};
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1, ++where.line) {
        end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        const Script statements = ParseLine(line, where);
        if (statements.empty())
            continue;
        const std::size_t indent = line.find_first_not_of(' ');
        // Deeper lines go into the body of the last statement so far, so below `a; b` they belong
        // to `b`.
        if (open.empty() || indent > open.back().indent)
            open.push_back({indent, open.empty() ? &root : &open.back().script->back().body});
        // The outermost level stays open. After indents of 4 and 8, a 6 closes the 8, does not
        // match the 4 and is refused.
        while (open.size() > 1 && indent < open.back().indent)
            open.pop_back();
        if (indent != open.back().indent)
            throw ModelError(where, "the indentation matches no line above");
        // Growing this vector may move its statements, which would break pointers to their bodies.
        // By now every deeper level has been closed, so none is held.
        open.back().script->insert(open.back().script->end(), statements.begin(), statements.end());
    }
    return root;
}

} // namespace Bake::Models
