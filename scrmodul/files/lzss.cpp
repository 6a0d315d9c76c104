// LZSS decoder helpers and the encoder: a binary search tree over the ring positions, one tree
// per first byte, finds the longest earlier match of each position.
#include "scrmodul/files/lzss.h"

#include <algorithm>
#include <cstring>
#include <memory>

void LzssReset(LzssZustand& zustand) {
    std::memset(zustand.Ring, ' ', LzssStart);
    std::memset(zustand.Ring + LzssStart, 0, LzssRing - LzssStart);
    zustand.R = LzssStart;
    zustand.Flaggen = 0;
    zustand.FlaggenRest = 0;
    zustand.OffenPosition = 0;
    zustand.OffenRest = 0;
}

void LzssSichern(const LzssZustand& decoder, LzssZustand& ablage) {
    ablage = decoder;
}
void LzssLaden(LzssZustand& decoder, const LzssZustand& ablage) {
    decoder = ablage;
}

size_t LzssEntpacker(LzssZustand& zustand, void* ziel, size_t /*groesse*/, size_t n, FILE* datei) {
    if (!datei) return 0;
    return zustand.Entpacke(static_cast<uint8_t*>(ziel), n, [datei] { return std::getc(datei); });
}

namespace {

/// The encoder's tree: for each ring position its parent and two children; the 256 roots sit
/// behind the ring positions. `Leer` marks "no node".
class LzssKodierer {
public:
    static constexpr int Leer = LzssRing;

    /// `fortschritt(gelesen)` hears of every input byte taken.
    template <class Senke, class Fortschritt>
    void Packe(const uint8_t* daten, size_t n, Senke&& senke, Fortschritt&& fortschritt) {
        Beginne();
        size_t gelesen = 0;
        int s = 0;
        int r = LzssStart;
        int laenge = 0;
        while (laenge < LzssMaxLaenge && gelesen < n) ring_[r + laenge++] = daten[gelesen++];
        if (laenge == 0) return;
        for (int i = 1; i <= LzssMaxLaenge; ++i) Einfuegen(r - i);
        Einfuegen(r);

        uint8_t gruppe[1 + 2 * 8];
        int gruppeLaenge = 1;
        uint8_t maske = 1;
        gruppe[0] = 0;
        do {
            if (trefferLaenge_ > laenge) trefferLaenge_ = laenge;
            if (trefferLaenge_ <= LzssSchwelle) {
                trefferLaenge_ = 1;
                gruppe[0] |= maske;
                gruppe[gruppeLaenge++] = ring_[r];
            } else {
                gruppe[gruppeLaenge++] = static_cast<uint8_t>(trefferPosition_);
                gruppe[gruppeLaenge++] =
                    static_cast<uint8_t>(((trefferPosition_ >> 4) & 0xF0) | (trefferLaenge_ - (LzssSchwelle + 1)));
            }
            maske = static_cast<uint8_t>(maske << 1);
            if (maske == 0) {
                for (int i = 0; i < gruppeLaenge; ++i) senke(gruppe[i]);
                gruppe[0] = 0;
                gruppeLaenge = 1;
                maske = 1;
            }
            const int verbraucht = trefferLaenge_;
            int i = 0;
            for (; i < verbraucht && gelesen < n; ++i) {
                Entfernen(s);
                const uint8_t c = daten[gelesen++];
                fortschritt(gelesen);
                ring_[s] = c;
                // The mirror behind the ring lets comparisons run past its end without a modulo.
                if (s < LzssMaxLaenge - 1) ring_[s + LzssRing] = c;
                s = (s + 1) & (LzssRing - 1);
                r = (r + 1) & (LzssRing - 1);
                Einfuegen(r);
            }
            for (; i < verbraucht; ++i) {
                Entfernen(s);
                s = (s + 1) & (LzssRing - 1);
                r = (r + 1) & (LzssRing - 1);
                if (--laenge) Einfuegen(r);
            }
        } while (laenge > 0);
        if (gruppeLaenge > 1)
            for (int i = 0; i < gruppeLaenge; ++i) senke(gruppe[i]);
    }

private:
    void Beginne() {
        std::memset(ring_, ' ', sizeof ring_);
        for (int i = LzssRing + 1; i <= LzssRing + 256; ++i) rechts_[i] = Leer;
        for (int i = 0; i < LzssRing; ++i) eltern_[i] = Leer;
        trefferLaenge_ = 0;
        trefferPosition_ = 0;
    }

    /// Puts position r into the tree of its first byte and leaves the longest match found.
    void Einfuegen(int r) {
        int vergleich = 1;
        const uint8_t* schluessel = &ring_[r];
        int p = LzssRing + 1 + schluessel[0];
        rechts_[r] = links_[r] = Leer;
        trefferLaenge_ = 0;
        for (;;) {
            if (vergleich >= 0) {
                if (rechts_[p] != Leer) {
                    p = rechts_[p];
                } else {
                    rechts_[p] = r;
                    eltern_[r] = p;
                    return;
                }
            } else {
                if (links_[p] != Leer) {
                    p = links_[p];
                } else {
                    links_[p] = r;
                    eltern_[r] = p;
                    return;
                }
            }
            int i = 1;
            for (; i < LzssMaxLaenge; ++i) {
                vergleich = schluessel[i] - ring_[p + i];
                if (vergleich != 0) break;
            }
            if (i > trefferLaenge_) {
                trefferPosition_ = p;
                trefferLaenge_ = i;
                if (i >= LzssMaxLaenge) break;
            }
        }
        // A full-length match: r takes over p's place, p leaves the tree.
        eltern_[r] = eltern_[p];
        links_[r] = links_[p];
        rechts_[r] = rechts_[p];
        eltern_[links_[p]] = r;
        eltern_[rechts_[p]] = r;
        if (rechts_[eltern_[p]] == p)
            rechts_[eltern_[p]] = r;
        else
            links_[eltern_[p]] = r;
        eltern_[p] = Leer;
    }

