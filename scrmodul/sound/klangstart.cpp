// This build has no sound kit yet.
#include "scrmodul/sound/klangstart.h"

namespace {
constexpr int KitNichtGestartet = -3;
}

void SetzeKitTimerteiler(int32_t) {}
int StarteSoundDrive(const char*, const char*, const char*) {
    return KitNichtGestartet;
}
int BeendeSoundDrive(const char*) {
    return 0;
}
void sdTimerTick() {}
int MusikIstFM() {
    return 0;
}
int InitSoundPfad(int, int, int, int) {
    return 0;
}
int BeendeSoundPfad() {
    return 0;
}
int InitMusik() {
    return -1;
}
int StoppeMusik() {
    return 0;
}
int BeendeMusik() {
    return 0;
}
