// slide: the slide show of the game's pictures, films and music, until a key.
#include "programs/slide/diashow.h"

int main() {
    return DiashowHaupt();
}
