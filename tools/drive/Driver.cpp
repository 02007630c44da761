/*
 * Turns the text commands of a script into input for a headless game and checks what it shows.
 * Execute looks the command up, runs it and then checks the log, so an error the game logs fails
 * the command during which it appeared. Commands that need the game reach it through Game, which
 * starts it on first use; settings must therefore come earlier. Places are resolved by PixelOf,
 * which turns coordinates, island cells and names into one pixel, and failures leave as
 * exceptions.
 */
#include "drive/Driver.h"

#include "app/Start.h"
#include "base/text/ParsingUtils.h"
#include "base/text/Text.h"
#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/controls/Control.h"
#include "game/world/Clickable.h"
#include "game/world/IsometricIsland.h"
#include "game/world/input/IslandInput.h"
#include "support/Sight.h"

namespace Drive {
namespace {

namespace Sight = Support::Sight;

constexpr std::string_view CellPrefix = "cell:";

// The length test keeps a lone quote from counting as both the opening and the closing one.
std::string_view Unquoted(std::string_view text) {
    return text.size() >= 2 && text.starts_with('"') && text.ends_with('"') ? text.substr(1, text.size() - 2) : text;
}

// Gives nothing unless both halves are numbers, which lets PixelOf go on to treat the text as a
// name.
std::optional<Vector2> ParsePixel(std::string_view text) {
    const auto [first, second] = Text::SplitAtFirst(text, ',');
    const std::optional<float> x = ParsingUtils::TryParseFloat(first);
    const std::optional<float> y = ParsingUtils::TryParseFloat(second);
    return x && y ? std::optional(Vector2(*x, *y)) : std::nullopt;
}

void Require(bool condition, std::string_view what, std::string_view problem) {
    if (!condition)
        throw Error(fmt::format("{} {}", what, problem));
}

// Expects the prefix to be there already. Adding half a cell aims at the middle: "cell:3,4"
// becomes grid point (3.5, 4.5). Flip then turns the camera's screen point into the pixel that
// input uses.
std::optional<Vector2> PixelOfCell(std::string_view what) {
    const std::optional<Vector2> cell = ParsePixel(what.substr(CellPrefix.size()));
    const auto* island = TALMOEngine::IsometricIsland::Current();
    Require(cell && island, what, "is no cell of a loaded island");
    const Vector3 middle = island->Grid().GetWorldPositionForGridPoint({cell->x + 0.5f, cell->y + 0.5f});
    return Engine::Screen::Flip().MapPoint(island->IslandCamera().WorldToScreen(middle.XY()));
}

/// The middle of a thing on the island that a tap reaches, found by its name or the end of its path, while it is on the
/// screen; `covered` tells whether a tap there would go elsewhere: to the interface lying over it, or to another thing
/// of the island that the island's input would pick first.
std::optional<Vector2> PixelOfIslandObject(std::string_view what, bool* covered = nullptr) {
    const auto* island = TALMOEngine::IsometricIsland::Current();
    if (!island || what.starts_with('"'))
        return std::nullopt;
    // The slash put before both sides makes whole path parts match: "House" finds "Town/House" but
    // not "Town/TreeHouse".
    const std::string end = '/' + std::string(what);
    for (const Engine::Collider* collider : Engine::Roster<Engine::Collider>::All()) {
        const Engine::Object& owner = collider->Owner();
        if (!owner.Get<TALMOEngine::Clickable>() || !('/' + owner.Path()).ends_with(end))
            continue;
        const Vector2 world = collider->Bounds().Center();
        const Vector2 middle = island->IslandCamera().WorldToScreen(world);
        const Vector2 pixel = Engine::Screen::Flip().MapPoint(middle);
        // A match outside the screen is passed over, since another of the same name may be in
        // view.
        if (!Engine::Screen::Bounds().Contains(pixel))
            continue;
        // Raycast takes the point before the flip, GetClosestObjectAt the one in the world. The
        // flag is written just when a match is found, so the caller must set it beforehand.
        if (covered)
            *covered = !Engine::UI::EventSystem::Raycast(middle).empty() ||
                       TALMOEngine::IslandInput::GetClosestObjectAt(world) != &owner;
        return pixel;
    }
    return std::nullopt;
}

} // namespace

void Driver::Execute(std::string_view command, std::string_view argument) {
    static const std::map<std::string_view, void (Driver::*)(std::string_view)> Commands{
        {"wait", &Driver::Wait},     {"away", &Driver::Away},       {"tap", &Driver::Tap},    {"drag", &Driver::Drag},
        {"wheel", &Driver::Wheel},   {"back", &Driver::Back},       {"type", &Driver::Type},  {"until", &Driver::Until},
        {"expect", &Driver::Expect}, {"absent", &Driver::Absent},   {"see", &Driver::See},    {"shot", &Driver::Shot},
        {"allow", &Driver::Allow},   {"setting", &Driver::Setting}, {"serve", &Driver::Serve}};
    Require(Commands.contains(command), command, "is not a command");
    (this->*Commands.at(command))(argument);
    CheckLog();
}

// The posted event is handled by the step, and the game is shut down after that. The last check
// catches errors logged while quitting; a run that never started the game has nothing to quit.
void Driver::Quit() {
    if (!_engine)
        return;
    _engine->Post(Platform::Events::QuitRequested{});
    _engine->Step();
    Engine::Application::Shutdown();
    CheckLog();
}

// The order here matters: the settings file is written before the engine exists, and the allowed
// messages reach the log before App::Start, so that errors during the start can be allowed too.
Support::HeadlessEngine& Driver::Game() {
    if (!_engine) {
        if (!_settings.empty())
            Platform::PosixFiles(_options.dataFolder).Write(_options.dataFolder / "settings.toml", _settings);
        _engine.emplace(_options);
        for (const std::string& text : _allowed)
            _engine->log.Allow(text);
        App::Start();
    }
    return *_engine;
}

void Driver::CheckLog() const {
    if (const auto errors = _engine ? _engine->log.Unexpected() : std::vector<std::string>(); !errors.empty())
        throw Error("the game logged\n  " + Text::Join(errors, "\n  "));
}

// Tries a cell or coordinates first, then the interface, and the island just when the interface
// shows no match. Coordinates are taken as they are, without asking whether something covers them.
Vector2 Driver::PixelOf(std::string_view what) {
    Game();
    if (const std::optional<Vector2> pixel = what.starts_with(CellPrefix) ? PixelOfCell(what) : ParsePixel(what)) {
        Require(Engine::Screen::Bounds().Contains(*pixel), what, "is off the screen");
        return *pixel;
    }
    const std::vector<Sight::Seen> found = Sight::Find(what);
    bool covered = false;
    if (const std::optional<Vector2> pixel = found.empty() ? PixelOfIslandObject(what, &covered) : std::nullopt) {
        Require(!covered, what, "is covered");
        return *pixel;
    }
    Require(!found.empty(), what, "is not on the screen");
    // Several elements may match the same text; the first that is not covered gets the tap.
    const auto free = std::ranges::find_if_not(found, Sight::IsCovered);
    Require(free != found.end(), what, "is covered");
    return free->area.Center();
}

// Something covered still counts as seen, unlike in PixelOf, which refuses it.
bool Driver::IsSeen(std::string_view what) {
    Game();
    return !Sight::Find(what).empty() || PixelOfIslandObject(what);
}

void Driver::Wait(std::string_view seconds) {
    Game().Wait(ParsingUtils::ParseDouble(seconds));
}

void Driver::Away(std::string_view seconds) {
    Game().Away(ParsingUtils::ParseDouble(seconds));
}

void Driver::Tap(std::string_view what) {
    Game().Tap(PixelOf(what));
}

void Driver::Drag(std::string_view fromAndTo) {
    // A quoted first place may hold spaces, so the search begins at its closing quote: in "Play
    // now" 10,20 the split falls at index 10, not at the space inside the name. A missing closing
    // quote finds no space and is refused.
    const std::size_t space = fromAndTo.find(' ', fromAndTo.starts_with('"') ? fromAndTo.find('"', 1) : 0);
    Require(space != std::string_view::npos, "drag", "takes two places");
    Game().Drag(PixelOf(fromAndTo.substr(0, space)), PixelOf(Text::Trim(fromAndTo.substr(space))));
}

void Driver::Wheel(std::string_view notchesAndPlace) {
    const auto [notches, place] = Text::SplitAtFirst(notchesAndPlace, ' ');
    // The island zooms towards the pointer.
    if (const std::string_view where = Text::Trim(place); !where.empty())
        Game().Post(Platform::Events::MouseMoved{PixelOf(where)});
    // Without a place the pointer stays where it was.
    Game().Wheel(ParsingUtils::ParseFloat(notches));
}

void Driver::Back(std::string_view) {
    Game().Press(Platform::Key::Back);
}

// Quotes let a script type spaces at either end, which would otherwise be trimmed from the
// argument.
void Driver::Type(std::string_view text) {
    Game().Type(std::string(Unquoted(text)));
}

void Driver::Until(std::string_view what) {
    const bool isSeen = Game().WaitUntil([&] { return IsSeen(what); });
    // Checked before the result, so that an error from the game is reported rather than the
    // missing thing it may have caused.
    CheckLog();
    Require(isSeen, what, "did not appear");
    // A thing on the island is within reach once it is in sight.
    if (Sight::Find(what).empty())
        return;
    // What a script waits for it usually taps next, so it should be within reach.
    const bool isReady = Sight::AwaitWithinReach(Game(), what).has_value();
    CheckLog();
    // It can vanish again during the second wait, so the message depends on whether it is still
    // seen.
    Require(isReady, what, IsSeen(what) ? "stayed covered" : "did not appear");
}

void Driver::Expect(std::string_view what) {
    Require(IsSeen(what), what, "is not on the screen");
}

void Driver::Absent(std::string_view what) {
    Require(!IsSeen(what), what, "is on the screen");
}

void Driver::See(std::string_view) {
    Game();
    // Elements with neither text nor a control are left out. Line breaks in the text become spaces
    // to keep one element to a line.
    for (const auto& [element, area, text] : Sight::All())
        if (!text.empty() || dynamic_cast<const Engine::UI::Control*>(element))
            fmt::print("{}\t\"{}\"\t{:.0f},{:.0f} {:.0f}x{:.0f}\n", element->Owner().Name(),
                       Text::Replace(text, "\n", " "), area.x, area.y, area.width, area.height);
}

void Driver::Shot(std::string_view file) {
    Game().SaveScreenshot(file);
}

// Before the start the text is just kept, and Game passes it on; afterwards it must also go to the
// running log.
void Driver::Allow(std::string_view text) {
    _allowed.emplace_back(Unquoted(text));
    if (_engine)
        _engine->log.Allow(_allowed.back());
}

void Driver::Setting(std::string_view line) {
    Require(!_engine, "setting", "must come before the game starts");
    _settings += Text::Replace(line, "{data}", _options.dataFolder.string()) + '\n';
    // Asking for the address starts the server, so this happens just for a setting that names it.
    if (Text::Contains(line, "{server}"))
        _settings = Text::Replace(_settings, "{server}", Server().Url(""));
}

void Driver::Serve(std::string_view pathAndBody) {
    const auto [path, body] = Text::SplitAtFirst(pathAndBody, ' ');
    // A command is a single line, so the body writes its line breaks as a backslash and an n.
    Server().On(std::string(path), Support::LoopbackServer::Reply::Ok(Text::Replace(Text::Trim(body), "\\n", "\n")));
}

} // namespace Drive
