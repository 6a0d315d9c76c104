// Zufall and TageZwischen.
#include "game/state/zufall.h"

#include "game/state/neuesspiel.h"
#include "platform/maschine.h"

int32_t Zufall(uint32_t n) {
    // 64 bits: a draw times 300,000 does not fit in 32.
    return static_cast<int32_t>(static_cast<uint64_t>(pc::Zufallszahl()) * n / 32767u);
}

namespace {

int32_t Monatslaenge(int32_t monat) {
    return monat >= 0 && monat < 12 ? Monatstage[monat] : 0;
}

/// Days from an earlier (or equal) date to a later one.
int32_t TageVorwaerts(int32_t t1, int32_t m1, int32_t j1, int32_t t2, int32_t m2, int32_t j2) {
    if (j1 == j2 && m1 == m2) return t2 - t1;
    int32_t tage = Monatslaenge(m1) - t1;
    if (j1 == j2) {
        for (int32_t m = m1 + 1; m < m2; ++m) tage += Monatslaenge(m);
        return tage + t2;
    }
    tage += 365 * (j2 - j1 - 1);
    for (int32_t m = m1 + 1; m < 12; ++m) tage += Monatslaenge(m);
    for (int32_t m = 0; m < m2; ++m) tage += Monatslaenge(m);
    return tage + t2;
}

}  // namespace

int32_t TageZwischen(int32_t tag1, int32_t monat1, int32_t jahr1, int32_t tag2, int32_t monat2, int32_t jahr2) {
    const bool spaeter = jahr1 < jahr2 || (jahr1 == jahr2 && (monat1 < monat2 || (monat1 == monat2 && tag1 <= tag2)));
    if (spaeter) return TageVorwaerts(tag1, monat1, jahr1, tag2, monat2, jahr2);
    return -TageVorwaerts(tag2, monat2, jahr2, tag1, monat1, jahr1);
}
