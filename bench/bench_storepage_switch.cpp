// Switching between the store pages of two stores whose business-partner lists hold 100,000 entries and
// whose other lists hold 5,000, ten times: the median switch against the first opening of a store page.
// Goal: a ratio of at most 1.2.
#include "bench/StorePage.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bench::StorePageBench bench(
        {{"First store", "SBO_FIRST", 100000, 5000}, {"Second store", "SBO_SECOND", 100000, 5000}});
    const double firstOpenMs = bench.Open("First store");
    if (bench.CustomerBox() != std::pair(100000, true)) {
        std::fprintf(stderr, "the store page does not show its customers: %d %d\n", bench.CustomerBox().first,
                     int(bench.CustomerBox().second));
        return 1;
    }
    std::vector<double> switches;
    for (int i = 0; i < 10; ++i)
        switches.push_back(bench.Open(i % 2 == 0 ? "Second store" : "First store"));
    const double switchMs = Bench::median(switches);
    std::printf("first_open_ms %.2f\n", firstOpenMs);
    std::printf("switch_median_ms %.2f\n", switchMs);
    std::printf("ratio_switch_open %.3f\n", switchMs / firstOpenMs);
    return 0;
}
