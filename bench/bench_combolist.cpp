// Reading a 100,000-entry business-partner list into records, against a bare DOM parse of the same text.
#define BENCH_COUNT_ALLOCATIONS
#include "bench/Measure.h"

#include "DataModel/ComboModel.h"
#include "DataModel/Json.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

namespace {
// The names mix multi-byte characters and quotes that JSON must escape, so that reading is not
// measured on plain ASCII alone. Entry 7 gets the code "C0000007" and the name "Distribuciones del
// Norte S.A. 100049".
std::string makeList(int count) {
    static const char* const names[] = {"Müller Handels GmbH & Co. KG", "Acme Trading Company Ltd.",
                                        "Distribuciones del Norte S.A.", "Nordic Outdoor Supply AB",
                                        "Żółty Kot Sp. z o.o. \"Hurt\""};
    List<ComboModel> list;
    for (int i = 0; i < count; ++i) {
        auto c = std::make_shared<ComboModel>();
        char code[16];
        std::snprintf(code, sizeof code, "C%07d", i);
        c->Code = code;
        c->Name = std::string(names[i % 5]) + " " + std::to_string(100000 + i * 7);
        list.push_back(std::move(c));
    }
    return Json::ListToJson(list);
}
} // namespace

int main() {
    const int entries = 100000;
    const std::string text = makeList(entries);
    const int runs = 15;

    // Every result adds its size here and the sum is printed, so the compiler cannot drop the
    // measured work.
    std::size_t sink = 0;
    const double domMs = Bench::medianMs(runs, [&] { sink += nlohmann::json::parse(text).size(); });
    const double typedMs =
        Bench::medianMs(runs, [&] { sink += Json::ListFromJson<List<ComboModel>>(text)->size(); });

    long long domPeak = 0, typedPeak = 0, typedKept = 0;
    {
        // Each scope restarts the one global peak, so the two measurements must not overlap. The
        // block also frees the tree before the next one begins.
        Bench::PeakScope scope;
        auto tree = nlohmann::json::parse(text);
        domPeak = scope.extra();
        sink += tree.size();
    }
    {
        Bench::PeakScope scope;
        const long long before = Bench::liveBytes.load();
        auto list = Json::ListFromJson<List<ComboModel>>(text);
        typedPeak = scope.extra();
        // Taken while the list is alive: this is what the records hold, and the rest of the peak
        // was needed just for reading.
        typedKept = Bench::liveBytes.load() - before;
        sink += list->size();
    }
    // Read once outside the timing, so that the runs below measure writing alone.
    List<ComboModel> written = *Json::ListFromJson<List<ComboModel>>(text);
    const double writeMs = Bench::medianMs(runs, [&] { sink += Json::ListToJson(written).size(); });
    const double domDumpMs = Bench::medianMs(runs, [&] {
        // The first call also parses, but one slow run out of 15 does not move the median much.
        static const auto tree = nlohmann::json::parse(text);
        sink += tree.dump().size();
    });

    std::printf("text: %d entries, %.2f MB\n", entries, static_cast<double>(text.size()) / 1e6);
    std::printf("DOM parse (nlohmann::json::parse): %.2f ms, peak extra memory %.2f MB\n", domMs,
                static_cast<double>(domPeak) / 1e6);
    std::printf("typed read (records):              %.2f ms, peak extra memory %.2f MB (%.2fx the text)\n",
                typedMs, static_cast<double>(typedPeak) / 1e6,
                static_cast<double>(typedPeak) / static_cast<double>(text.size()));
    std::printf(
        "  of which the records themselves keep %.2f MB (%.2fx the text); reading needs %.2f MB more\n",
        static_cast<double>(typedKept) / 1e6,
        static_cast<double>(typedKept) / static_cast<double>(text.size()),
        static_cast<double>(typedPeak - typedKept) / 1e6);
    std::printf("typed write: %.2f ms (DOM dump %.2f ms)\n", writeMs, domDumpMs);
    std::printf("(checksum %zu)\n", sink);
    // Below 1 the typed read is the faster one.
    std::printf("ratio typed/DOM: %.3f\n", typedMs / domMs);
    return 0;
}
