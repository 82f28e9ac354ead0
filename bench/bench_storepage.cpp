// Opening the store page, from the choice in the store menu to its first paint, for a store whose
// business-partner list holds 100,000 entries and whose other lists hold 5,000, against a store whose
// lists are all empty. Goal: a ratio of at most 2.0.
#include "bench/StorePage.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bench::StorePageBench bench({{"Big store", "SBO_BIG", 100000, 5000}, {"Empty store", "SBO_EMPTY", 0, 0}});
    constexpr int runs = 15;
    std::vector<double> big, empty;
    for (int i = 0; i < runs; ++i) {
        big.push_back(bench.Open("Big store"));
        if (bench.CustomerBox() != std::pair(100000, true)) {
            std::fprintf(stderr, "the big store's page does not show its customers\n");
            return 1;
        }
        bench.Leave();
        empty.push_back(bench.Open("Empty store"));
        bench.Leave();
    }
    const double bigMs = Bench::median(big);
    const double emptyMs = Bench::median(empty);
    std::printf("open_big_ms %.2f\n", bigMs);
    std::printf("open_empty_ms %.2f\n", emptyMs);
    std::printf("ratio_big_empty %.3f\n", bigMs / emptyMs);
    return 0;
}
