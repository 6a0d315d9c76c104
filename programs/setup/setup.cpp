// setup: configures video and sound of the installed game in the current directory.
#include "programs/einrichtung/konfiguration.h"

int main() {
    return SetupHaupt();
}
