#pragma once

#include <stdexcept>
#include <string>

namespace verdane {

// Base of every failure the system raises; what() is exactly the message the user sees.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// Bad or hostile input in a file or stream: the farm being read is closed.
class FileError : public Error {
public:
    using Error::Error;
};

// Reading ran past the end of a stream (or past the bounds of the body being read).
class StreamReadError : public FileError {
public:
    StreamReadError() : FileError("Stream read error") {}
};

// A text that cannot be converted to the value it should hold.
class ConvertError : public Error {
public:
    using Error::Error;
};

// An operation that a class does not provide was called on it.
class AbstractError : public Error {
public:
    AbstractError() : Error("Abstract Error") {}
};

// The user stopped a run.
class Cancelled : public Error {
public:
    Cancelled() : Error("Operation cancelled") {}
};

}  // namespace verdane
