// harbsel: the CD menu that offers the two installations.
#include "programs/startmenu/startmenue.h"

int main() {
    MenueHaupt(HarbselMenue);
}
