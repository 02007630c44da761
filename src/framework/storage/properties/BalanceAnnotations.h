#pragma once

#include <span>
#include <string_view>
#include <typeinfo>

/// Descriptions of property classes and their keys, for tools that check balance files. The game never reads them.
namespace KVB {

struct BalancePropertyClassAttribute {
    std::string_view key;
    bool isBaseKey = false;
};

struct BalancePropertyClassBaseKeyAttribute : BalancePropertyClassAttribute {
    constexpr BalancePropertyClassBaseKeyAttribute(std::string_view baseKey, const std::type_info& type)
        : BalancePropertyClassAttribute{baseKey, true}, propertyClassType(&type) {}

    const std::type_info* propertyClassType;
};

struct BalancePropertyClassExtensionAttribute {
    const std::type_info* extendedPropertyClassType;
};

struct BalancePropertyAttribute {
    std::string_view key;
    const std::type_info* parseType = nullptr;
    bool overridable = true;
    bool requiredKey = true;
    bool verifyValue = true;
    bool allowEmptyValue = false;
    bool deepVerify = true;
};

struct BalanceHiddenPropertyAttribute : BalancePropertyAttribute {};

struct BalanceDistributedPropertyAttribute : BalancePropertyAttribute {
    std::string_view distributedFileName;
    int distributedPropsPerFile = 0;
};

/// Lists that must be of one length.
struct BalanceEquallySizedPropertiesAttribute {
    std::span<const std::string_view> keys;
};

} // namespace KVB
