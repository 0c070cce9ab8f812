// The desktop front end's entry point (the window comes with the desktop layer).
int main() { return 0; }
