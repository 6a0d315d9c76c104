// The sound-card dialog.
#include "scrmodul/sound/kartendialog.h"

uint8_t UnterWindows = 0;

int KartenDialog(const char*, int) {
    return 0;
}
