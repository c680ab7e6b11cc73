// Entry of Game: see demarrage.cpp.
int main() { return 0; }
