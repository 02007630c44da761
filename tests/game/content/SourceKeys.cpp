/*
 * Finds the translation keys that C++ sources ask for by scanning their text, without compiling
 * it. Read turns each file into code whose literals are numbered placeholders. KeyFinder indexes
 * the calls, definitions and values in that code, then works out which functions pass a parameter
 * on to a translation factory, directly or through others. Keys finally collects the literals
 * given at those positions. The index holds pointers and views into the sources, so these must
 * neither move nor die while a finder is in use.
 */
#include "SourceKeys.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <set>

namespace Support {
namespace {

/// A source file with its comments gone and each string literal replaced by `"N"`, its number among the
/// literals, so that no bracket or comma within a text is taken for code.
struct Source {
    std::filesystem::path path;
    // For `Key("Yes, sir")` this holds `Key("0")`, and the first literal is `Yes, sir`.
    std::string code;
    std::vector<std::string> literals;
};

// Makes one pass over the text, with `at` at the start of the next piece. A file that cannot be
// opened reads as empty text and gives an empty source.
Source Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    Source source{path, {}, {}};
    // The place just past the next `end`, or the end of the text if there is none, so an unclosed
    // comment or literal ends the scan instead of running beyond it.
    const auto after = [&](std::size_t at, std::string_view end) {
        const std::size_t found = text.find(end, at);
        return found == text.npos ? text.size() : found + end.size();
    };
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        // In a number such as 1'000 the quote stands between digits. Taken for the start of a
        // character, it would swallow the code up to the next quote.
        const bool isDigitSeparator = c == '\'' && at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1])) &&
                                      at + 1 < text.size() && std::isalnum(static_cast<unsigned char>(text[at + 1]));
        if (text.compare(at, 2, "//") == 0) {
            // The search goes past the line break, so the break is put back to keep the words of
            // the two lines apart.
            at = after(at, "\n");
            source.code += '\n';
        } else if (text.compare(at, 2, "/*") == 0) {
            at = after(at, "*/");
        } else if (c == '\'' && !isDigitSeparator) {
            // Starts the search behind the character itself, one place further after a backslash,
            // so that the quote inside '\'' is not taken for the closing one. The blank put in its
            // place also hides brackets and double quotes written as characters.
            at = after(at + (text.compare(at, 2, "'\\") == 0 ? 3 : 2), "'");
            source.code += "' '";
        } else if (c == '"') {
            std::string literal;
            if (at > 0 && text[at - 1] == 'R') {
                const std::size_t open = std::min(text.find('(', at), text.size());
                // A raw literal ends only at its own delimiter: after R"x( the end is )x", and a
                // quote before that belongs to the text. The R has already been copied to the
                // code.
                const std::string close = ")" + text.substr(at + 1, open - at - 1) + "\"";
                const std::size_t end = std::min(text.find(close, open), text.size());
                // The limits matter when the literal is never closed: substr throws if it is told
                // to start beyond the end.
                literal = text.substr(std::min(open + 1, end), end - std::min(open + 1, end));
                at = std::min(end + close.size(), text.size());
            } else {
                // The backslash is dropped and the character after it kept, so an escaped quote
                // does not end the literal.
                for (++at; at < text.size() && text[at] != '"'; ++at)
                    literal += text[at] == '\\' && at + 1 < text.size() ? text[++at] : text[at];
                ++at;
            }
            // The number is the count before the literal is added, so it must be written first to
            // match the index.
            source.code += fmt::format("\"{}\"", source.literals.size());
            source.literals.push_back(std::move(literal));
        } else {
            source.code += c;
            ++at;
        }
    }
    return source;
}

bool IsWordCharacter(char c) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char may
    // hold outside ASCII.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Where the bracket that closes the one at `open` stands.
std::size_t Closing(std::string_view code, std::size_t open) {
    // Counts the three kinds of bracket together, without checking that they pair up. From 0 in
    // `(a{b})` the depth goes 1, 2, 1, 0 and the result is 5. `open` must be at an opening
    // bracket, or the depth is 0 at once. Without a closing one the result is the size of the
    // code.
    int depth = 0;
    for (std::size_t at = open; at < code.size(); ++at) {
        depth += code[at] == '(' || code[at] == '{' || code[at] == '[';
        depth -= code[at] == ')' || code[at] == '}' || code[at] == ']';
        if (depth == 0)
            return at;
    }
    return code.size();
}

