/*
 * Runs the query helpers over small literal inputs and compares whole results, so order,
 * duplicates and fallbacks are pinned together. Searches fall back to a zero value where there is
 * nothing to return, while queries build new lists and the in-place group changes the list passed
 * in and often returns it for chaining. The dictionary checks are one template run on two map
 * types. The random tests replace the source of draws with one that gives a fixed value, which
 * makes a shuffle or weighted pick computable by hand. Only the seed test uses the real generator.
 */
#include "base/save/SaveValue.h"
#include "packages/query/Dictionaries.h"
#include "packages/query/Orderings.h"
#include "packages/query/RandomSelection.h"

#include <gmock/gmock.h>

#include <list>

namespace {

using namespace OrvaneLinq;
using Ints = std::vector<int>;
using Pair = std::pair<int, char>;
using Pairs = std::vector<Pair>;
using testing::ElementsAre;

TEST(Searches, AnEmptyListGivesDefaults) {
    const Ints empty;
    const auto always = [](int) { return true; };
    EXPECT_TRUE(All(empty, always) && None(empty, always));
    EXPECT_FALSE(Exists(empty, always) || Contains(empty, 0));
    // A missing element is reported as -1, so it cannot be mistaken for index 0.
    EXPECT_EQ(IndexOf(empty, 0), -1);
    // Each of these calls has no element to return and must give int's zero value instead of
    // throwing or reading past the end.
    EXPECT_THAT((Ints{First(empty), Last(empty), Find(empty, always), Max(empty), Min(empty), Sum(empty),
                      MaxElement(empty, always), GetElementClamped(empty, 3), PickRandom(empty)}),
                testing::Each(0));
}

TEST(Searches, TiesGoToTheEarlierElement) {
    const Pairs pairs{{5, 'a'}, {9, 'b'}, {9, 'c'}, {2, 'd'}, {2, 'e'}};
    // 'b' and 'c' share the maximum 9 and 'd' and 'e' the minimum 2; a later equal element must
    // not replace the one already found.
    EXPECT_EQ(MaxElement(pairs, &Pair::first).second, 'b');
    EXPECT_EQ(MinElement(pairs, &Pair::first).second, 'd');
    EXPECT_EQ(Max(Ints{-3, -1, -2}), -1);
    EXPECT_EQ(Last(pairs, [](const Pair& pair) { return pair.first == 9; }).second, 'c');
    // An index below the range gives the first element and one above it the last.
    EXPECT_EQ(GetElementClamped(pairs, -3).second, 'a');
    EXPECT_EQ(GetElementClamped(pairs, 99).second, 'e');
}

TEST(Searches, SumsStayInTheirOwnType) {
    // 16777216 is 2^24, above which a float cannot hold odd integers, so each added 1 is rounded
    // away. A sum kept in double would give 16777218.
    EXPECT_EQ(Sum(std::array{16777216.0f, 1.0f, 1.0f}), 16777216.0f);
    // The int sum wraps around: the largest int plus 1 is the smallest.
    EXPECT_EQ(Sum(Ints{std::numeric_limits<int>::max(), 1}), std::numeric_limits<int>::min());
    // The projection's result type decides the type of the sum, not the element type: 0.5 + 1.0 =
    // 1.5, where an int sum would lose the halves.
    EXPECT_EQ(Sum(Ints{1, 2}, [](int n) { return n * 0.5_m; }), 1.5_m);
}

TEST(Queries, SetOperationsKeepOrderAndDuplicates) {
    // Only values found in the second list go; the remaining 1s both stay, as this is not a
    // distinct set.
    EXPECT_THAT(Except(Ints{1, 2, 2, 3, 1}, Ints{2, 4}), ElementsAre(1, 3, 1));
    // The array overload works in both directions: 1 and 3 are missing from the second input, and
    // both 4s are missing from the first, so they follow.
    EXPECT_THAT(ArrayExtensions::Except(std::array{1, 2, 2, 3}, Ints{2, 4, 4}), ElementsAre(1, 3, 4, 4));
    // The first list is taken whole, then those elements of the second that the first lacks;
    // repeated 2s are both kept.
    EXPECT_THAT(Union(Ints{1, 1}, Ints{2, 2, 1}), ElementsAre(1, 1, 2, 2));
    EXPECT_THAT(Intersect(Ints{1, 1, 2}, Ints{1}), ElementsAre(1, 1));
    EXPECT_THAT(Distinct(Ints{3, 1, 3, 2, 1}), ElementsAre(3, 1, 2));
    // The first input's element is always on the left.
    EXPECT_THAT(Except(Ints{1, 5}, Ints{3}, std::less()), ElementsAre(5));
    // With less as the match, 3 < 1 is false, so 1 is added, while 3 < 5 is true, so 5 counts as
    // already present.
    EXPECT_THAT(Union(Ints{3}, Ints{1, 5}, std::less()), ElementsAre(3, 1));
}

TEST(Queries, SlicesClamp) {
    const Ints list{1, 2, 3};
    // A negative count leaves that many off the end: -1 takes 3 - 1 = 2 elements, and -4 would go
    // below zero and takes none.
    for (const auto& [count, taken] : std::map<int, Ints>{{0, {}}, {2, {1, 2}}, {5, list}, {-1, {1, 2}}, {-4, {}}})
        EXPECT_EQ(Take(list, count), taken) << count;
    // Unlike Take, Skip treats a negative count as zero.
    for (const auto& [count, rest] : std::map<int, Ints>{{-1, list}, {1, {2, 3}}, {9, {}}})
        EXPECT_EQ(Skip(list, count), rest) << count;
    EXPECT_THAT(GetRange(list, 1, 2), ElementsAre(2, 3));
    // GetRange does not clamp: start 2 plus count 2 reaches 4 in a list of 3.
    EXPECT_THROW(GetRange(list, 2, 2), ArgumentError);
}

TEST(Queries, ProjectionsAndCasts) {
    const Ints list{5, 6, 7};
    EXPECT_THAT(Select(list, [](int n, int index) { return n * index; }), ElementsAre(0, 6, 14));
    EXPECT_THAT(SelectIfNotNull(list, [](int n) { return n % 2 ? std::optional(n) : std::nullopt; }),
                ElementsAre(5, 7));
    // Parentheses make n - 5 copies of n: none of 5, one 6 and two 7s. Braces would make a list of
    // two numbers.
    EXPECT_THAT(SelectMany(list, [](int n) { return Ints(n - 5, n); }), ElementsAre(6, 7, 7));
    // An int cannot be null, so FindNotNull keeps the 0.
    EXPECT_THAT(Reverse(Concat(FindNotNull(Ints{0}), list)), ElementsAre(7, 6, 5, 0));

    // The int and the 64-bit integer are different stored types. OfTypeAsArray passes over the 4
    // rather than narrowing it, and CastAsArray throws.
    const Save::List mixed{1, "two", nullptr, std::int64_t{4}};
    EXPECT_THAT(OfTypeAsArray<int>(mixed), ElementsAre(1));
    EXPECT_THROW(CastAsArray<int>(mixed), InvalidCastError);
    ArgumentError argument("");
    const std::vector<Error*> errors{&argument, nullptr};
    // A null pointer casts to any pointer type and stays, but it has no type to match, so OfType
    // drops it.
    EXPECT_THAT(Cast<ArgumentError*>(errors), ElementsAre(&argument, nullptr));
    EXPECT_THAT(OfType<ArgumentError*>(errors), ElementsAre(&argument));
}

TEST(InPlace, ChangesTheCallersList) {
    Ints list{1, 2, 3};
    Ints asked;
    // The list is both source and destination, so the append must stop after the original three
    // elements: 1, 2, 3, 1, 2, 3. The predicate notes each element it is asked about and rejects
    // the 2s; the notes show that filtering runs from the back.
    WhereNonAlloc(ConcatNonAlloc(list, list), [&](int n) { return Append(asked, n).back() != 2; });
    EXPECT_THAT(list, ElementsAre(1, 3, 1, 3));
    EXPECT_THAT(asked, ElementsAre(3, 2, 1, 3, 2, 1));
    // Indices outside the list give 0 and remove nothing; the next line still finds the 3 at index
    // 1.
    EXPECT_EQ(Pop(list, 4) + Pop(list, -1), 0);
    EXPECT_EQ(Pop(list, 1), 3);
    EXPECT_TRUE(AddIfNotNull(list, 0));
    EXPECT_THAT(list, ElementsAre(1, 1, 3, 0));

    std::list linked{1, 2, 2, 3};
    EXPECT_EQ(RemoveAll(linked, [](int n) { return n == 2; }), 2);
    EXPECT_EQ(PopLast(linked), 3);
    EXPECT_EQ(PopFirst(linked), 1);
    EXPECT_EQ(PopLast(linked), 0);
}

TEST(Orderings, ByKeysAndComparers) {
    const Pairs pairs{{1, 'b'}, {2, 'a'}, {1, 'a'}};
    // The flag after each key means ascending when true: first runs downwards, so 2 leads, and the
    // two 1s are then ordered 'a' before 'b'.
    EXPECT_EQ(OrderBy(pairs, &Pair::first, false, &Pair::second, true), (Pairs{{2, 'a'}, {1, 'a'}, {1, 'b'}}));
    EXPECT_THAT(OrderBy(Ints{1, 3, 2}, [](int a, int b) { return b - a; }), ElementsAre(3, 2, 1));
    // The keys are the squares 1, 9 and 4, so -3 comes first.
    EXPECT_THAT(OrderByDescending(Ints{1, -3, 2}, [](int n) { return n * n; }), ElementsAre(-3, 2, 1));
    EXPECT_THAT(OrderAscending(Ints{2, 1}), ElementsAre(1, 2));

    Pairs many;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        many.emplace_back(letter % 3, letter);
    // The comparer sees only the remainder, and letters were added alphabetically. A stable sort
    // therefore equals a full sort of the pairs; any swap of equal remainders would show.
    EXPECT_EQ(StableSort(many, [](const Pair& a, const Pair& b) { return a.first - b.first; }), OrderAscending(many));
}

// Runs the same steps on any map type. The steps build on each other: the "d" added by Get is
// expected in the later results.
template <class Map>
void CheckDictionaryQueries() {
    // The keys are written in alphabetical order, so insertion order and sorted order agree and
    // "b" is the first match in either map.
    Map map{{"a", 1}, {"b", 2}, {"c", 2}};
    const auto isEven = [](const std::string&, int value) { return value % 2 == 0; };
    EXPECT_EQ(Count(map, isEven), 2);
    EXPECT_EQ(FindKey(map, isEven), "b");
    EXPECT_EQ(FindValue(map, [](const auto& entry) { return entry.first == "z"; }), 0);
    EXPECT_THAT(FindAllKeys(map, isEven), ElementsAre("b", "c"));
    EXPECT_THAT(FindAllValues(Where(map, isEven), isEven), ElementsAre(2, 2));
    EXPECT_EQ(GetKey(map, 2), "b");
    EXPECT_FALSE(TryGetKey(map, 9));
    // The factory must not run when the key exists.
    EXPECT_EQ(Get(map, "a", []() -> int { throw Error("not wanted"); }), 1);
    // The factory's value is also stored, so the map now has four entries.
    EXPECT_EQ(Get(map, "d", [] { return 7; }), 7);
    // Swapping keys and values makes 2 a key twice, which is refused.
    EXPECT_THROW(Select(map, &Map::value_type::second, &Map::value_type::first), ArgumentError);

    Map other{{"c", 0}};
    EXPECT_THROW(AddRange(other, ToDictionary(map)), ArgumentError);
    // "a" and "b" went in before the duplicate "c" threw. What was added stays, and "d" was not
    // reached.
    EXPECT_EQ(other.size(), 3u);
    // 7 is odd, so "d" survives beside "a".
    EXPECT_THAT(Select(RemoveAll(map, isEven), [](const std::string& key, int) { return key; }), ElementsAre("a", "d"));
}

TEST(Dictionaries, QueriesWorkOnBothKindsOfMap) {
    CheckDictionaryQueries<OrderedMap<std::string, int>>();
    CheckDictionaryQueries<std::map<std::string, int>>();
}

TEST(Dictionaries, GroupsKeepTheOrderOfFirstOccurrence) {
    auto groups = GroupBy(Ints{3, 2, 5}, [](int n) { return n % 2; });
    // Key 0 already has a group, so 8 joins its list after 2 instead of starting a new one.
    Add(groups, 0, 8);
    EXPECT_EQ(groups, (OrderedMap<int, Ints>{{1, {3, 5}}, {0, {2, 8}}}));

    OrderedMap<int, const char*> names;
    EXPECT_EQ(AddIfValueNotNull(AddIfValueNotNull(names, 1, nullptr), 2, "two").size(), 1u);
}

// A source without chance: integer draws give the lower bound and float draws give the stored
// value, whatever range is asked for.
struct FixedDraws final : IRandomProvider {
    explicit FixedDraws(float draw) : draw(draw) {}
    int Range(int min, int) override { return min; }
    float Range(float, float) override { return draw; }
    float Range() override { return draw; }

