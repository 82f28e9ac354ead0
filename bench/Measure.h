#pragma once

// Timing and allocation counting for the benchmarks. Including this header in exactly one file of a
// benchmark replaces the global operator new/delete with counting ones.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

namespace Bench {

inline std::atomic<long long> liveBytes{0};
inline std::atomic<long long> peakBytes{0};

// Bytes allocated beyond what was live when the scope began, at the highest point.
class PeakScope {
public:
    PeakScope() : start_(liveBytes.load()) { peakBytes.store(start_); }
    [[nodiscard]] long long extra() const { return peakBytes.load() - start_; }

private:
    long long start_;
};

// Median wall time of `runs` calls, in milliseconds.
inline double medianMs(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        work();
        const auto t1 = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace Bench

#ifdef BENCH_COUNT_ALLOCATIONS
namespace {
struct Header {
    std::size_t size;
    std::size_t pad;
};
} // namespace

void* operator new(std::size_t size) {
    auto* h = static_cast<Header*>(std::malloc(size + sizeof(Header)));
    if (!h)
        throw std::bad_alloc();
    h->size = size;
    const long long now =
        Bench::liveBytes.fetch_add(static_cast<long long>(size)) + static_cast<long long>(size);
    long long peak = Bench::peakBytes.load();
    while (now > peak && !Bench::peakBytes.compare_exchange_weak(peak, now)) {
    }
    return h + 1;
}
void operator delete(void* p) noexcept {
    if (!p)
        return;
    auto* h = static_cast<Header*>(p) - 1;
    Bench::liveBytes.fetch_sub(static_cast<long long>(h->size));
    std::free(h);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete[](void* p) noexcept {
    operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    operator delete(p);
}
#endif
