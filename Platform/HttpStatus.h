#pragma once

#include <QString>

namespace Platform {

// The member name of an HTTP status in the platform's status enumeration ("Ok", "BadRequest", ...);
// a status without a name is written as its decimal number.
[[nodiscard]] QString HttpStatusName(int status);

[[nodiscard]] inline bool IsSuccessStatus(int status) {
    return status >= 200 && status <= 299;
}

} // namespace Platform
