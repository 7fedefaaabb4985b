#pragma once
#include <stdexcept>
#include <string>

// The SDK's own failure type: a message and nothing more.
class VSdkException : public std::runtime_error {
public:
    explicit VSdkException(const std::string& message) : std::runtime_error(message) {}
};
