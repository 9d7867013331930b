/*
 * Defines the engine's exception types as a tree under one base, so a handler can catch a single
 * kind, a group such as the argument errors, or all of them. Handlers for derived kinds must come
 * before those for their bases.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Programming errors. Each kind carries a fixed English message; expected run-time failures are
// reported on the console and turned into results instead.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArgumentError : public Error {
public:
    using Error::Error;
};

class ArgumentNullError : public ArgumentError {
public:
    // The name goes into the message and is also kept, so a handler can read it without parsing
    // text.
    explicit ArgumentNullError(const std::string& parameter)
        : ArgumentError("The argument '" + parameter + "' must not be null."),
          parameter_(parameter) {}
    const std::string& parameter() const noexcept { return parameter_; }

private:
    std::string parameter_;
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    // With parameter "index" and the default message, what() reads "The value is out of range.
    // (argument 'index')".
    explicit ArgumentOutOfRangeError(const std::string& parameter,
                                     const std::string& message = "The value is out of range.")
        : ArgumentError(message + " (argument '" + parameter + "')"), parameter_(parameter) {}
    const std::string& parameter() const noexcept { return parameter_; }

private:
    std::string parameter_;
};

class NotSupportedError : public Error {
public:
    using Error::Error;
};

class InvalidOperationError : public Error {
public:
    using Error::Error;
};

class FormatError : public Error {
public:
    using Error::Error;
};

class IOError : public Error {
public:
    using Error::Error;
};

class DuplicateKeyError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

}  // namespace engine