    float draw;
};

TEST(RandomSelection, FollowsTheDraws) {
    const std::array weights{2, 2, 0};
    const auto weightOf = [&](int index) { return weights.at(static_cast<std::size_t>(index)); };
    // The weights give the first element draws from 0 up to 2 and the second from 2 up to 4, upper
    // ends excluded. A draw of 4, the whole sum, lies in no share and falls to the last element
    // despite its zero weight.
    for (const auto& [draw, picked] : std::map<float, int>{{1.999f, 0}, {2, 1}, {4, 2}}) {
        FixedDraws random(draw);
        EXPECT_EQ(PickWeightedRandom(Ints{0, 1, 2}, weightOf, random), picked);
    }

    FixedDraws random(0.5f);
    // Going from the last place down and swapping with place 0 gives 4 2 3 1, then 3 2 4 1, then 2
    // 3 4 1.
    EXPECT_THAT(Shuffle(Ints{1, 2, 3, 4}, random), ElementsAre(2, 3, 4, 1));
    // Only 2 has weight, so 0.5 picks it first. The rest weigh nothing in sum, so the last, 3, is
    // taken before 1.
    EXPECT_THAT(WeightedShuffle(
                    Ints{1, 2, 3}, [](int n) { return n == 2; }, random),
                ElementsAre(2, 3, 1));
    Ints empty;
    EXPECT_EQ(PopRandom(empty) + PopWeightedRandom(empty, weightOf), 0);
}

TEST(RandomSelection, ASeedDecidesEverything) {
    const auto shuffled = [](int seed) {
        SystemRandomProvider random(seed);
        return Shuffle(std::views::iota(0, 20), random);
    };
    EXPECT_EQ(shuffled(7), shuffled(7));
    EXPECT_NE(shuffled(7), shuffled(8));
    EXPECT_THROW(SystemRandomProvider(1).Range(2, 1), ArgumentError);

    // Popping from an empty list asks for a range of no width, which takes nothing from the sequence.
    SystemRandomProvider popped(3);
    // Two generators with one seed run in step, so an equal next draw shows that the pop used none
    // up.
    SystemRandomProvider untouched(3);
    Ints empty;
    PopRandom(empty, popped);
    EXPECT_EQ(popped.Range(0, 1000), untouched.Range(0, 1000));
}

} // namespace
