/*
 * Adds the base key to the retained storage, then returns that storage.
 */
#include "game/festival/core/FestivalActivity.h"

namespace KVBFestivalSystem {

KVB::StorageDictionary FestivalActivity::Serialize() {
    _storage.Set(BaseKeyKey, PropertiesBaseKey());
    return _storage;
}

} // namespace KVBFestivalSystem
