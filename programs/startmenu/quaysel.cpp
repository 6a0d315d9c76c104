// quaysel: the CD menu that offers the game, the slide show and the setup.
#include "programs/startmenu/startmenue.h"

int main() {
    MenueHaupt(QuayselMenue);
}
