// One object with 10,000 and with 100,000 keys that its record does not know: reading must stay linear.
#include "bench/Measure.h"

#include "DataModel/ComboModel.h"
#include "DataModel/Json.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
std::string objectWithUnknownKeys(int count) {
    std::string text = "{\"Code\":\"C1\"";
    for (int i = 0; i < count; ++i)
        text += ",\"extension_attribute_" + std::to_string(i) + "\":" + std::to_string(i);
    text += ",\"Name\":\"n\"}";
    return text;
}
} // namespace

int main() {
    const std::string small = objectWithUnknownKeys(10000);
    const std::string large = objectWithUnknownKeys(100000);
    std::size_t sink = 0;
    // The fastest of many runs: on a shared machine the median still wanders by half from run to run.
    const auto read = [&](const std::string& text) {
        sink += Json::FromJson<ComboModel>(text)->Name->size();
    };
    const auto fastestMs = [&](const std::string& text, int runs) {
        double best = 1e300;
        for (int i = 0; i < runs; ++i)
            best = std::min(best, Bench::medianMs(1, [&] { read(text); }));
        return best;
    };
    const double smallMs = fastestMs(small, 41);
    const double largeMs = fastestMs(large, 21);
    std::printf("10,000 unknown keys (%.2f MB): %.2f ms\n", static_cast<double>(small.size()) / 1e6, smallMs);
    std::printf("100,000 unknown keys (%.2f MB): %.2f ms (checksum %zu)\n",
                static_cast<double>(large.size()) / 1e6, largeMs, sink);
    std::printf("ratio_100k_10k %.2f\n", largeMs / smallMs);
    return 0;
}
