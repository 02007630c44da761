#include "bake/models/Interpreter.h"

#include "bake/models/Noise.h"
#include "bake/models/Placement.h"
#include "bake/models/Primitives.h"

#include <fmt/format.h>

#include <cmath>
#include <set>
#include <utility>

namespace Bake::Models {
namespace {

constexpr int DeepestNesting = 40;
/// Where the chances of the lines of a later look are drawn from, far from those of the lines around them.
constexpr int LookDraws = 1 << 20;

/// A use of a part, remembered for the `children` statement inside it.
struct Use {
    const Statement& statement;
    const Scope& scope;
    const Use* outer;
};

/// Where statements are being carried out.
struct Site {
    Frame frame;
    const Use* use = nullptr;
    int depth = 0;
};

/// The storeys of a wall's pattern from the ground up, with `*N` written out.
std::vector<std::string_view> Storeys(std::string_view pattern) {
    std::vector<std::string_view> storeys;
    for (const auto piece : pattern | std::views::split('/')) {
        const std::string_view storey(piece.begin(), piece.end());
        const std::size_t star = storey.find('*');
        const int count = star == storey.npos ? 1 : std::atoi(std::string(storey.substr(star + 1)).c_str());
        storeys.insert(storeys.end(), std::clamp(count, 0, 100), storey.substr(0, star));
    }
    return storeys;
}

/// Whether a part places the lines written below its use somewhere.
bool HoldsChildren(const Script& body) {
    return std::ranges::any_of(
        body, [](const Statement& statement) { return statement.name == "children" || HoldsChildren(statement.body); });
}

class Interpreter {
public:
    Interpreter(const Kit& kit, int seed) : _kit(kit), _seed(seed) {}

    void Run(const Script& script, Scope& scope, const Site& site) {
        for (const Statement& statement : script) {
            try {
                Run(statement, scope, site);
            } catch (const FormatError& error) {
                throw ModelError(statement, error.what());
            }
        }
    }

    Mesh mesh;

private:
    /// A scope, with the kit behind it, as expressions see it.
    class View final : public Environment {
    public:
        View(Interpreter& interpreter, const Scope& scope) : _interpreter(interpreter), _scope(scope) {}

        const Value* Find(std::string_view name) const override {
            const Value* value = _scope.Find(name);
            return value ? value : _interpreter._kit.FindValue(name);
        }
        float NextRandom() override { return _interpreter.NextRandom(); }

    private:
        Interpreter& _interpreter;
        const Scope& _scope;
    };

    float NextRandom() { return Noise::Hash(_draws++, _seed); }

    Value Evaluate(std::string_view word, const Scope& scope) {
        View view(*this, scope);
        return Models::Evaluate(word, view);
    }

    void Run(const Statement& statement, Scope& scope, const Site& site) {
        if (statement.name == "let") {
            for (const std::string& word : statement.words) {
                const Assignment let(word);
                if (let.name.empty())
                    throw FormatError(fmt::format("'{}' should read name=value", word));
                scope.Set(let.name, Evaluate(let.value, scope));
            }
            return;
        }
        if (site.depth > DeepestNesting)
            throw FormatError("parts nest too deeply; does one use itself?");
        View view(*this, scope);
        const Placement placement(statement.words, view);
        for (int copy = 0; copy < placement.Copies(); ++copy) {
            Scope local(&scope, &scope);
            if (placement.Repeats())
                local.Set("i", static_cast<float>(placement.Index(copy)));
            View localView(*this, local);
            const Site placed{site.frame * placement.FrameOf(copy, localView), site.use, site.depth + 1};
            Place(statement, placement.Arguments(), local, placed);
        }
    }

