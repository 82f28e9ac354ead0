#include <cstdio>

int main() {
    std::puts("Tradeloom: the window is not built yet; run the tests with scripts/test.sh.");
    return 0;
}
