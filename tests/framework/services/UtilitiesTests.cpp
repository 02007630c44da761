/*
 * Exercises the small helpers of the framework against exact results: record readers, an
 * observable list, a priority queue, child placement, random points, platform switches, a
 * deliberate crash and hashing. Most tests run on the shared engine fixture, whose log they read
 * back to prove what was or was not reported. The hashing test needs no engine and stands on its
 * own.
 */
#include "engine/render/SpriteRenderer.h"
#include "framework/debugging/CrashOnPurpose.h"
#include "framework/debugging/EngineAssert.h"
#include "framework/debugging/PlatformActive.h"
#include "framework/utilities/Collider2DExtensions.h"
#include "framework/utilities/EnumerableExtensions.h"
#include "framework/utilities/ExtensionMethods.h"
#include "framework/utilities/IDictionaryExtensions.h"
#include "framework/utilities/ObservableList.h"
#include "framework/utilities/PriorityQueue.h"
#include "framework/utilities/Sha256.h"
#include "support/EngineTest.h"

namespace {

using Engine::Object;
using testing::ElementsAre;
using Utilities = Support::EngineTest;

TEST_F(Utilities, RecordReadersConvertOrLogAnError) {
    using namespace TALMO::Core::IDictionaryExtensions;
    // 2.5 reads as 2 and 3.5 as 4, so halves go to the even neighbour. The last read leaves the
    // text "12" unconverted and gives its default of 9. All six reads together may log only one
    // line.
    const Save::Dictionary record{{"text", "12"}, {"down", 2.5}, {"up", 3.5}, {"bad", "abc"}};
    EXPECT_THAT(
        (std::array{GetInt(record, "text"), GetInt(record, "down"), GetInt(record, "up"), GetInt(record, "none", 7),
                    GetInt(record, "bad", 8), WEXA::ExtensionMethods::GetValue(record, "text", 9)}),
        ElementsAre(12, 2, 4, 7, 8, 9));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Log::Level::Error);
    log.Take();
}

TEST_F(Utilities, CollectionsReportAndOrder) {
    Engine::Models::ObservableList<int> list;
    std::string events;
    list.Updated += [&] { events += 'U'; };
    list.Changed += [&](int index) { events += std::to_string(index); };
    // Three items added together raise a single U. Set then puts 1 at index 2, giving {5, 6, 1},
    // and RemoveRange drops the 5. The last range asks for two items from index 1 of a list of
    // two, hence the error.
    list.AddRange({5, 6, 7});
    list.Set(2, 1);
    list.Remove(99);
    list.RemoveRange(0, 1);
    EXPECT_THROW(list.RemoveRange(1, 2), ArgumentError);
    EXPECT_EQ(events, "U2UU");

    // The list is {6, 1} by now, so 12 and 2 are queued and the comparison brings 2 out first.
    // Removing 12 by value leaves the queue empty.
    Engine::Models::PriorityQueue<int> queue([](int a, int b) { return a - b; });
    for (const int number : ListApplyAndFunction::Apply(list, [](int n) { return n * 2; }))
        queue.Enqueue(number);
    EXPECT_EQ(queue.Dequeue(), 2);
    queue.Remove(12);
    EXPECT_THROW(queue.Dequeue(), InvalidOperationError);
}

TEST_F(Utilities, PlacesChildrenAndPointsOnObjects) {
    using namespace WEXA::ExtensionMethods;
    Object& parent = Object::Create("Parent");
    parent.Add<Engine::SpriteRenderer>(Engine::Sprite({.size = {40, 60}}));
    Object& child = Object::Create("Child");
    AttachChildTransform(parent, child, Alignment::LeftCenter);
    // -20 is half the sprite's width of 40 and 30 is half its height of 60. The tiny z keeps the
    // child from sharing the parent's depth.
    EXPECT_EQ(child.Position(), (Vector3{-20, 30, -0.0001f}));

    const auto& triangle = child.Add<Engine::Collider>(std::vector<Vector2>{{0, 0}, {10, 0}, {0, 10}});
    // The points are random, so one draw would prove little: the triangle fills only half of its
    // 10 by 10 bounding box.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(triangle.Contains(KVB::Extensions::Collider2DExtensions::GetRandomPoint(triangle)));
    // The first letter takes two bytes in UTF-8, so raising the first byte alone would not do.
    // Empty text stays empty.
    EXPECT_EQ(ToFirstUpper("élan") + ToFirstUpper(""), "Élan");
}

TEST_F(Utilities, DebugComponents) {
    EXPECT_TRUE(Object::Create("A").Add<DisableOnPlatform>(PlatformActive::Platform::IOS).Owner().IsActive());
    EXPECT_FALSE(Object::Create("B").Add<DisableOnPlatform>(PlatformActive::Platform::Android).Owner().IsActive());
    EXPECT_FALSE(Object::Create("C").Add<EnableOnPlatform>(PlatformActive::Platform::IOS).Owner().IsActive());

    Object::Create("D").Add<CrashOnPurpose>();
    // The order of the log is the proof: "soft" comes first only if the crash has not happened by
    // the end of this wait.
    Wait(9);
    EngineAssert::Assert(false, "soft");
    Wait(2);
    EXPECT_THAT(log.Take(), ElementsAre("soft", testing::HasSubstr("Crashed on purpose.")));
}

TEST(Crypto, MatchesThePublishedVectors) {
    using namespace TALMO::Core::Crypto;
    // Bytes are taken as unsigned so that values above 0x7f print as two digits, and the padding
    // keeps a leading zero.
    const auto hex = [](const std::string& bytes) {
        std::string text;
        for (const unsigned char byte : bytes)
            text += fmt::format("{:02x}", byte);
        return text;
    };
    EXPECT_EQ(hex(Sha256::HashBytes({"a", "bc"}).HashToBytes()),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // At 56 bytes the message leaves no room for padding and length in one 64-byte block, so a
    // second block is hashed.
    EXPECT_EQ(hex(Sha256::HashBytes({"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"}).HashToBytes()),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(
        hex(HmacSha256(std::string(131, '\xAA')).ComputeHash("Test Using Larger Than Block-Size Key - Hash Key First")),
        "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

} // namespace
