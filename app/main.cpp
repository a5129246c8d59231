#include <cstdio>

int main() {
    std::puts("Zolbrena: the windows are not there yet.");
    return 0;
}
