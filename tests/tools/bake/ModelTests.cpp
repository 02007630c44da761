/*
 * Checks the model language from script to picture. Short scripts are parsed and built into meshes
 * against a small kit of parts, and the tests then compare the corners, the error messages or the
 * kit's fingerprint. The flag test loads the kits of the real content instead, and the renderer
 * tests turn a mesh into a picture and probe single pixels by their place in the model.
 */
#include "bake/core/Job.h"
#include "bake/models/Interpreter.h"
#include "bake/models/Raster.h"
#include "bake/models/Renderer.h"

#include <gmock/gmock.h>

#include <set>

namespace Bake::Models {
namespace {

// Line numbers in this text matter: an expected message names test.kit:3, the box inside post. A
// post carries its children on top of itself, at height h, and endless calls itself to reach the
// nesting limit.
constexpr std::string_view KitText = R"(let red=#ff0000 Tall=1 unused=2
part post h=Tall paint=red
  box 2 2 h paint
  group @0,0,h
    children
part bay_p
  post BayH
part endless
  endless
)";

Kit MakeKit(std::string_view text = KitText) {
    Kit kit;
    kit.Add(ParseScript(text, "test.kit"));
    return kit;
}

Mesh Build(std::string_view model, Variant variant = {}) {
    return BuildMesh(ParseScript(model, "model", 10), MakeKit(), {1, 1}, variant, 0);
}

// Keeps the order of the triangles, so that parts of two meshes can be compared corner by corner.
std::vector<Vector3> Corners(std::span<const Triangle> triangles) {
    std::vector<Vector3> corners;
    for (const Triangle& triangle : triangles)
        for (const Vertex& corner : triangle.corners)
            corners.push_back(corner.position);
    return corners;
}

TEST(ModelLanguage, PutsPiecesWhereTheirWordsSay) {
    // Sizes are centred on the ground point and rise from z = 0. The box of 2 x 4 x 1 under ^90 *2
    // becomes 8 x 4 x 2. In row=3,10,0,5 the index i runs from 0 to 2, so the last copy starts at
    // z = 10, is 3 high and ends at 13. The nested 'post h' takes the caller's h, giving 3 + 5 =
    // 8, not the 3 of the post around it. The bays fill three storeys of 3, from the bottom up: an
    // empty one, then '..p' twice.
    const struct {
        std::string_view model;
        Vector3 low, high;
    } cases[] = {
        {"box red 2 4 1+2*3 @10,0  # a comment", {9, -2, 0}, {11, 2, 7}},
        {"box 2 4 1 ^90 *2", {-4, -2, 0}, {4, 2, 2}},
        {"group ^90\n  box 2 @0,5", {4, -1, 0}, {6, 1, 2}},
        {"box 2 2 i+1 row=3,10,0,5", {-11, -1, 0}, {11, 1, 13}},
        {"box 2 @5,3 mirror=x", {-6, 2, 0}, {6, 4, 2}},
        {"box 2 @5,0 ring=4", {-6, -6, 0}, {6, 6, 2}},
        {"post 3\n  post 4", {-1, -1, 0}, {1, 1, 7}},
        {"let h=5\npost 3\n  post h", {-1, -1, 0}, {1, 1, 8}},
        {"post Tall=6; post @2,0", {-1, -1, 0}, {3, 1, 6}},
        {"if LotW>10\n  box 9\nbox 2", {-1, -1, 0}, {1, 1, 2}},
        {"bays \".../..p*2\" 30 9", {9, -1, 3}, {11, 1, 9}},
        // A wall that stops short of its block's top under a frieze: the storey that the block gained has its row.
        {"let Rise=3 H=9\nbays \"p\" 4 5", {-1, -1, 0}, {1, 1, 9}},
        {"group row=3,4\n  once\n    box 2", {-5, -1, 0}, {-3, 1, 2}},
    };
    for (const auto& [model, low, high] : cases) {
        Bounds bounds;
        for (const Triangle& triangle : Build(model).triangles)
            for (const Vertex& corner : triangle.corners)
                bounds.Include(corner.position);
        // Both corners' errors are added, which also catches a piece that is too small.
        EXPECT_LT(Distance(bounds.low, low) + Distance(bounds.high, high), 0.01f) << model;
    }
}

TEST(ModelLanguage, ALaterLookAddsItsLinesAndLeavesTheOthersAsTheyWere) {
    // Each box lies somewhere by chance, and the one in the middle only from the second look on.
    constexpr std::string_view model = "box 1 @~3,0\nlook 2\n  box 1 @~3,5 row=2,2\nbay_p BayH=~3 @0,9";
    const std::vector<Triangle> first = Build(model).triangles, later = Build(model, {.look = 2}).triangles;
    EXPECT_EQ(Build(model, {.look = 1}).triangles.size(), first.size());
    ASSERT_EQ(later.size(), first.size() * 2);
    // The first look has two boxes, so half its triangles are one box. The second look's row puts
    // two more between them, and the chance drawn for those must not shift what the last box
    // draws.
    const std::size_t box = first.size() / 2;
    EXPECT_EQ(Corners(std::span(later).first(box)), Corners(std::span(first).first(box)));
    EXPECT_EQ(Corners(std::span(later).last(box)), Corners(std::span(first).last(box)));
}

TEST(ModelLanguage, NamesTheLineAndReasonOfAMistake) {
    // In 'post h=red' the material ends up where the box expects its height, and fills the box's
    // only place for a material; the paint that follows finds none left. The message names the
    // caller's line and then the kit's.
    for (const auto& [model, error] : std::initializer_list<std::pair<std::string_view, std::string>>{
             {"box\n\nboks", "model:12: there is no part 'boks'"},
             {"box 1 bleu", "model:10: there is no variable or material 'bleu'"},
             {"post 1 2", "model:10: no parameter takes '2'"},
             {"box 1+", "model:10: cannot read '1+'"},
             {"post h=red", "model:10: in 'post': test.kit:3: no parameter takes 'paint'"},
             {"bay_p\n  box", "model:10: 'bay_p' has no place for the lines below it"},
             {"box\n    box\n  box", "model:12: the indentation matches no line above"},
             {"rod 0,0", "model:10: 'rod' needs 2 points or more"},
             {"endless", "parts nest too deeply"}})
        EXPECT_THAT([&] { Build(model); }, testing::ThrowsMessage<ModelError>(testing::HasSubstr(error)));
}

TEST(ModelKit, AFingerprintFollowsWhatTheModelUsesAndNothingElse) {
    // Two empty strings replace nothing and give the kit as it is. A text that the kit lacks makes
    // replace() throw, so an outdated case cannot pass unnoticed.
    const auto fingerprint = [](std::string_view from, std::string_view to) {
        std::string text(KitText);
        text.replace(text.find(from), from.size(), to);
        return MakeKit(text).Fingerprint(ParseScript("bays \"p\" 4", "model"));
    };
    const std::string original = fingerprint("", "");
    EXPECT_EQ(fingerprint("unused=2", "unused=3"), original);
    // The model names only the bays; the change is found through bay_p and the post it uses.
    EXPECT_NE(fingerprint("box 2 2", "box 2 3"), original);
    EXPECT_NE(fingerprint("#ff0000", "#fe0000"), original);
}

TEST(ModelKit, FliesOneFlagABuildingFromTheFirstRoofThatMay) {
    const Planner content(CONTENT_SOURCE);
    Kit kit;
    for (const std::filesystem::path& file : content.List("art/models", ".kit"))
        kit.Add(ParseScript(content.Read(file), file.string()));
    // Two blocks 4 high, left and right: only a flag reaches 7.
    const auto flying = [&](std::string_view model, int look) {
        // A set holds each side once and in order, so flags on both sides would read \"LR\".
        std::set<char> sides;
        for (const Vector3& corner :
             Corners(BuildMesh(ParseScript(model, "model"), kit, {3, 3}, {.look = look}, 0).triangles))
            if (corner.z > 7)
                sides.insert(corner.x < 0 ? 'L' : 'R');
        return std::string(sides.begin(), sides.end());
    };
    const struct {
        std::string_view model;
        std::string atSecondLook;
    } cases[] = {
        {"block 6 6 4 @-10,0\n  flat\nblock 6 6 4 @10,0\n  flat", "L"},
        {"block 6 6 4 @-10,0\n  flat Crest=0\nblock 6 6 4 @10,0\n  flat", "R"},
        {"block 6 6 4 @-10,0\n  flat Crest=0\nblock 6 6 4 @10,0\n  flat Crest=0", ""},
        {"block 6 6 4 @-10,0 row=2,20\n  flat", "L"},
    };
    for (const auto& [model, atSecondLook] : cases) {
        EXPECT_EQ(flying(model, 1), "") << model;
        EXPECT_EQ(flying(model, 2), atSecondLook) << model;
    }
}

TEST(ModelRenderer, DrawsACellAsTheGridDoesLitFromTheLeft) {
    const Picture picture = Render(Build("box 10 10 4 #c0c0c0:flat bevel=0"), {.shadow = 8});
    // Takes a place in art pixels relative to the model's origin; the picture has two pixels to
    // each.
    const auto at = [&](float x, float y) {
        return picture.image.At(Math::FloorToInt((picture.origin.x + x) * 2),
                                Math::FloorToInt((picture.origin.y + y) * 2));
    };
    // The cell's base is 100 wide and reaches 25 down from its middle. Each corner is probed just
    // inside and just outside, at 48.5 and 51.5 for the sides.
    for (const Vector2 corner : {Vector2(-50, -1), Vector2(50, -1), Vector2(0, 25)}) {
        EXPECT_EQ(at(corner.x * 0.97f, corner.y * 0.95f).a, 255);
        EXPECT_LT(at(corner.x * 1.03f, corner.y * 1.05f).a, 128) << "only shadow lies outside";
    }
    // The box is a neutral grey, so the warm left wall and the cool right one get their tints from
    // the light.
    const Pixel left = at(-25, 0), right = at(25, 0);
    EXPECT_GT(left.g, right.g + 25);
    EXPECT_GT(left.r, left.b);
    EXPECT_GT(right.b, right.r);
    EXPECT_GT(at(56, -2).a, at(-56, -2).a + 30) << "the shadow falls to the right";
}

TEST(ModelRenderer, LeavesTheNotchOfAConcaveOutlineOpen) {
    // The outline is a U. The slab is nearly flat and casts no shadow, so neither a wall nor a
    // shadow can cover the notch.
    const Picture picture = Render(Build("slab .01 -5,-5 5,-5 5,5 3,5 3,-3 -3,-3 -3,5 -5,5"), {.shadow = 0});
    const auto alphaAt = [&](Vector3 point) {
        const Vector2 pixel = (picture.origin + ToArtPixels(point)) * 2;
        return picture.image.At(Math::FloorToInt(pixel.x), Math::FloorToInt(pixel.y)).a;
    };
    for (const Vector3 inside : {Vector3(4, 4), Vector3(-4, 4), Vector3(0, -4)})
        EXPECT_EQ(alphaAt(inside), 255);
    for (const Vector3 notch : {Vector3(0, 0), Vector3(2, -2), Vector3(-2, 4)})
        EXPECT_EQ(alphaAt(notch), 0);
}

} // namespace
} // namespace Bake::Models
