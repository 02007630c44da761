/*
 * Stores parameters under their runtime class, which GetParam later looks up.
 */
#include "game/interface/popups/ContentParams.h"

#include "base/Log.h"
#include "base/TypeName.h"

ContentParams::ContentParams(std::initializer_list<std::shared_ptr<const ContentParam>> params) {
    for (const auto& param : params)
        AddParam(param);
}

void ContentParams::AddParam(std::shared_ptr<const ContentParam> param) {
    // Taken before `param` is moved from, as the warning still needs it. `param` must not be null.
    const std::type_info& type = typeid(*param);
    if (!_params.try_emplace(type, std::move(param)).second)
        Log::Warning("Did not add ContentParam because one of Type {} has already been added", TypeName(type));
}
