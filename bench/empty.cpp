// The yardstick of the benchmark: what it costs to start and end a C++ program at all.

int main() {}
