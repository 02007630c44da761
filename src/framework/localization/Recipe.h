#pragma once

#include "framework/localization/LocalizedString.h"

namespace KVB::Translation {

/// Makes a value of any plain record that has a `Translate` and a `ToString`.
template <class Recipe>
LocalizedString FromRecipe(Recipe recipe) {
    struct Holder final : ILocalizedString {
        explicit Holder(Recipe held) : recipe(std::move(held)) {}
        std::string Translate() const override { return recipe.Translate(); }
        std::string ToString() const override { return recipe.ToString(); }

        Recipe recipe;
    };
    return LocalizedString(std::make_shared<Holder>(std::move(recipe)));
}

} // namespace KVB::Translation
