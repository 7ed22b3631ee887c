// Builds the emulated PC from real parts and runs the program on it.

int main() { return 0; }
