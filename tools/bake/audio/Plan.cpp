// The source of the sounds, which are synthesised from recipes. See "Sound" in docs/content.md.

#include "bake/audio/Synthesiser.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cmath>

namespace Bake::Audio {
namespace {

const std::filesystem::path InstrumentsFile = "audio/instruments.toml";

// Needs a region with a path, which Parse provides by naming the file to the TOML parser.
[[noreturn]] void Fail(const toml::source_region& where, std::string_view reason) {
    throw std::runtime_error(fmt::format("{}:{}: {}", *where.path, where.begin.line, reason));
}

// The path is relative to the content folder, and the prefix makes messages show it from one level
// above. A syntax error leaves through Fail, so it reads like the errors found later.
toml::table Parse(const std::string& text, const std::filesystem::path& file) {
    try {
        return toml::parse(text, "content/" + file.string());
    } catch (const toml::parse_error& error) {
        Fail(error.source(), error.description());
    }
}

/// Reads the values of a table, and refuses keys that nothing asks for.
class Fields {
public:
    // The keys are the full list that the table may have, so a misspelt optional key is an error
    // and does not quietly become its default. Only a pointer to the table is kept, so the parsed
    // document must outlive this object.
    Fields(const toml::node& node, std::initializer_list<std::string_view> keys) : _table(node.as_table()) {
        if (!_table)
            Fail(node.source(), "a table is expected");
        for (const auto& [key, value] : *_table)
            if (std::ranges::find(keys, key.str()) == keys.end())
                Fail(value.source(), fmt::format("unknown key '{}'", key.str()));
    }

    // Both limits are allowed, and the fallback must lie within them too. Whole numbers are
    // accepted as well; a value of another type turns into NAN and is refused with the same
    // message as one out of range.
    double Number(std::string_view key, double fallback, double least, double most) const {
        const toml::node* node = _table->get(key);
        const double value = node ? node->value_or<double>(NAN) : fallback;
        if (std::isnan(value) || value < least || value > most)
            Fail(_table->source(), fmt::format("'{}' must be a number from {} to {}", key, least, most));
        return value;
    }

    // A key with a value that is not a string is treated like a missing one.
    std::string Text(std::string_view key) const { return (*_table)[key].value_or(""); }

    const toml::array& List(std::string_view key) const {
        // Gives the reference something lasting to point to when the key is missing or is not an
        // array.
        static const toml::array none;
        const toml::array* list = _table->get_as<toml::array>(key);
        return list ? *list : none;
    }

private:
    const toml::table* _table;
};

Instrument ReadInstrument(const toml::node& node) {
    const Fields fields(node, {"partials", "noise", "resonance", "attack", "decay", "release", "vibrato"});
    // The least attack, decay, release and resonance are above 0 because the synthesiser divides
    // by them. The default decay of 1000 seconds is close to none: a note loses 0.06 dB in a
    // second.
    Instrument instrument{.noise = fields.Number("noise", 0, 0, 10),
                          .resonance = fields.Number("resonance", 1, 0.1, 100),
                          .attack = fields.Number("attack", 0.002, 0.0001, 10),
                          .decay = fields.Number("decay", 1000, 0.001, 1000),
                          .release = fields.Number("release", 0.05, 0.001, 10),
                          .vibrato = fields.Number("vibrato", 0, 0, 12)};
    for (const toml::node& entry : fields.List("partials")) {
        // An entry lists ratio, level and damping in that order, and what is left out is 1: [2,
        // 0.5] is an octave above the note at half the level, with normal damping.
        const toml::node_view partial(entry);
        instrument.partials.push_back({partial[0].value_or(1.0), partial[1].value_or(1.0), partial[2].value_or(1.0)});
    }
    return instrument;
}

// The score's step is the default for the layer's own. A bar is a number of steps, so a layer with
// another step also has bars of another duration.
Layer ReadLayer(const toml::node& node, const toml::table& instruments, double step, double bar) {
    const Fields fields(node, {"play", "notes", "starts", "step", "gain", "pan", "glide"});
    const toml::node* instrument = instruments.get(fields.Text("play"));
    if (!instrument)
        Fail(node.source(), fmt::format("there is no instrument '{}'", fields.Text("play")));
    Layer layer{.instrument = ReadInstrument(*instrument),
                .step = fields.Number("step", step, 0.001, 10),
                .gain = fields.Number("gain", 1, 0, 10),
                .pan = fields.Number("pan", 0, -1, 1),
                .glide = fields.Number("glide", 0, -60, 60)};
    std::vector<Note> phrase;
    // ParseNotes knows nothing of files, so its message is thrown again with the layer's place in
    // front.
    try {
        phrase = ParseNotes(fields.Text("notes"), bar);
    } catch (const std::runtime_error& error) {
        Fail(node.source(), error.what());
    }
    if (fields.List("starts").empty())
        layer.notes = phrase;
    // Starts count bars from 0, and each one repeats the whole phrase: with 4 steps to the bar, a
    // start of 2 moves every note by 8 steps.
    for (const toml::node& start : fields.List("starts"))
        for (const Note& note : phrase)
            layer.notes.push_back({note.start + start.value_or(0U) * bar, note.length, note.frequency});
    return layer;
}

// The loop is given in bars and measured with the score's own step, whatever the layers set: 8
// bars of 4 steps at 0.1 seconds last 3.2 seconds. Without a loop the length is 0, which makes the
// score an effect.
Score ReadScore(std::string name, const toml::node& node, const toml::table& instruments) {
    const Fields fields(node, {"layers", "step", "bar", "loop", "loudness", "reverb"});
    const double step = fields.Number("step", 0.1, 0.001, 10);
    const double bar = fields.Number("bar", 1, 1, 64);
    Score score{.name = std::move(name),
                .loudness = fields.Number("loudness", -20, -60, 0),
                .reverb = fields.Number("reverb", 0, 0, 1),
                .loopSeconds = fields.Number("loop", 0, 0, 1000) * bar * step};
    for (const toml::node& layer : fields.List("layers"))
        score.layers.push_back(ReadLayer(layer, instruments, step, bar));
    return score;
}

} // namespace

void Plan(Planner& planner) {
    const std::string instrumentsText = planner.Read(InstrumentsFile);
    const toml::table instruments = Parse(instrumentsText, InstrumentsFile);
    for (const auto& file : planner.List("audio", ".toml")) {
        // The instruments lie in the same folder as the recipes but are no scores.
        if (file == InstrumentsFile)
            continue;
        const std::string text = planner.Read(file);
        const toml::table recipes = Parse(text, file);
        for (const auto& [name, recipe] : recipes) {
            // Reading the score here reports mistakes in a recipe while planning, before its job
            // runs.
            const Score score = ReadScore(std::string(name.str()), recipe, instruments);
            // The input joins both files, so an edit to an instrument or to a neighbouring recipe
            // changes it too. The job holds its own copy of the score and needs none of the tables
            // parsed here.
            planner.Add(
                {.name = score.name,
                 .group = "sound-" + file.stem().string(),
                 .input = instrumentsText + text,
                 .run = [score](Output& output, const SpriteLibrary&) { output.sounds.push_back(Synthesise(score)); }});
        }
    }
}

} // namespace Bake::Audio