    void Entfernen(int p) {
        if (eltern_[p] == Leer) return;
        int q;
        if (rechts_[p] == Leer) {
            q = links_[p];
        } else if (links_[p] == Leer) {
            q = rechts_[p];
        } else {
            q = links_[p];
            if (rechts_[q] != Leer) {
                do q = rechts_[q];
                while (rechts_[q] != Leer);
                rechts_[eltern_[q]] = links_[q];
                eltern_[links_[q]] = eltern_[q];
                links_[q] = links_[p];
                eltern_[links_[p]] = q;
            }
            rechts_[q] = rechts_[p];
            eltern_[rechts_[p]] = q;
        }
        eltern_[q] = eltern_[p];
        if (rechts_[eltern_[p]] == p)
            rechts_[eltern_[p]] = q;
        else
            links_[eltern_[p]] = q;
        eltern_[p] = Leer;
    }

    uint8_t ring_[LzssRing + LzssMaxLaenge - 1];
    // Index Leer (4096) is a scratch node that absorbs writes to "no node"; the roots follow it.
    int links_[LzssRing + 1];
    int rechts_[LzssRing + 257];
    int eltern_[LzssRing + 1];
    int trefferPosition_ = 0;
    int trefferLaenge_ = 0;
};

template <class Senke, class Fortschritt>
void PackeMit(const uint8_t* daten, size_t n, Senke&& senke, Fortschritt&& fortschritt) {
    auto kodierer = std::make_unique<LzssKodierer>();
    kodierer->Packe(daten, n, senke, fortschritt);
}

template <class Senke>
void PackeMit(const uint8_t* daten, size_t n, Senke&& senke) {
    PackeMit(daten, n, senke, [](size_t) {});
}

}  // namespace

long LzssPacker(const void* quelle, size_t groesse, size_t anzahl, FILE* datei) {
    if (!quelle || !datei || groesse == 0) return 0;
    long geschrieben = 0;
    PackeMit(static_cast<const uint8_t*>(quelle), groesse * anzahl, [&](uint8_t byte) {
        if (std::fputc(byte, datei) != EOF) ++geschrieben;
    });
    return geschrieben;
}

std::vector<uint8_t> LzssPacke(std::span<const uint8_t> daten) {
    std::vector<uint8_t> aus;
    aus.reserve(daten.size() / 2 + 16);
    PackeMit(daten.data(), daten.size(), [&](uint8_t byte) { aus.push_back(byte); });
    return aus;
}

std::vector<uint8_t> LzssEntpacke(std::span<const uint8_t> gepackt, size_t groesse) {
    auto zustand = std::make_unique<LzssZustand>();
    LzssReset(*zustand);
    std::vector<uint8_t> aus(groesse);
    size_t i = 0;
    const size_t n =
        zustand->Entpacke(aus.data(), groesse, [&]() -> int { return i < gepackt.size() ? gepackt[i++] : -1; });
    aus.resize(n);
    return aus;
}

long LzssPackeSpeicher(const void* quelle, long n, void* ziel, long kapazitaet) {
    if (!quelle || !ziel || n <= 0 || kapazitaet <= 0) return 0;
    auto* aus = static_cast<uint8_t*>(ziel);
    long gespeichert = 0;
    long erzeugt = 0;
    PackeMit(
        static_cast<const uint8_t*>(quelle), static_cast<size_t>(n),
        [&](uint8_t byte) {
            ++erzeugt;
            if (gespeichert < kapazitaet) aus[gespeichert++] = byte;
        },
        [](size_t gelesen) {
            if (gelesen % 1024 == 0) std::printf("%12ld\r", static_cast<long>(gelesen));
        });
    std::printf("Rein:%d bytes  Raus:%ld bytes   Raus/Rein:%.3f\n", static_cast<int>(n), erzeugt,
                static_cast<double>(erzeugt) / static_cast<double>(n));
    return gespeichert;
}

long LzssEntpackeSpeicher(const void* quelle, long n, void* ziel, long kapazitaet) {
    if (!quelle || !ziel || n <= 0 || kapazitaet <= 0) return 0;
    auto zustand = std::make_unique<LzssZustand>();
    LzssReset(*zustand);
    const auto* ein = static_cast<const uint8_t*>(quelle);
    long i = 0;
    return static_cast<long>(zustand->Entpacke(static_cast<uint8_t*>(ziel), static_cast<size_t>(kapazitaet),
                                               [&]() -> int { return i < n ? ein[i++] : -1; }));
}
