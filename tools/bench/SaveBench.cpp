#include "bench/Bench.h"

#include "base/save/SaveCodec.h"

namespace {

using namespace Save;

/// Shaped like a large city: 10,000 records of 15 values, each under a long key of its own.
DictionaryPtr MakeTree() {
    const DictionaryPtr root = NewDictionary();
    for (int i = 0; i < 10'000; ++i) {
        root->Add(fmt::format("GoneGreenlandsGrid_Tile({},{})", i / 100, i % 100),
                  NewDictionary({
                      {"name", fmt::format("Building{}", i % 150)},
                      {"state", 2},
                      {"level", i % 10},
                      {"mirrored", i % 2 == 0},
                      {"constructionTime", i * 1.5},
                      {"created", std::int64_t{i} << 32},
                      {"index", NewList({i / 100, i % 100})},
                      {"behaviour", NewDictionary({{"employees", i % 40},
                                                   {"profitTime", i * 0.25},
                                                   {"availableProfit", Decimal(i) / 10},
                                                   {"isConverted", false}})},
                  }));
    }
    return root;
}

void Measure(Support::HeadlessEngine&) {
    const Value tree = MakeTree();
    std::string bytes;
    Bench::Report("save.encode_150000_values", Bench::Timings(30, [&] { bytes = SerializeObject(tree); }).Median(),
                  "ms");

    // At start-up every page of the tree is new to the process, which can cost more than the decoding.
    std::vector<Value> kept;
    const auto decodeAndKeep = [&] { kept.push_back(DeserializeObject(bytes)); };
    Bench::Report("save.decode_150000_values_into_new_pages", Bench::Timings(11, decodeAndKeep).Median(), "ms");

    // Freeing all but the last tree leaves the allocator with pages to reuse.
    kept.erase(kept.begin(), kept.end() - 1);
    Bench::Report("save.decode_150000_values", Bench::Timings(9, decodeAndKeep).Median(), "ms");
    Bench::Report("save.size_150000_values", static_cast<double>(bytes.size()) / 1024, "KiB");
}

const Bench::Group group("save", Measure);

} // namespace
