// The program's entry. The window, the director and the game start here as they are built.
#include "foundation/Log.h"

int main(int argc, char** argv) {
    logLine("Pellodrome: nothing to show yet");
    return 0;
}
