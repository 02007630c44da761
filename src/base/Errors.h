#pragma once

#include <stdexcept>
#include <string>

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

/// Text or bytes are not in the form that they should have.
class FormatError : public Error {
public:
    using Error::Error;
};

/// A number does not fit its type.
class OverflowError : public Error {
public:
    using Error::Error;
};

class DivideByZeroError : public Error {
public:
    using Error::Error;
};

/// A value is of another kind than the one asked for.
class InvalidCastError : public Error {
public:
    using Error::Error;
};

class KeyNotFoundError : public Error {
public:
    using Error::Error;
};

/// The operation has no meaning for this class or this value.
class NotImplementedError : public Error {
public:
    using Error::Error;
};

/// The message, followed by those of the errors nested in it.
std::string Describe(const std::exception& error);
