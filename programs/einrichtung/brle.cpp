// The BRLE picture decoder and the ".ani" header of the old 320 x 200 player.
#include "programs/einrichtung/brle.h"

#include <cstring>

#include <algorithm>
#include <climits>

namespace {
uint16_t Wort(std::span<const uint8_t> d, size_t o) {
    return static_cast<uint16_t>(d[o] | d[o + 1] << 8);
}
int32_t Lang(std::span<const uint8_t> d, size_t o) {
    return static_cast<int32_t>(static_cast<uint32_t>(d[o]) | static_cast<uint32_t>(d[o + 1]) << 8 |
                                static_cast<uint32_t>(d[o + 2]) << 16 | static_cast<uint32_t>(d[o + 3]) << 24);
}
}  // namespace

int32_t EntpackeBrle(std::span<const uint8_t> bild, std::span<uint8_t> ziel) {
    if (bild.size() < 40 || std::memcmp(bild.data(), "BRLEV0.9", 8) != 0) return -1;
    const int x = Wort(bild, 8), y = Wort(bild, 10), w = Wort(bild, 12), zeilen = Wort(bild, 14);
    const int pitch = Wort(bild, 16), zielHoehe = Wort(bild, 18);
    const int64_t gepackt = static_cast<uint32_t>(Lang(bild, 20));
    const int64_t ende = static_cast<int64_t>(pitch) * zielHoehe;
    if (ende > static_cast<int64_t>(ziel.size())) return -1;
    const size_t datenEnde = static_cast<size_t>(std::min<int64_t>(40 + gepackt, static_cast<int64_t>(bild.size())));
    size_t q = 40;
    int64_t pos = static_cast<int64_t>(y) * pitch + x;
    for (int zeile = 0; zeile < zeilen && q < datenEnde && pos < ende; ++zeile) {
        int gezaehlt = 0;
        while (gezaehlt < w && q < datenEnde && pos < ende) {
            const uint8_t n = bild[q++];
            if (n != 0) {
                for (int i = 0; i < n && q < datenEnde; ++i, ++pos, ++q)
                    if (pos >= 0 && pos < ende) ziel[static_cast<size_t>(pos)] = bild[q];
                gezaehlt += n;
            } else {
                if (q >= datenEnde) break;
                const uint8_t k = bild[q++];
                pos += k;
                gezaehlt += k;
            }
        }
        // A code past the width is not split: the surplus shifts the next line.
        pos += pitch - w;
    }
    return static_cast<int32_t>(ende);
}

bool LeseAniKopf(std::span<const uint8_t> daten, AniKopf& kopf) {
    if (daten.size() < 48) return false;
    kopf = AniKopf{};
    if (std::memcmp(daten.data(), "SAN\t", 4) == 0)
        kopf.Art = AniKopf::San;
    else if (std::memcmp(daten.data(), "ANI\t", 4) == 0)
        kopf.Art = AniKopf::Ani;
    if (kopf.Art != AniKopf::Roh) {
        kopf.Breite = Lang(daten, 4);
        kopf.Hoehe = Lang(daten, 8);
    }
    kopf.Abtastrate = Lang(daten, 16);
    kopf.BilderOderTonbytes = Lang(daten, 20);
    kopf.Bildbytes = Lang(daten, 24);
    kopf.Bilder = Lang(daten, 28);
    kopf.Paletten = Lang(daten, 32);
    kopf.Tabellen = Lang(daten, 36);
    kopf.Startbild = Lang(daten, 40);
    kopf.Tonart = Lang(daten, 44);
    return true;
}

int32_t TonbytesProBild(const AniKopf& kopf) {
    if (kopf.BilderOderTonbytes <= 0) return 0;
    int64_t n = kopf.BilderOderTonbytes < 256 ? kopf.Abtastrate / kopf.BilderOderTonbytes : kopf.BilderOderTonbytes;
    const uint32_t oben = static_cast<uint32_t>(kopf.Tonart) >> 24;
    if (oben & 0x80) n *= 2;
    if (oben & 0x40) n *= 2;
    return static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX));
}

int32_t PruefeBrleRing(const AniKopf& kopf, int32_t speicherBytes, int32_t& slots) {
    slots = 0;
    if (kopf.BilderOderTonbytes <= 0 || kopf.Bildbytes <= 0) return BrleDateifehler;
    const int32_t ton = TonbytesProBild(kopf);
    if (ton > 10240) return BrleSpeicherfehler;
    const int64_t block = (static_cast<int64_t>(speicherBytes) / 1024 + 1) * 1024;
    const int64_t n = (block - ton) / (static_cast<int64_t>(kopf.Bildbytes) + 769 + ton);
    if (n < 2) return BrleSpeicherfehler;
    slots = static_cast<int32_t>(n);
    return BrleOk;
}
