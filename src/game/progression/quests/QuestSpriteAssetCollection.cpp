/*
 * Fills the collection once, on construction, from a fixed list of icon names. A quest whose
 * "sprite" property is not listed here has no entry.
 */
#include "game/progression/quests/QuestSpriteAssetCollection.h"

#include "engine/resources/Resources.h"

namespace {

constexpr std::array Icons{"build",        "cash",      "clock",  "commercial",  "crane",   "daily_quest",
                           "daily_reward", "expansion", "gold",   "happiness",   "island",  "jobs",
                           "level",        "people",    "profit", "residential", "speedup", "star",
                           "trophy",       "upgrade",   "video",  "xp",          "cart",    "advisor"};

std::vector<std::pair<std::string, Engine::Sprite>> Entries() {
    std::vector<std::pair<std::string, Engine::Sprite>> entries;
    // Each name gives two entries: "crane" maps to "icons/crane" and "crane_small" to
    // "icons/crane_small", so the 24 names make 48 entries.
    for (const std::string name : Icons)
        for (const std::string& key : {name, name + "_small"})
            entries.emplace_back(key, Engine::Resources::GetSprite("icons/" + key));
    return entries;
}

} // namespace

QuestSpriteAssetCollection::QuestSpriteAssetCollection() : DictionaryAssetCollection(Entries()) {}
