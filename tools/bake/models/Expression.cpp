/*
 * Works out one word of a model by recursive descent, computing values as it reads instead of
 * building a tree. Control passes from `Whole` down through comparison, sum, product and unary to
 * atom, so the deeper a level, the tighter it binds, and each takes what it understands off the
 * front of the same remaining text. Names and chance come from the `Environment`, operands are
 * checked by `As`, and text that does not fit ends in a `FormatError`.
 */
#include "bake/models/Expression.h"

#include "base/Color.h"
#include "base/Errors.h"

#include <array>
#include <charconv>
#include <fmt/format.h>
#include <vector>

namespace Bake::Models {
namespace {

// Indexed by the variant's `index()`, so the order must match the alternatives of `Value`.
constexpr std::array KindNames{"a number", "a material", "a text", "a point"};

/// Below 1 darkens; above 1 fades towards white, which it reaches at 2.
Material Shaded(Material material, float factor) {
    // Only the colour changes and the pattern stays. A channel of 0.2 at factor 1.25 moves a
    // quarter of the way to white, to 0.4.
    material.color = factor <= 1 ? material.color * factor : Math::Lerp(material.color, Vector3(1, 1, 1), factor - 1);
    return material;
}

class Parser {
public:
    // `_word` stays whole for error messages, while `_rest` shrinks as symbols are taken.
    Parser(std::string_view word, Environment& environment) : _word(word), _rest(word), _environment(environment) {}

    // Points are read only at this level, because inside a call the comma separates arguments.
    // Anything left over is an error, and so is a space outside quotes, since no level skips one.
    Value Whole() {
        Value value = Comparison();
        if (Take(',')) {
            Vector3 point(As<float>(value), As<float>(Comparison()));
            if (Take(','))
                point.z = As<float>(Comparison());
            value = point;
        }
        if (!_rest.empty())
            Fail();
        return value;
    }

private:
    [[noreturn]] void Fail() const { throw FormatError(fmt::format("cannot read '{}'", _word)); }

    bool Take(char symbol) {
        const bool found = _rest.starts_with(symbol);
        // `found` counts as 1 or 0, so a miss removes nothing, even from an empty rest.
        _rest.remove_prefix(found);
        return found;
    }

    void Expect(char symbol) {
        if (!Take(symbol))
            Fail();
    }

