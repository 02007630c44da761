#pragma once

#include "base/save/SaveValue.h"

namespace KVB {

/// A list of products as the game ships it and as its server sends it: lines of "group.field = value", and a version.
struct PricePoints {
    static PricePoints Parse(std::string_view text);

    /// There is at least one product, and every one has an identifier and a price.
    bool IsValid() const;

    /// One for each run of lines of a group, for `StoreProduct::Update`.
    std::vector<Save::DictionaryPtr> records;
    int version = -1;
};

} // namespace KVB