    void Place(const Statement& statement, std::span<const std::string_view> words, Scope& scope, const Site& site) {
        static const std::vector<std::string> ifParameters{"condition=0"}, lookParameters{"from=1"},
            baysParameters{"pattern=\"\"", "w=0", "h=3", "radius=0"};

        Scope callee(nullptr, &scope);
        if (const Statement* part = _kit.FindPart(statement.name)) {
            // Lines below a part that has no place for them would vanish without a word.
            if (!statement.body.empty() && !HoldsChildren(part->body))
                throw FormatError(fmt::format("'{}' has no place for the lines below it", statement.name));
            Bind(std::span(part->words).subspan(1), words, scope, callee);
            RunPart(*part, statement, callee, scope, site);
        } else if (statement.name == "children") {
            if (site.use) {
                Scope inner(&site.use->scope, &scope);
                Run(site.use->statement.body, inner, {site.frame, site.use->outer, site.depth});
            }
        } else if (statement.name == "if") {
            Bind(ifParameters, words, scope, callee);
            if (As<float>(*callee.Find("condition")) != 0)
                Run(statement.body, scope, site);
        } else if (statement.name == "look") {
            Bind(lookParameters, words, scope, callee);
            if (As<float>(*scope.Find("Look")) >= As<float>(*callee.Find("from")))
                RunApart(statement.body, scope, site);
        } else if (statement.name == "once") {
            // Kept to the first time that the model comes to it: one flag for a building, however many roofs it has.
            if (_passedOnce.insert(&statement).second)
                Run(statement.body, scope, site);
        } else if (statement.name == "bays") {
            Bind(baysParameters, words, scope, callee);
            PlaceBays(statement, callee, site);
        } else if (statement.name == "group") {
            Bind({}, words, scope, callee);
            Run(statement.body, scope, site);
        } else if (const Primitive* primitive = FindPrimitive(statement.name)) {
            PlacePrimitive(*primitive, words, scope, site.frame);
            Run(statement.body, scope, site);
        } else {
            throw FormatError(fmt::format("there is no part '{}'", statement.name));
        }
    }

    /// Gives `callee` its parameters. An unnamed argument goes to the next parameter whose default is of its kind.
    void Bind(std::span<const std::string> parameters, std::span<const std::string_view> words, Scope& caller,
              Scope& callee, std::vector<Vector3>* points = nullptr) {
        struct Given {
            std::string_view word;
            std::string_view name;
            Value value;
        };
        std::vector<Given> given;
        for (const std::string_view word : words) {
            const Assignment argument(word);
            Value value = Evaluate(argument.value, caller);
            if (!argument.name.empty() && Scope::IsInherited(argument.name))
                caller.Set(argument.name, std::move(value));
            else if (points && std::holds_alternative<Vector3>(value))
                points->push_back(std::get<Vector3>(value));
            else
                given.push_back({word, argument.name, std::move(value)});
        }
        for (const std::string& word : parameters) {
            const Assignment parameter(word);
            Value value = Evaluate(parameter.value, callee);
            auto match = std::ranges::find(given, parameter.name, &Given::name);
            if (match == given.end())
                match = std::ranges::find_if(
                    given, [&](const Given& g) { return g.name.empty() && g.value.index() == value.index(); });
            if (match != given.end()) {
                value = std::move(match->value);
                given.erase(match);
            }
            callee.Set(parameter.name, std::move(value));
        }
        if (!given.empty())
            throw FormatError(fmt::format("no parameter takes '{}'", given.front().word));
    }

    /// Draws what the lines leave to chance apart, so that the lines after them come out the same at every look.
    void RunApart(const Script& body, Scope& scope, const Site& site) {
        const int draws = std::exchange(_draws, _draws + LookDraws);
        Run(body, scope, site);
        _draws = draws;
    }

    void RunPart(const Statement& part, const Statement& user, Scope& callee, const Scope& caller, const Site& site) {
        const Use use{user, caller, site.use};
        try {
            Run(part.body, callee, {site.frame, &use, site.depth});
        } catch (const ModelError& error) {
            throw ModelError(user, fmt::format("in '{}': {}", part.words.front(), error.what()));
        }
    }

    void PlacePrimitive(const Primitive& primitive, std::span<const std::string_view> words, Scope& scope,
                        const Frame& frame) {
        Scope parameters(nullptr, &scope);
        std::vector<Vector3> points;
        Bind(primitive.parameters, words, scope, parameters, primitive.leastPoints > 0 ? &points : nullptr);
        if (points.size() < primitive.leastPoints)
            throw FormatError(fmt::format("'{}' needs {} points or more", primitive.name, primitive.leastPoints));
        Material material = As<Material>(*parameters.Find("paint"));
        material.snowy = As<float>(*scope.Find("Snow")) != 0;
        Shapes shapes(mesh, frame, material);
        primitive.build(shapes, {parameters, points, static_cast<int>(NextRandom() * 10000)});
    }

