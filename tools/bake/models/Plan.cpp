// Finds the models in the content's TOML files and makes a job of each. See docs/models.md.

#include "bake/core/Job.h"
#include "bake/models/Interpreter.h"
#include "bake/models/Renderer.h"

#include <fmt/format.h>
#include <toml++/toml.h>

namespace Bake::Models {
namespace {

struct Direction {
    std::string_view suffix;
    float turn;
};

/// A model heads south as written: its front faces greater v.
constexpr std::array<Direction, 4> Directions{{{"/south", 0}, {"/east", 90}, {"/north", 180}, {"/west", 270}}};

/// A building's later levels fall into this many spans, each with a grander look than the one before.
constexpr int LaterLooks = 3;

/// One entry's model and how to bake it.
struct Recipe {
    std::string sprite;
    Script script;
    RenderSettings settings;
    bool centred = false;
    bool tappable = false;
    int directions = 1;
    int frames = 1;
    /// The looks that it has, in order, from 0 for the model as written.
    std::vector<int> looks{0};
};

int Seed(std::string_view name) {
    std::uint32_t seed = 0;
    for (const unsigned char c : name)
        seed = seed * 31 + c;
    return static_cast<int>(seed >> 1);
}

/// A building's looks, as the game picks them for its levels: the levels above the first (or above
/// the activation) in `LaterLooks` spans, the look rounded up, so that the first upgrade shows already.
std::vector<int> LooksOf(const toml::table& entry) {
    const int levels = entry["maximumLevel"].value_or(0) - (entry.contains("activationCost") ? 1 : 0);
    std::vector<int> looks{0};
    for (int level = 1; level <= levels; ++level)
        if (const int look = (LaterLooks * level + levels - 1) / levels; looks.back() != look)
            looks.push_back(look);
    return looks;
}

std::string LookName(std::string_view name, int look) {
    return look == 0 ? std::string(name) : fmt::format("{}/look{}", name, look);
}

void BakeSprites(const Recipe& recipe, const Kit& kit, int look, Output& output) {
    for (int frame = 0; frame < recipe.frames; ++frame) {
        // The looks share the chances of the first, so that the flowers of a garden keep their colours.
        const Mesh mesh = BuildMesh(recipe.script, kit, recipe.settings.footprint, {frame, look}, Seed(recipe.sprite));
        for (const auto& [suffix, turn] : std::span(Directions).first(recipe.directions)) {
            Picture picture = Render(mesh.Placed(Frame::Turned(turn)), recipe.settings);
            const Vector2 nearCorner = recipe.settings.footprint * (UnitsPerCell / 2);
            const Vector2 pivot = picture.origin + (recipe.centred ? Vector2() : ToArtPixels(nearCorner));
            std::string name = LookName(recipe.sprite, look);
            if (recipe.directions > 1)
                name += suffix;
            if (recipe.frames > 1)
                name += fmt::format("/{}", frame);
            output.sprites.push_back({.name = name,
                                      .image = std::move(picture.image),
                                      .pivot = {pivot.x, pivot.y},
                                      .tappable = recipe.tappable});
        }
    }
}

Recipe ReadRecipe(const toml::table& entry, std::string sprite, const std::string& file) {
    const toml::value<std::string>& model = *entry["model"].as_string();
    const toml::source_region& source = model.source();
    // TOML drops the line break that follows the opening quotes, so lines are counted back from the closing ones.
    const int firstLine = static_cast<int>(source.end.line - std::ranges::count(model.get(), '\n'));

    Recipe recipe{entry["sprite"].value_or(std::move(sprite)), ParseScript(model.get(), file, firstLine)};
    const auto size = entry["size"];
    recipe.settings.footprint = {size[0].value_or(size.value_or(1.0f)), size[1].value_or(size.value_or(1.0f))};
    recipe.settings.shadow = entry["shadow"].value_or(recipe.settings.shadow);
    recipe.settings.floor = entry["floor"].value_or(recipe.settings.floor);
    recipe.directions = entry["directions"].value_or(1);
    recipe.frames = entry["frames"].value_or(1);
    const std::string pivot = entry["pivot"].value_or(recipe.directions > 1 ? "centre" : "corner");
    recipe.centred = pivot == "centre";
    recipe.tappable = entry["tappable"].value_or(!recipe.centred);
    recipe.looks = LooksOf(entry);
    if ((recipe.directions != 1 && recipe.directions != 4) || recipe.frames < 1 ||
        (!recipe.centred && pivot != "corner"))
        throw Error(fmt::format("{}:{}: directions is 1 or 4, frames at least 1, and pivot \"corner\" or \"centre\"",
                                file, entry.source().begin.line));
    return recipe;
}

class ModelFinder {
public:
    explicit ModelFinder(Planner& planner) : _planner(planner) {
        for (const std::filesystem::path& file : planner.List("art/models", ".kit"))
            _kit->Add(ParseScript(planner.Read(file), file.string()));
    }

    void SearchFile(const std::filesystem::path& file) {
        const std::string text = _planner.Read(file);
        if (text.find("model") == text.npos)
            return;
        const std::string folder = file.parent_path().filename();
        try {
            Search(toml::parse(text), folder, file, folder + '-' + file.stem().string());
        } catch (const toml::parse_error& error) {
            throw Error(fmt::format("{}:{}: {}", file.string(), error.source().begin.line, error.description()));
        }
    }

private:
    void Search(const toml::table& table, const std::string& path, const std::string& file, const std::string& group) {
        if (table["model"].is_string())
            AddJobs(ReadRecipe(table, path, file), group);
        for (const auto& [key, node] : table)
            if (const toml::table* inner = node.as_table())
                Search(*inner, fmt::format("{}/{}", path, key.str()), file, group);
    }

    /// One job for each look. The later looks of a building share pages of their own: a town that has not grown
    /// loads none of them, and one that has loads those of the buildings that it shows, and little else.
    void AddJobs(const Recipe& recipe, const std::string& group) {
        const auto& [footprint, shadow, floor] = recipe.settings;
        const std::string input =
            fmt::format("{} {} {} {} {} {} {} {}\n{}", footprint.x, footprint.y, shadow, floor, recipe.centred,
                        recipe.tappable, recipe.directions, recipe.frames, _kit->Fingerprint(recipe.script));
        std::string laterLooks = recipe.sprite + "-looks";
        std::ranges::replace(laterLooks, '/', '-');
        for (const int look : recipe.looks)
            _planner.Add({.name = LookName(recipe.sprite, look),
                          .group = look == 0 ? group : laterLooks,
                          .input = fmt::format("{}\n{}", look, input),
                          .run = [recipe, look, kit = _kit](Output& output, const SpriteLibrary&) {
                              BakeSprites(recipe, *kit, look, output);
                          }});
    }

    Planner& _planner;
    std::shared_ptr<Kit> _kit = std::make_shared<Kit>();
};

} // namespace

void Plan(Planner& planner) {
    ModelFinder finder(planner);
    for (const std::filesystem::path& file : planner.List("", ".toml"))
        finder.SearchFile(file);
}

} // namespace Bake::Models