    std::string_view Name() {
        // `std::isalnum` is undefined for negative values, hence the unsigned character.
        const auto end = std::ranges::find_if(_rest, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        const std::string_view name(_rest.begin(), end);
        if (name.empty())
            Fail();
        _rest.remove_prefix(name.size());
        return name;
    }

    // Yields 1 or 0 as plain numbers, so a result in parentheses can be used in sums. Comparisons
    // do not chain: in `1<2<3` the second `<` is left unread and the word fails.
    Value Comparison() {
        Value left = Sum();
        if (Take('<'))
            return As<float>(left) < As<float>(Sum()) ? 1.0f : 0.0f;
        if (Take('>'))
            return As<float>(left) > As<float>(Sum()) ? 1.0f : 0.0f;
        return left;
    }

    Value Sum() {
        // Looping rather than recursing groups from the left, so `7-2-1` is 4 and not 6.
        for (Value value = Product();;) {
            if (Take('+'))
                value = As<float>(value) + As<float>(Product());
            else if (Take('-'))
                value = As<float>(value) - As<float>(Product());
            else
                return value;
        }
    }

    // Patterns bind as tightly as factors and also go from the left: `red*.8:tile` darkens red,
    // then gives it the pattern. A material must stand left of `*`, since the right side is read
    // as a number.
    Value Product() {
        for (Value value = Unary();;) {
            if (Take('*')) {
                const float factor = As<float>(Unary());
                const Material* material = std::get_if<Material>(&value);
                value = material ? Value(Shaded(*material, factor)) : Value(As<float>(value) * factor);
            } else if (Take('/')) {
                value = As<float>(value) / Divisor();
            } else if (Take('%')) {
                // `std::fmod` keeps the sign of the left side, so `-1%3` is -1.
                value = std::fmod(As<float>(value), Divisor());
            } else if (const bool replaces = Take(':'); replaces || Take('?')) {
                value = Patterned(As<Material>(value), replaces);
            } else {
                return value;
            }
        }
    }

    // Stops a zero here with a message, before an infinity or a NaN can spread into the values
    // built from it.
    float Divisor() {
        const float divisor = As<float>(Unary());
        if (divisor == 0)
            throw FormatError(fmt::format("'{}' divides by zero", _word));
        return divisor;
    }

    Material Patterned(Material material, bool replaces) {
        const std::string_view name = Name();
        const std::optional<Pattern> pattern = FindPattern(name);
        if (!pattern)
            throw FormatError(fmt::format("there is no pattern '{}'", name));
        // `:` sets the pattern regardless, while `?` only fills in where the material has none,
        // which is pattern 0.
        if (replaces || material.pattern == 0)
            material.pattern = *pattern;
        return material;
    }

    // A prefix applies to the unary after it, so prefixes stack and bind before `*`: `!!5` is 1.
    Value Unary() {
        if (Take('-'))
            return -As<float>(Unary());
        if (Take('!'))
            return As<float>(Unary()) == 0 ? 1.0f : 0.0f;
        if (Take('~')) {
            const float reach = As<float>(Unary());
            // Maps the chance to either side of zero: a draw of 0.75 turns `~2` into 1. Each `~`
            // uses up a draw, so adding one can change what later draws yield.
            return reach * (_environment.NextRandom() * 2 - 1);
        }
        return Atom();
    }

    Value Atom() {
        if (Take('(')) {
            Value value = Comparison();
            Expect(')');
            return value;
        }
        if (Take('"')) {
            // Without a closing quote the text runs to the end of the word, and the `Expect` below
            // then fails. There is no escape for a quote inside.
            std::string text(_rest.substr(0, _rest.find('"')));
            _rest.remove_prefix(text.size());
            Expect('"');
            return text;
        }
        if (Take('#'))
            return HexColor(Name());
        // Numbers are tried before names because `Name` would also accept a leading digit.
        if (_rest.find_first_of("0123456789.") == 0) {
            float number = 0;
            const auto [end, error] = std::from_chars(_rest.begin(), _rest.end(), number);
            if (error != std::errc())
                Fail();
            // Parsing stops at the first character that cannot belong to the number, and the rest
            // is left for the levels above.
            _rest = {end, _rest.end()};
            return number;
        }
        const std::string_view name = Name();
        // The parenthesis alone tells a call from a variable, so the two can share a name.
        if (Take('('))
            return Call(name);
        if (const Value* value = _environment.Find(name))
            return *value;
        throw FormatError(fmt::format("there is no variable or material '{}'", name));
    }

    Material HexColor(std::string_view digits) const {
        std::uint32_t rgb = 0;
        // Parsing stops quietly at a character that is not hexadecimal, so the end is compared as
        // well: `12345g` has six characters but fails.
        if (digits.size() != 6 || std::from_chars(digits.begin(), digits.end(), rgb, 16).ptr != digits.end())
            Fail();
        const Color color = Color::FromRgb(rgb);
        return {{color.r, color.g, color.b}};
    }

    // At least one argument is read, so `front()` below is always there. All arguments are worked
    // out before one is chosen, including any chance they draw.
    Value Call(std::string_view function) {
        std::vector<Value> arguments;
        do
            arguments.push_back(Comparison());
        while (Take(','));
        Expect(')');
        const std::size_t count = arguments.size();
        // Handled before the first argument is read as a number, so that it can choose among
        // values of any kind. A draw of 0.6 among three takes index 1.
        if (function == "pick")
            return arguments[static_cast<std::size_t>(_environment.NextRandom() * count)];
        const float first = As<float>(arguments.front());
        // Counts from 0 and wraps around: `nth(4,a,b,c)` takes 4 % 3 = 1, which is `b`.
        if (function == "nth" && count > 1)
            return arguments[1 + Math::Truncate<std::size_t>(first) % (count - 1)];
        if (function == "min" && count == 2)
            return std::min(first, As<float>(arguments[1]));
        if (function == "max" && count == 2)
            return std::max(first, As<float>(arguments[1]));
        if (function == "floor" && count == 1)
            return std::floor(first);
        // Angles are in degrees, so `sin(90)` is 1.
        if (function == "sin" && count == 1)
            return std::sin(first * Math::DegreesToRadians);
        if (function == "cos" && count == 1)
            return std::cos(first * Math::DegreesToRadians);
        // A known function with the wrong number of arguments also ends here, which is why the
        // message gives the count.
        throw FormatError(fmt::format("there is no function '{}' of {} values", function, count));
    }

    std::string_view _word;
    std::string_view _rest;
    Environment& _environment;
};

} // namespace

// Each word gets a fresh parser; only the environment carries anything over to the next, such as
// its draws.
Value Evaluate(std::string_view word, Environment& environment) {
    return Parser(word, environment).Whole();
}

template <class T>
const T& As(const Value& value) {
    // The reference points into `value`, so a result taken from a temporary has to be copied
    // within the same statement, as the parser does with its numbers.
    if (const T* held = std::get_if<T>(&value))
        return *held;
    throw FormatError(
        fmt::format("{} stands where {} is needed", KindNames[value.index()], KindNames[Value(T()).index()]));
}

// The template's body is only in this file, so each kind that other files ask for must be
// instantiated here. A new alternative of `Value` needs a line here and a name in `KindNames`.
template const float& As(const Value&);
template const Material& As(const Value&);
template const std::string& As(const Value&);
template const Vector3& As(const Value&);

} // namespace Bake::Models
