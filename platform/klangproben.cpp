// The kit's card probes. This host has no sound-card ports: no Windows, no codec, no ESS chip,
// and a port read gives FFh. Tests replace the probes through `sdProben`.
#include "platform/klang.h"

namespace {
int KeinWindows() {
    return 0;
}
int KeinCodec(uint16_t*, uint8_t*, uint8_t*) {
    return 0;
}
int KeineIrqs(uint16_t) {
    return 0;
}
uint16_t KeinEss(uint16_t) {
    return 0xFFFF;
}
uint8_t LeererPort(uint16_t) {
    return 0xFF;
}
void NirgendsHin(uint16_t, uint8_t) {}
constexpr SdProben Standard{KeinWindows, KeinCodec, KeineIrqs, KeinEss, LeererPort, NirgendsHin};
}  // namespace

SdProben sdProben = Standard;

void sdSetzeStandardProben() {
    sdProben = Standard;
}
int sdWindowsVersion() {
    return sdProben.windowsVersion();
}
int sdDetectWss(uint16_t* port, uint8_t* dma, uint8_t* irq) {
    return sdProben.detectWss(port, dma, irq);
}
int sdWssFreeIrqs(uint16_t port) {
    return sdProben.wssFreeIrqs(port);
}
uint16_t sdDetectEss(uint16_t port) {
    return sdProben.detectEss(port);
}
uint8_t sdPortIn(uint16_t port) {
    return sdProben.portIn(port);
}
void sdPortOut(uint16_t port, uint8_t wert) {
    sdProben.portOut(port, wert);
}
