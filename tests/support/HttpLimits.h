#pragma once

#include "Platform/Http.h"

#include <chrono>

namespace TestSupport {

// Short limits for the exchanges of one test; the earlier ones come back when it ends.
class ShortHttpLimits {
public:
    explicit ShortHttpLimits(std::chrono::milliseconds idle = std::chrono::milliseconds(2000),
                             std::chrono::milliseconds total = std::chrono::milliseconds(8000),
                             qint64 maxBodyBytes = 1024)
        : before_(Platform::CurrentHttpLimits()) {
        Platform::HttpLimits limits;
        limits.Idle = idle;
        limits.Total = total;
        limits.MaxBodyBytes = maxBodyBytes;
        Platform::SetHttpLimits(limits);
    }
    ~ShortHttpLimits() { Platform::SetHttpLimits(before_); }
    ShortHttpLimits(const ShortHttpLimits&) = delete;
    ShortHttpLimits& operator=(const ShortHttpLimits&) = delete;

private:
    Platform::HttpLimits before_;
};

} // namespace TestSupport
