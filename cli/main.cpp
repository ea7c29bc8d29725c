#include <cstdio>

int main() {
    std::puts("tessaro-cli: coordinate conversion for Greek map projections (being built)");
    return 0;
}
