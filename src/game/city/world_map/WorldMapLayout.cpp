/*
 * Builds the objects of the world map: a camera that looks at empty space, a canvas with a group
 * that can be faded, and inside it the sea and a button for each island. The handles gathered on
 * the way go into WorldMapController::Parts, so the controller is added last. Frame, Zoom and Pan
 * are nested, which keeps fitting the map to the screen apart from the moves of CameraTransition.
 */
#include "game/city/world_map/WorldMapLayout.h"

#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "framework/localization/LocalizedText.h"
#include "game/city/islands/IslandExtensions.h"
#include "game/city/world_map/WorldMapController.h"
#include "game/city/world_map/WorldMapIslandButton.h"
#include "game/content/GameContent.h"
#include "game/interface/kit/Kit.h"
#include "game/interface/widgets/UIParticleRenderer.h"
#include "game/world/input/CameraTransition.h"

using namespace Engine;
using namespace Kit;

namespace {

constexpr Color DeepSea = Color::FromRgb(0x1668B4);
constexpr Color CurrentIslandName = Color::FromRgb(0xFFE066);
/// The islands, with room for the HUD's bars above and its buttons below them.
constexpr Vector2 FramedSize(1200, 800);
/// What the HUD's columns of buttons take at either side, whatever the width of the screen.
constexpr float HUDColumnWidth = 120;
/// Where no island reaches.
constexpr Vector2 OpenSea(0, 1'000'000);

/// Scales its children, which stand around its middle, to the size of the screen.
class MapFitter final : public Component {
    void OnLateUpdate() override {
        // The parent is measured each time, so the map follows a change of the screen's size.
        const Vector2 room = UI::RectOf(*Owner().Parent()).Size();
        // On a screen too narrow for the columns, the islands still take half of its width.
        const float width = std::max(room.x - 2 * HUDColumnWidth, room.x / 2);
        // The tighter direction decides. A room of 1920 by 1080 leaves a width of 1680, and the
        // smaller of 1680 / 1200 = 1.4 and 1080 / 800 = 1.35 is taken. In one of 400 by 800 the
        // columns would leave 160, so half the width, 200, counts and the scale is about 0.17.
        const float scale = std::min(width / FramedSize.x, room.y / FramedSize.y);
        if (scale != Owner().LocalScale().x)
            Owner().SetLocalScale({scale, scale});
    }
};

Object& AddPoint(Object& parent, std::string name) {
    Object& point = UI::AddRect(parent, std::move(name));
    UI::RectOf(point).Pin(Anchor::MiddleCenter, {});
    return point;
}

Node Sparkles(Handle<ParticleSystem>& system) {
    return Node("Sparkles").Fill().With([&system](Object& object) {
        // The system does not play by itself, because WorldMapIslandButton starts and stops it
        // with the selection.
        system = object.Add<ParticleSystem>(ParticleSettings{
            .sprite = Resources::GetSprite("fx/sparkle"),
            .colors = {Color::White, Color::FromRgb(0xFFF3B0)},
            .loops = true,
            .playsOnEnable = false,
            .rate = 9,
            .area = Rect::FromCenter({}, {230, 100}),
            .lifetime = {0.9f, 1.4f},
            .speed = {8, 22},
            .size = {20, 36},
            .spin = {-50, 50},
            .sizeOverLife = {{{0, 0, 0, 0}, {0.4f, 1, 0, 0}, {1, 0, 0, 0}}},
        });
        object.Add<KVB::UIParticleRenderer>(system);
    });
}

WorldMapIslandButton& AddIsland(Object& map, Island island) {
    // Only the colours are known yet. The handles are filled in while the picture is built, so
    // parts has to outlive AddTo and goes to the button only after it.
    WorldMapIslandButton::Parts parts{.activeColor = CurrentIslandName, .inactiveColor = Color::White};
    const Node picture =
        Picture(fmt::format("map/{}", NameOf(island)))
            .Holding(Sparkles(parts.selectionParticles),
                     Icon("icons/lock_big", 60).Named("Lock").As(&parts.lockImage).At(Anchor::MiddleCenter),
                     DarkPanel(Outlined({}, 22).As(&parts.nameLabel)).Padding(14, 5).At(Anchor::LowerCenter, {0, 8}));

    Object& object = Tappable(picture)
                         .Named(fmt::format("To{}", NameOf(island)))
                         .At(Anchor::MiddleCenter, Content::IslandOf(island).mapPosition)
                         .AddTo(map);
    auto& button = object.Add<WorldMapIslandButton>(island, parts);
    object.Require<UI::Button>().Clicked += Bind(&button, &WorldMapIslandButton::OnButtonClick);
    return button;
}

} // namespace

void AddWorldMap(Object& object) {
    WorldMapController::Parts parts;

    // Below an island's camera, so that the island shows through while the map fades.
    Object& camera = object.AddChild("MapCamera");
    camera.SetLocalPosition(OpenSea);
    parts.worldMapCamera = camera.Add<Camera>(360, DeepSea, -1);

    Object& canvas = object.AddChild("Canvas");
    canvas.Add<UI::Canvas>(Space::Screen, -1);
    Object& group = UI::AddRect(canvas, "Map");
    parts.group = group.Add<UI::CanvasGroup>();
    group.Add<UI::Image>(DeepSea);

    Object& frame = AddPoint(group, "Frame");
    frame.Add<MapFitter>();
    // MapFitter keeps resetting the frame's scale, so the zoom needs an object of its own beneath
    // it.
    Object& zoom = AddPoint(frame, "Zoom");
    Object& pan = AddPoint(zoom, "Pan");
    parts.cameraTransition = object.Add<CameraTransition>(pan, zoom);

    // The sea hangs on the same object as the islands, so that they move and scale together.
    Picture("map/sea").Named("Sea").At(Anchor::MiddleCenter).AddTo(pan);
    for (const Island island : IslandExtensions::GetIslands())
        parts.islandButtons.emplace_back(AddIsland(pan, island));
    object.Add<WorldMapController>(std::move(parts));
}
