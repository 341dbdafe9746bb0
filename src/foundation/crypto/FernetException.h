// A key or token that cannot be used.
#pragma once

#include <exception>
#include <stdexcept>

class FernetException : public std::runtime_error {
public:
    explicit FernetException(const std::string& message, std::exception_ptr inner = nullptr)
        : runtime_error(message)
        , InnerException(std::move(inner))
    {
    }

    std::exception_ptr InnerException;
};
