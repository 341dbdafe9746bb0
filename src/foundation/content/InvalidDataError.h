// Content that is well-formed but unfit for use.
#pragma once

#include <stdexcept>

class InvalidDataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};