    /// Divides a flat or round wall into storeys and bays, and puts the part for each letter at its bay's foot.
    void PlaceBays(const Statement& statement, const Scope& parameters, const Site& site) {
        auto storeys = Storeys(As<std::string>(*parameters.Find("pattern")));
        const float radius = As<float>(*parameters.Find("radius"));
        const float width = radius > 0 ? 2 * Math::Pi * radius : As<float>(*parameters.Find("w"));
        float height = As<float>(*parameters.Find("h"));
        // A block that has risen by a storey: a wall as high as it was, or as it is, gets one more. One that stops
        // below the block's old top, under a frieze, keeps its storeys, and the new storey gets its windows of its own.
        const std::string added = AddedStorey(storeys);
        const float rise = Variable("Rise", parameters), top = Variable("H", parameters);
        const bool hasRisen = rise > 0 && !storeys.empty();
        if (hasRisen && (Near(height, top) || Near(height, top - rise))) {
            height = top;
            storeys.push_back(added);
        }
        const float bayHeight = height / storeys.size();
        for (std::size_t storey = 0; storey < storeys.size(); ++storey)
            PlaceStorey(statement, parameters, site, storeys[storey], storey, bayHeight * storey, bayHeight, width,
                        radius);
        if (hasRisen && height < top - rise) {
            // Its chances are drawn apart, as a look's lines are, so that what follows comes out as before.
            const int draws = std::exchange(_draws, _draws + LookDraws);
            PlaceStorey(statement, parameters, site, added, storeys.size(), top - rise, rise, width, radius);
            _draws = draws;
        }
    }

    void PlaceStorey(const Statement& statement, const Scope& parameters, const Site& site, std::string_view letters,
                     std::size_t storey, float z, float bayHeight, float width, float radius) {
        for (std::size_t bay = 0; bay < letters.size(); ++bay) {
            if (letters[bay] == '.')
                continue;
            const Statement* part = _kit.FindPart(BayPartName(letters[bay]));
            if (!part)
                throw FormatError(fmt::format("there is no part '{}'", BayPartName(letters[bay])));
            const float bayWidth = width / letters.size();
            const Frame frame = radius > 0 ? Frame::Turned(360.0f * bay / letters.size()) * Frame::Moved({0, radius, z})
                                           : Frame::Moved({bayWidth * (bay + 0.5f) - width / 2, 0, z});
            Scope wall(nullptr, &parameters), callee(nullptr, &wall);
            wall.Set("BayW", bayWidth);
            wall.Set("BayH", bayHeight);
            wall.Set("Storey", static_cast<float>(storey));
            Bind(std::span(part->words).subspan(1), {}, wall, callee);
            RunPart(*part, statement, callee, wall, {site.frame * frame, site.use, site.depth});
        }
    }

    float Variable(std::string_view name, const Scope& scope) {
        View view(*this, scope);
        const Value* value = view.Find(name);
        return value ? As<float>(*value) : 0;
    }

    static bool Near(float a, float b) { return std::abs(a - b) < 0.01f; }

    /// The top storey once more, with windows where it has ways in: what a block shows of the storey that it gains.
    static std::string AddedStorey(std::span<const std::string_view> storeys) {
        std::string storey(storeys.empty() ? std::string_view() : storeys.back());
        for (char& letter : storey)
            if (std::string_view("dDEgAS").find(letter) != std::string_view::npos)
                letter = 'w';
        return storey;
    }

    const Kit& _kit;
    int _seed;
    int _draws = 0;
    std::set<const Statement*> _passedOnce;
};

} // namespace

Mesh BuildMesh(const Script& model, const Kit& kit, Vector2 footprint, Variant variant, int seed) {
    Scope scope(nullptr, nullptr);
    scope.Set("LotW", footprint.x * UnitsPerCell);
    scope.Set("LotD", footprint.y * UnitsPerCell);
    scope.Set("Frame", static_cast<float>(variant.frame));
    scope.Set("Look", static_cast<float>(variant.look));
    scope.Set("Snow", 0.0f);
    Interpreter interpreter(kit, seed);
    interpreter.Run(model, scope, {});
    return std::move(interpreter.mesh);
}

} // namespace Bake::Models
