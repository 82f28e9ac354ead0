#pragma once

#include <stdexcept>

namespace Platform {

// Thrown by operations that are declared but not supported. The message is the platform's, not ours.
class NotImplementedError : public std::logic_error {
public:
    NotImplementedError() : std::logic_error("The method or operation is not implemented.") {}
};

} // namespace Platform
