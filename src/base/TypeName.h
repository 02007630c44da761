#pragma once

#include <string>
#include <typeinfo>

/// A type's full name as written in the source, for messages. It depends on the compiler, so it is never stored.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}
