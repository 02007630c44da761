#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <typeindex>

/// Base of the things that a popup hands to its tab pages.
class ContentParam {
public:
    virtual ~ContentParam() = default;
};

/// The parameters of a tab page, one of each class at most.
class ContentParams {
public:
    ContentParams() = default;
    ContentParams(std::initializer_list<std::shared_ptr<const ContentParam>> params);

    /// A second one of the same class is refused with a warning.
    void AddParam(std::shared_ptr<const ContentParam> param);

    /// The one that is exactly a `T`, or null.
    template <std::derived_from<ContentParam> T>
    const T* GetParam() const {
        const auto found = _params.find(typeid(T));
        return found == _params.end() ? nullptr : static_cast<const T*>(found->second.get());
    }
    template <std::derived_from<ContentParam> T>
    bool HasParam() const {
        return GetParam<T>() != nullptr;
    }

private:
    std::map<std::type_index, std::shared_ptr<const ContentParam>> _params;
};
