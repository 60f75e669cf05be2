#include <cstdio>
int main() { std::puts("Vesko Vare"); return 0; }
