#pragma once

#include "base/Delegate.h"

/// Lets fields of different types be kept in one list and compared.
namespace TALMOEngine::FieldInfoExtensions {

using FieldHandle = ::Detail::CallKey;

template <class Owner, class Field>
FieldHandle GetFieldHandle(Field Owner::*field) {
    return ::Detail::KeyOf({}, field);
}

} // namespace TALMOEngine::FieldInfoExtensions
