// The built-in CD drive: D:, door closed, no audio disc, so every audio request reports
// "drive not ready".
#include "platform/cdlaufwerk.h"

namespace pc {
namespace {

constexpr uint16_t Fertig = 0x0100;
constexpr uint16_t NichtBereit = 0x8000 | Fertig | 0x02;
constexpr uint32_t KeineScheibe = 1u << 11;

struct OhneScheibe : CdTreiber {
    int Laufwerke(int& erstes) override {
        erstes = 3;
        return 1;
    }
    bool Anfrage(int, std::span<uint8_t> kopf, std::span<uint8_t> puffer) override {
        if (kopf.size() < 5) return false;
        uint16_t status = NichtBereit;
        // IOCTL input, device status: closed, no disc in it.
        if (kopf[2] == 3 && !puffer.empty() && puffer[0] == 6 && puffer.size() >= 5) {
            for (int i = 0; i < 4; ++i)
                puffer[1 + static_cast<size_t>(i)] = static_cast<uint8_t>(KeineScheibe >> (8 * i));
            status = Fertig;
        }
        kopf[3] = static_cast<uint8_t>(status);
        kopf[4] = static_cast<uint8_t>(status >> 8);
        return true;
    }
    int LeseVtoc(int, int, std::span<uint8_t>) override {
        return 0x15;  // drive not ready
    }
};

OhneScheibe eingebaut;
CdTreiber* aktiv = &eingebaut;

}  // namespace

void SetzeCdTreiber(CdTreiber* treiber) {
    aktiv = treiber ? treiber : &eingebaut;
}

CdTreiber& HoleCdTreiber() {
    return *aktiv;
}

}  // namespace pc
