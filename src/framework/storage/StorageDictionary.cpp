/*
 * Copies a record's entries into another, doing nothing when both share one node.
 */
#include "framework/storage/StorageDictionary.h"

namespace KVB {

void StorageDictionary::CopyTo(StorageDictionary destination) const {
    if (Node() != destination.Node())
        for (const auto& [key, value] : *Node())
            destination.Node()->Set(key, value);
}

} // namespace KVB
