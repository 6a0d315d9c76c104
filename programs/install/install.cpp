// install: copies the game onto drive C and configures it.
#include "programs/install/installation.h"

int main() {
    return InstallHaupt();
}
