#pragma once

#include <stdexcept>

/// Base of the exceptions that our own code throws. They mark mistakes in code or content, and malformed input.
class Error : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Something that had to be there is missing or has been destroyed.
class NullReferenceError : public Error {
public:
    using Error::Error;
};

/// The call is not allowed in the object's present state.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

class ArgumentError : public Error {
public:
    using Error::Error;
};
