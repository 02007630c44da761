/*
 * Sorts a statement's words into placement and arguments, then builds the frame of each copy on
 * request. The constructor fixes the counts and steps, so `Copies` is known before any frame is
 * built. `FrameOf` takes a number from 0 to `Copies() - 1` and evaluates the remaining expressions
 * anew for each copy. Those are kept as views, so the words must outlive the `Placement`.
 */
#include "bake/models/Placement.h"

#include "bake/models/Kit.h"

#include <utility>

namespace Bake::Models {
namespace {

/// Up to four numbers between commas; those left out are 0.
std::array<float, 4> EvaluateList(std::string_view list, Environment& environment) {
    std::array<float, 4> numbers{};
    std::size_t start = 0, count = 0;
    int depth = 0;
    // Runs one step past the end, where a made-up comma closes the last item. Commas inside
    // parentheses do not split: `4,f(1,2)` is two items.
    for (std::size_t at = 0; at <= list.size(); ++at) {
        const char c = at < list.size() ? list[at] : ',';
        depth += (c == '(') - (c == ')');
        if (c != ',' || (depth > 0 && at < list.size()))
            continue;
        if (count == numbers.size())
            throw FormatError("a repetition takes four numbers at most");
        numbers[count++] = As<float>(Evaluate(list.substr(start, at - start), environment));
        start = at + 1;
    }
    return numbers;
}

int Count(float number) {
    // Drops the fraction, so 2.9 gives 2. A count of 0 is allowed and leaves the statement with no
    // copies.
    return std::clamp(Math::Truncate(number), 0, 1000);
}

} // namespace

Placement::Placement(const std::vector<std::string>& words, Environment& environment) {
    for (const std::string_view word : words) {
        if (word.starts_with('@'))
            _positions.push_back(word.substr(1));
        else if (word.starts_with('^'))
            _turn = word.substr(1);
        else if (word.starts_with('*'))
            _scale = word.substr(1);
        else if (const Assignment named(word); !TakeNamed(named.name, named.value, environment))
            _arguments.push_back(word);
    }
}

bool Placement::TakeNamed(std::string_view name, std::string_view value, Environment& environment) {
    if (name == "pitch" || name == "roll") {
        (name == "pitch" ? _pitch : _roll) = value;
    } else if (name == "mirror") {
        if (value != "x" && value != "y" && value != "xy")
            throw FormatError("mirror is x, y or xy");
        // The list already holds the unmirrored copy, so `x` or `y` makes two copies and `xy`
        // makes four.
        _mirrors.emplace_back(value == "y" ? Vector3(1, -1, 1) : Vector3(-1, 1, 1));
        if (value == "xy")
            _mirrors.insert(_mirrors.end(), {{1, -1, 1}, {-1, -1, 1}});
    } else if (name == "row" || name == "grid" || name == "ring") {
        const auto [first, second, third, fourth] = EvaluateList(value, environment);
        _repeats = true;
        (name == "ring" ? _spokes : _columns) = Count(first);
        if (name == "row") {
            _columnStep = {second, third, fourth};
        } else if (name == "grid") {
            _rows = Count(second);
            _columnStep = {third, 0, 0};
            _rowStep = fourth;
        } else {
            // Without an angle the spokes share the full circle, 60 degrees each for `ring=6`;
            // `max` avoids a division by zero for `ring=0`.
            _spokeAngle = second != 0 ? second : 360.0f / std::max(_spokes, 1);
        }
    } else {
        return false;
    }
    return true;
}

int Placement::Copies() const {
    return static_cast<int>(std::max<std::size_t>(_positions.size(), 1) * _mirrors.size()) * _columns * _rows * _spokes;
}

Frame Placement::FrameOf(int copy, Environment& environment) const {
    // Peels one digit off the copy number at a time. With `mirror=x row=3`, copy 5 is mirror 1 and
    // column 2. Mirrors must come first, because `Index` divides by their number.
    const auto next = [&](std::size_t count) { return std::exchange(copy, copy / count) % count; };
    const auto angle = [&](std::string_view word) { return As<float>(Evaluate(word, environment)); };

    // Later factors act on the piece first: it is scaled, rolled, pitched, turned and moved, then
    // swung around the ring and finally mirrored. A position thus sets the distance from the
    // ring's centre.
    Frame frame = Frame::Scaled(_mirrors[next(_mirrors.size())]);
    const float column = next(_columns), row = next(_rows);
    if (_spokes > 1)
        frame = frame * Frame::Turned(_spokeAngle * next(_spokes));
    // Rows are centred on their position, but climb from it.
    Vector3 position(_columnStep.XY() * (column - (_columns - 1) / 2.0f), _columnStep.z * column);
    position.y += _rowStep * (row - (_rows - 1) / 2.0f);
    // What is left of `copy` by now is the index of the position.
    if (!_positions.empty())
        position += As<Vector3>(Evaluate(_positions[copy], environment));
    frame = frame * Frame::Moved(position);
    if (!_turn.empty())
        frame = frame * Frame::Turned(angle(_turn));
    if (!_pitch.empty())
        frame = frame * Frame::Pitched(angle(_pitch));
    if (!_roll.empty())
        frame = frame * Frame::Rolled(angle(_roll));
    // Evaluated last; an expression may draw random numbers, so a different order would change
    // what a seed builds.
    if (!_scale.empty()) {
        const Value scale = Evaluate(_scale, environment);
        const float* even = std::get_if<float>(&scale);
        frame = frame * Frame::Scaled(even ? Vector3(*even, *even, *even) : As<Vector3>(scale));
    }
    return frame;
}

} // namespace Bake::Models
