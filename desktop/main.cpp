// The desktop app's entry point.
#include "desktop/front_end.h"

int main() { return desktop::run_app(); }