// Splits at the commas outside any bracket, by jumping from an opening bracket to its closing one:
// `a, f(b, c)` gives `a` and ` f(b, c)`, blanks included. An empty text gives one empty argument,
// not none.
std::vector<std::string_view> Arguments(std::string_view inside) {
    std::vector<std::string_view> arguments;
    std::size_t begin = 0;
    for (std::size_t at = 0; at <= inside.size(); ++at) {
        if (at == inside.size() || inside[at] == ',') {
            arguments.push_back(inside.substr(begin, at - begin));
            begin = at + 1;
        } else if (inside[at] == '(' || inside[at] == '{' || inside[at] == '[') {
            at = Closing(inside, at);
        }
    }
    return arguments;
}

std::string_view LastWord(std::string_view text) {
    // Cuts off a default value first, so that `const std::string& key = Fallback` gives `key`.
    // Without any word the result is empty.
    text = text.substr(0, text.find('='));
    std::size_t end = text.size();
    while (end > 0 && !IsWordCharacter(text[end - 1]))
        --end;
    std::size_t begin = end;
    while (begin > 0 && IsWordCharacter(text[begin - 1]))
        --begin;
    return text.substr(begin, end - begin);
}

bool Mentions(std::string_view text, std::string_view word) {
    // Finds whole words only: `key` is not mentioned in `keyboard`. After a miss the search goes
    // on one character later, as a true match may still follow.
    for (std::size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
        const bool startsWord = at == 0 || !IsWordCharacter(text[at - 1]);
        const bool endsWord = at + word.size() == text.size() || !IsWordCharacter(text[at + word.size()]);
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

/// The translation's own, which a key may be taken into from a constant or a function.
constexpr std::array<std::string_view, 3> Factories{"Key", "PluralKey", "QuantityKey"};
// These are followed by round brackets and often a brace, just like a function's definition, and
// must not be taken for one.
constexpr std::array<std::string_view, 6> Statements{"if", "for", "while", "switch", "catch", "return"};

template <std::size_t Size>
bool IsOneOf(const std::array<std::string_view, Size>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

/// A call, or a function's or lambda's definition, found by its name.
struct Call {
    const Source* source;
    // Views into the source's code: what is passed for a call, the declared parameters for a
    // definition.
    std::vector<std::string_view> arguments;
    /// Empty for a call.
    std::string_view body;
};

/// Reads the code as far as the keys go: which functions take a key, what is passed to them, and where a name that a
/// key is taken from is defined.
class KeyFinder {
public:
    explicit KeyFinder(const std::vector<Source>& sources) {
        // The headers first, for what they declare is known beyond its own file.
        for (const bool isHeader : {true, false})
            for (const Source& source : sources)
                if ((source.path.extension() == ".h") == isHeader)
                    Index(source);
        FindFunctionsThatTakeKeys();
    }

    /// Each key with the file that uses it. A key put together at run time is a regular expression.
    std::multimap<std::string, std::string> Keys() const {
        // A key has one entry for each use, so the same pair of key and file can occur several
        // times.
        std::multimap<std::string, std::string> keys;
        for (const auto& [name, positions] : _takesKey) {
            for (const Call& call : Calls(name)) {
                for (const auto& [position, isPrefix] : positions) {
                    // A definition lists parameters, not texts, and a call may leave out arguments
                    // that have defaults.
                    if (!call.body.empty() || position >= call.arguments.size())
                        continue;
                    const std::string file = call.source->path.filename().string();
                    AddLiterals(*call.source, call.arguments[position], isPrefix, keys, file);
                    // Names are followed only from the factories themselves; for other functions
                    // just the texts written in the call count.
                    if (!IsOneOf(Factories, name))
                        continue;
                    for (const std::string_view followed : Followed(call.arguments[position]))
                        for (const auto& [source, text] : Definitions(followed))
                            for (const std::string& literal : LiteralsIn(*source, text))
                                keys.emplace(literal, file);
                }
            }
        }
        return keys;
    }

private:
    // Looks at each word and at what follows it: '=' or '{' makes it a named value, '(' a call or
    // a definition. The scan does not jump over arguments or bodies, so calls nested in them are
    // recorded as well.
    void Index(const Source& source) {
        const std::string_view code = source.code;
        for (std::size_t at = 0; at < code.size(); ++at) {
            if (!IsWordCharacter(code[at]) || (at > 0 && IsWordCharacter(code[at - 1])) ||
                std::isdigit(static_cast<unsigned char>(code[at])))
                continue;
            std::size_t end = at;
            while (end < code.size() && IsWordCharacter(code[end]))
                ++end;
            const std::string_view name = code.substr(at, end - at);
            const std::string scoped = Scoped(name, source);
            std::size_t next = code.find_first_not_of(" \t\n", end);
            if (next == code.npos)
                break;
            // A lambda is known by the name that holds it.
            if (code[next] == '=' && code.compare(next + 1, 1, "=") != 0) {
                // For a lambda, `next` moves past the capture to the parameters, and the code
                // below treats it as a function. Anything else is a value, kept up to the
                // semicolon.
                const std::size_t capture = code.find_first_not_of(" \t\n", next + 1);
                if (capture != code.npos && code[capture] == '[')
                    next = code.find_first_not_of(" \t\n", Closing(code, capture) + 1);
                else
                    _values.emplace(name, std::pair(&source, code.substr(next, code.find(';', next) - next)));
            }
            if (code[next] == '{')
                _values.emplace(name, std::pair(&source, code.substr(next, Closing(code, next) - next + 1)));
            if (code[next] != '(')
                continue;
            // A .cpp file read later can then tell a function known everywhere from one of its
            // own.
            if (source.path.extension() == ".h")
                _declared.emplace(name);
            const std::size_t close = Closing(code, next);
            Call call{&source, Arguments(code.substr(next + 1, close - next - 1)), {}};
            std::size_t after = code.find_first_not_of(" \t\n", close + 1);
            // Steps over what may stand between the parameters and the body.
            for (const std::string_view qualifier : {"const", "override", "noexcept", "final", "mutable"})
                if (after != code.npos && code.compare(after, qualifier.size(), qualifier) == 0)
                    after = code.find_first_not_of(" \t\n", after + qualifier.size());
            // A trailing return type is skipped up to the brace that opens the body.
            if (after != code.npos && code.compare(after, 2, "->") == 0)
                after = code.find('{', after);
            if (after != code.npos && code[after] == '{' && !IsOneOf(Statements, name)) {
                // The body is also kept as a value, so that a function that returns a key can be
                // followed just like a constant.
                call.body = code.substr(after, Closing(code, after) - after + 1);
                _values.emplace(name, std::pair(&source, call.body));
            }
            // A parameter of the kit's wording is a key whenever it is given as text.
            for (std::size_t position = 0; position < call.arguments.size(); ++position)
                if (Mentions(call.arguments[position], "Wording") && LastWord(call.arguments[position]) != "Wording")
                    _takesKey[scoped].emplace(position, false);
            // Comes last because the call is moved from here, and the loop above still reads its
            // arguments.
            _calls.emplace(scoped, std::move(call));
        }
    }

    /// A function takes a key where it hands a parameter on to one that does.
    void FindFunctionsThatTakeKeys() {
        // Repeats until a round finds nothing new, since a function may only qualify through
        // another found later. If Show hands its parameter to Label and Label hands it to Key,
        // Label has to be known before Show can be. It ends because each further round needs a new
        // position, and there are finitely many.
        for (bool found = true; found;) {
            found = false;
            for (const auto& [name, definition] : _calls) {
                if (definition.body.empty())
                    continue;
                for (std::size_t position = 0; position < definition.arguments.size(); ++position) {
                    const std::string_view parameter = LastWord(definition.arguments[position]);
                    // A position keeps its first answer; judging it again would also keep the loop
                    // running forever.
                    if (parameter.empty() || (_takesKey.contains(name) && _takesKey.at(name).contains(position)))
                        continue;
                    // Tests whether there is an answer, not what it is: a parameter handed on as a
                    // whole key gives false and is still recorded.
                    if (const auto isPrefix = PassesOn(definition, parameter)) {
                        _takesKey[name].emplace(position, *isPrefix);
                        found = true;
                    }
                }
            }
        }
    }

    /// Whether the definition hands the parameter on as a key, and if so whether as the start of one.
    std::optional<bool> PassesOn(const Call& definition, std::string_view parameter) const {
        const std::string_view body = definition.body;
        for (const auto& [scoped, positions] : _takesKey) {
            // A local function is stored as its name, an @ and its file. The code holds the bare
            // name, and the check below admits it only within that same file.
            const std::string_view name = std::string_view(scoped).substr(0, scoped.find('@'));
            if (name.size() < scoped.size() && scoped != Scoped(name, *definition.source))
                continue;
            for (std::size_t at = body.find(name); at != body.npos; at = body.find(name, at + 1)) {
                const std::size_t open = at + name.size();
                // The name must begin a word and be followed directly by its bracket, so `Key(` is
                // not found inside `YesKey(`.
                if ((at > 0 && IsWordCharacter(body[at - 1])) || open >= body.size() || body[open] != '(')
                    continue;
                const auto arguments = Arguments(body.substr(open + 1, Closing(body, open) - open - 1));
                for (const auto& [position, isPrefix] : positions) {
                    if (position >= arguments.size() || !Mentions(arguments[position], parameter))
                        continue;
                    const std::string_view argument = arguments[position];
                    const std::size_t next =
                        argument.find_first_not_of(" \t\n", argument.find(parameter) + parameter.size());
                    // Decided by the first call that matches. `Key(name)` passes a whole key,
                    // `Key(name + "Title")` the start of one, and a start stays a start through
                    // each function further out.
                    return isPrefix || (next != argument.npos && argument[next] == '+');
                }
            }
        }
        return std::nullopt;
    }

    /// A lambda, a local or a function that no header declares is known only in its own file.
    std::string Scoped(std::string_view name, const Source& source) const {
        // A name in lower case counts as local even in a header. Storing and looking up both go
        // through this function, so they agree on the form of the name. The name must not be
        // empty.
        const bool isLocal =
            std::islower(static_cast<unsigned char>(name[0])) ||
            (source.path.extension() != ".h" && !_declared.contains(name) && !IsOneOf(Factories, name));
        return isLocal ? fmt::format("{}@{}", name, source.path.string()) : std::string(name);
    }

    // Takes the scoped name and returns definitions along with calls; an empty body tells them
    // apart.
    std::vector<Call> Calls(std::string_view name) const {
        std::vector<Call> calls;
        for (auto [at, end] = _calls.equal_range(name); at != end; ++at)
            calls.push_back(at->second);
        return calls;
    }

    // Values are stored by bare name, so definitions from several files may come back together.
    std::vector<std::pair<const Source*, std::string_view>> Definitions(std::string_view name) const {
        std::vector<std::pair<const Source*, std::string_view>> definitions;
        for (auto [at, end] = _values.equal_range(name); at != end; ++at)
            definitions.push_back(at->second);
        return definitions;
    }

    /// The names of constants and functions that a key is taken from, such as `KeysByCount` or `YesKey()`.
    std::vector<std::string_view> Followed(std::string_view argument) const {
        std::vector<std::string_view> names;
        for (std::size_t at = 0; at < argument.size(); ++at) {
            if (!IsWordCharacter(argument[at]) || (at > 0 && IsWordCharacter(argument[at - 1])))
                continue;
            std::size_t end = at;
            while (end < argument.size() && IsWordCharacter(argument[end]))
                ++end;
            const std::string_view name = argument.substr(at, end - at);
            // Functions already known to take keys are left out, as their calls are examined on
            // their own.
            if (std::isupper(static_cast<unsigned char>(name[0])) && name.find("Key") != name.npos &&
                !_takesKey.contains(name))
                names.push_back(name);
            at = end;
        }
        return names;
    }

    /// The texts that a table holds or a function returns; not those that it hands to a call, such as a log message.
    static std::vector<std::string> LiteralsIn(const Source& source, std::string_view text) {
        std::vector<std::string> literals;
        // Only round brackets count, so the braces of a table or a body do not hide its texts.
        // From `{ Log("0"); return "1"; }` just the literal numbered 1 is taken.
        int depth = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            depth += text[at] == '(';
            depth -= text[at] == ')';
            if (text[at] != '"')
                continue;
            // The number is read from behind the opening quote and stops by itself at the closing
            // one.
            const std::string& literal = source.literals.at(std::stoul(std::string(text.substr(at + 1))));
            if (depth == 0 && !literal.empty())
                literals.push_back(literal);
            // Jumps to the closing quote, which would otherwise be taken for an opening one.
            at = text.find('"', at + 1);
        }
        return literals;
    }

    /// The texts that stand as the argument itself, as either side of a choice or inside a conversion or a format;
    /// not those that are handed to other functions, such as a literal.
    static void AddLiterals(const Source& source, std::string_view argument, bool isPrefix,
                            std::multimap<std::string, std::string>& keys, const std::string& file) {
        // One entry for each open bracket, true if it belongs to a string conversion or a format.
        // A text counts only while all are true: from `isNew ? "3" : Find("4")` the literal 3 is
        // taken and 4 is not.
        std::vector<bool> isTransparent;
        for (std::size_t at = 0; at < argument.size(); ++at) {
            const char c = argument[at];
            if (c == '(' || c == '{' || c == '[') {
                const std::string_view before = argument.substr(0, at);
                isTransparent.push_back(before.ends_with("std::string") || before.ends_with("std::string_view") ||
                                        before.ends_with("fmt::format"));
            } else if ((c == ')' || c == '}' || c == ']') && !isTransparent.empty()) {
                isTransparent.pop_back();
            } else if (c == '"') {
                const std::size_t end = argument.find('"', at + 1);
                const bool isOwn = std::ranges::all_of(isTransparent, std::identity());
                const std::string& literal = source.literals.at(std::stoul(std::string(argument.substr(at + 1))));
                const std::size_t next = argument.find_first_not_of(" \t\n", end + 1);
                const std::size_t previous = argument.find_last_not_of(" \t\n", at == 0 ? 0 : at - 1);
                // A plus on either side, or a function that completes the key itself, means that
                // the text is only a part of it.
                const bool isFollowed = isPrefix || (next != argument.npos && argument[next] == '+');
                const bool isPreceded = at > 0 && previous != argument.npos && argument[previous] == '+';
                // Texts with a slash are passed over; in the result a pair of slashes marks a
                // pattern.
                if (isOwn && !literal.empty() && literal.find('/') == literal.npos) {
                    if (isFollowed || isPreceded || literal.find("{}") != literal.npos) {
                        // Escapes what has a meaning in a regular expression but leaves braces
                        // alone, so that the next step still finds `{}`. The order matters, since
                        // the `.+` put in there must not be escaped. `Day{}.Title` becomes
                        // `/Day.+\.Title/`, and `"Shop" + name` becomes `/Shop.+/`.
                        std::string pattern = std::regex_replace(literal, std::regex(R"([.$^()\[\]*+?|\\])"), R"(\$&)");
                        pattern = std::regex_replace(pattern, std::regex(R"(\{\})"), ".+");
                        keys.emplace(std::string("/") + (isPreceded ? ".+" : "") + pattern + (isFollowed ? ".+" : "") +
                                         "/",
                                     file);
                    } else {
                        keys.emplace(literal, file);
                    }
                }
                at = end;
            }
        }
    }

    // By scoped name, calls and definitions together. The transparent comparison allows a lookup
    // by view without building a string.
    std::multimap<std::string, Call, std::less<>> _calls;
    // By bare name: the text of a constant or the body of a function, with the source that its
    // literal numbers refer to.
    std::multimap<std::string, std::pair<const Source*, std::string_view>, std::less<>> _values;
    // Names followed by a round bracket in a header. Complete only once the headers are indexed,
    // and Scoped depends on it.
    std::set<std::string, std::less<>> _declared;
    /// By the position of the key, and whether it is only the start of one.
    std::map<std::string, std::map<std::size_t, bool>, std::less<>> _takesKey{
        {std::string(Factories[0]), {{0, false}}},
        {std::string(Factories[1]), {{0, false}}},
        {std::string(Factories[2]), {{1, false}}}};
};

} // namespace

std::multimap<std::string, std::string> KeysAskedFor(const std::vector<std::filesystem::path>& folders) {
    // Filled completely before the finder is built, as a growing vector would move the sources
    // that the finder points into.
    std::vector<Source> sources;
    for (const std::filesystem::path& folder : folders)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
                sources.push_back(Read(entry.path()));
    // The result holds its own strings, so it can outlive the sources and the finder, which both
    // end here.
    return KeyFinder(sources).Keys();
}

} // namespace Support
