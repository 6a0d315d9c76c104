// The BRLE picture decoder and the ".ani" header of the old 320 x 200 player.
#include "programs/einrichtung/brle.h"

#include <cstring>

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/maschine.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/files/lzss.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/tastatur.h"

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

// ---- the player

namespace {
BrleBildHook BildHook = nullptr;
volatile bool TickFlagge = false;
void Tick() {
    TickFlagge = true;
}

/// A file in memory read by chunks, each an LZSS stream of its own (or one stream throughout).
struct AniLeser {
    std::vector<uint8_t> Daten;
    size_t Pos = 0;
    LzssZustand Lzss{};
    bool EinStrom = false;

    bool Lade(const std::string& pfad) {
        std::ifstream f(pfad, std::ios::binary);
        if (!f) return false;
        Daten.assign(std::istreambuf_iterator<char>(f), {});
        Pos = 0;
        LzssReset(Lzss);
        return true;
    }
    // Exactly n bytes into ziel (nullptr drops them); false when the data end first.
    bool Packt(uint8_t* ziel, size_t n, bool neu = true) {
        if (neu && !EinStrom) LzssReset(Lzss);
        return Lzss.Entpacke(ziel, n, [this]() { return Pos < Daten.size() ? int(Daten[Pos++]) : -1; }) == n;
    }
    bool Roh(uint8_t* ziel, size_t n) {
        if (n > Daten.size() - std::min(Pos, Daten.size())) return false;
        std::memcpy(ziel, Daten.data() + Pos, n);
        Pos += n;
        return true;
    }
};

void Fehler(BrleParameter& p, int32_t code, const char* text) {
    p.Fehler = code;
    p.Fehlertext = text;
}
}  // namespace

void SetzeBrleModus(BrleParameter& p) {
    if (p.Modus == 0) {
        SetzeVideoModus(0x13);
    } else if (p.Modus == 4) {
        InitVesa(0x101);
        SetzeVesaModus(0x101);
    }
    p.Fehler = 0;
}

BrleBildHook SetzeBildHook(BrleBildHook hook) {
    return std::exchange(BildHook, hook);
}

void WarteRetraceAnfang() {
    while (pc::ImRetrace()) {
    }
    while (!pc::ImRetrace()) {
    }
}

void WarteRetraceEnde() {
    while (!pc::ImRetrace()) {
    }
    while (pc::ImRetrace()) {
    }
}

void LadeBrlePalette(const uint8_t* rgb, int erster, int anzahl) {
    for (int i = 0; i < anzahl; ++i) SetzeDac(rgb + 3 * i, erster + i, 1);
}

void LadeBrlePaletteAmStueck(const uint8_t* rgb, int erster, int anzahl) {
    SetzeDac(rgb, erster, anzahl);
}

void KopiereMitFarbOffset(std::span<const uint8_t> von, std::span<uint8_t> nach, uint8_t farbOffset) {
    const size_t n = std::min(von.size(), nach.size());
    for (size_t i = 0; i < n; ++i) nach[i] = static_cast<uint8_t>(von[i] + farbOffset);
}

namespace {
BankRoutine BrleBank = BankSetzenDpmi;
}

BankRoutine SetzeBrleBankRoutine(BankRoutine routine) {
    const BankRoutine vorher = BrleBank;
    if (routine) BrleBank = routine;
    return vorher;
}

void ZeigeBrleBild(std::span<const uint8_t> bild, int w, int h, std::span<uint8_t> schirm, int pitch, int x, int y,
                   int anzeige, int zielW, int zielH, int muster, uint8_t farbOffset) {
    if (w <= 0 || h <= 0 || pitch <= 0 || static_cast<size_t>(w) * h > bild.size()) return;
    const int64_t zeilen = static_cast<int64_t>(schirm.size()) / pitch;
    // The VESA types write through the 64 KB window: a new bank is switched in where it starts.
    int64_t bank = -1;
    auto setze = [&](int64_t sx, int64_t sy, uint8_t farbe) {
        if (sx < 0 || sx >= pitch || sy < 0 || sy >= zeilen) return;
        const int64_t stelle = sy * pitch + sx;
        if (anzeige >= 2 && stelle >> 16 != bank) {
            bank = stelle >> 16;
            BrleBank(static_cast<int>(bank));
        }
        schirm[static_cast<size_t>(stelle)] = static_cast<uint8_t>(farbe + farbOffset);
    };
    if (anzeige == 3) {
        if (zielW <= 0 || zielH <= 0) return;
        const uint32_t dx = static_cast<uint32_t>((int64_t(w) << 16) / zielW),
                       dy = static_cast<uint32_t>((int64_t(h) << 16) / zielH);
        for (int j = 0; j < zielH; ++j)
            for (int i = 0; i < zielW; ++i) {
                const size_t qx = std::min<size_t>((uint64_t(i) * dx) >> 16, w - 1),
                             qy = std::min<size_t>((uint64_t(j) * dy) >> 16, h - 1);
                setze(x + i, y + j, bild[qy * w + qx]);
            }
    } else if (anzeige == 4) {
        const int x4 = x & ~3;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const uint8_t c = bild[static_cast<size_t>(j) * w + i];
                const int64_t sx = x4 + 2 * i, sy = y + 2 * j;
                const bool lo = muster == 0 || muster == 2, ro = true, lu = muster == 0 || muster == 4,
                           ru = muster == 0 || muster == 3;
                if (lo) setze(sx, sy, c);
                if (ro) setze(sx + 1, sy, c);
                if (lu) setze(sx, sy + 1, c);
                if (ru) setze(sx + 1, sy + 1, c);
            }
    } else {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) setze(x + i, y + j, bild[static_cast<size_t>(j) * w + i]);
    }
}

void SpieleBrleAni(BrleParameter& p) {
    // 1: defaults
    const int32_t arbeitBytes = p.SpeicherMarke == BrleSpeicherMarke ? p.SpeicherKB * 1024 : 306176;
    const bool bereich = p.BereichMarke == BrleBereichMarke;
    p.AktuellesBild = bereich && p.ErstesBild > 0 ? p.ErstesBild : 0;
    p.Abbruch = 0;
    TickFlagge = false;
    uint8_t farbOffset = 0;
    bool palOffen = true, erstePalette = true;
    uint8_t offenePalette[768];
    for (int i = 0; i < 768; ++i) offenePalette[i] = static_cast<uint8_t>(i / 3 / 4);
    Fehler(p, BrleOk, "Alles i.O. !");
    if (p.Dateien.empty()) return Fehler(p, BrleDateifehler, "Oeffnung der Ani fehlgeschlagen !");
    const bool mitTon = p.Ton == 1 && p.Tongeraet != 0;

    // 2: the sound buffers; the older sound library is empty here, so getting them fails
    if (p.Dateien[0] == "initiali.ani") {
        if (mitTon) return Fehler(p, BrleDateifehler, "Oeffnung der Ani fehlgeschlagen !");
        return;
    }
    if (p.Dateien[0] == "exitiali.ani") return;

    // 3: the directory
    if (p.Verzeichnis.empty()) {
        std::ifstream cfg("anim.cfg");
        std::string zeile;
        if (cfg && std::getline(cfg, zeile)) {
            zeile.resize(std::min<size_t>(zeile.size(), 99));
            while (!zeile.empty() && static_cast<unsigned char>(zeile.back()) <= ' ') zeile.pop_back();
            if (!zeile.empty() && zeile.back() != '/' && zeile.back() != '\\') zeile += '/';
            p.Verzeichnis = zeile;
        }
    }
    AniLeser leser;
    size_t naechste = 0;
    if (!leser.Lade(p.Verzeichnis + p.Dateien[naechste++]))
        return Fehler(p, BrleDateifehler, "Oeffnung der Ani fehlgeschlagen !");

    // 4: header
    AniKopf kopf;
    auto leseKopf = [&](bool erste) {
        if (LeseAniKopf(leser.Daten, kopf) && (kopf.Art == AniKopf::Ani || (erste && kopf.Art == AniKopf::San))) {
            leser.Pos = 48;
            leser.EinStrom = false;
            return true;
        }
        // headerless: one stream, 32 bytes of fields 16 to 44 first
        uint8_t k[48] = {};
        leser.EinStrom = true;
        LzssReset(leser.Lzss);
        if (!leser.Packt(k + 16, 32, false)) return false;
        LeseAniKopf(k, kopf);
        kopf.Breite = 320;
        kopf.Hoehe = 200;
        return true;
    };
    if (!leseKopf(true)) return Fehler(p, BrleDateifehler, "Oeffnung der Ani fehlgeschlagen !");
    const bool san = kopf.Art == AniKopf::San;
    if (kopf.Breite <= 0 || kopf.Hoehe <= 0 || kopf.Breite > 4096 || kopf.Hoehe > 4096)
        return Fehler(p, BrleDateifehler, "Oeffnung der Ani fehlgeschlagen !");
    if (p.Modus == -10) {
        p.Breite = kopf.Breite;
        p.Hoehe = kopf.Hoehe;
        return;
    }
    const int bw = kopf.Breite, bh = kopf.Hoehe;
    const size_t pixel = static_cast<size_t>(bw) * bh;
    if (!san) kopf.Bildbytes = static_cast<int32_t>(pixel);
    if (san) kopf.Bildbytes = static_cast<int32_t>(pixel);
    std::vector<uint8_t> grund(pixel, 0);
    if (san) {
        if (p.Startbild && p.Startbild->size() >= 768 + pixel) {
            std::copy_n(p.Startbild->begin() + 768, pixel, grund.begin());
            std::memcpy(offenePalette, p.Startbild->data(), 768);
        } else if (kopf.Startbild) {
            if (!leser.Packt(offenePalette, 768) || !leser.Packt(grund.data(), pixel, false))
                return Fehler(p, BrleDateifehler, "Oeffnung der Ani fehlgeschlagen !");
        }
    }
    if (p.Breite <= 0) p.Breite = bw;
    if (p.Hoehe <= 0) p.Hoehe = bh;
    p.Breite = std::min(p.Breite, bw);
    p.Hoehe = std::min(p.Hoehe, bh);
    if (p.ZielBreite <= 0) p.ZielBreite = p.Breite;
    if (p.ZielHoehe <= 0) p.ZielHoehe = p.Hoehe;
    if (p.X < 0)
        p.X = (p.SchirmBreite - (p.Anzeige == 3 ? p.ZielBreite : p.Anzeige == 4 ? 2 * p.Breite : p.Breite)) / 2;
    if (p.Y < 0) p.Y = (p.SchirmHoehe - (p.Anzeige == 3 ? p.ZielHoehe : p.Anzeige == 4 ? 2 * p.Hoehe : p.Hoehe)) / 2;
    int32_t slots = 0;
    if (const int32_t r = PruefeBrleRing(kopf, arbeitBytes, slots); r != BrleOk)
        return Fehler(p, r,
                      r == BrleDateifehler            ? "Oeffnung der Ani fehlgeschlagen !"
                      : TonbytesProBild(kopf) > 10240 ? "PufLenB>SOUNDPUF"
                                                      : "SpeicherHolen");
    const size_t ton = static_cast<size_t>(TonbytesProBild(kopf));
    int32_t letztes = kopf.Bilder - 1;
    int32_t bild = 0;
    if (bereich) {
        if (p.ErstesBild > 0) bild = p.ErstesBild;
        if (p.LetztesBild >= 0) letztes = std::min(letztes, p.LetztesBild);
    }
    const size_t n = static_cast<size_t>(slots);
    p.Arbeitsspeicher.assign((static_cast<size_t>(arbeitBytes) / 1024 + 1) * 1024, 128);
    uint8_t* bilder = p.Arbeitsspeicher.data();
    uint8_t* paletten = bilder + n * pixel;
    uint8_t* typen = paletten + n * 768;
    uint8_t* toene = typen + n;
    uint8_t* ausgabeTon = toene + n * ton;
    // Offset tables: one picture offset per frame, then per frame and track one sound offset.
    std::vector<uint32_t> bildTabelle, tonTabelle;
    const int spuren = std::max(1, static_cast<int>(kopf.Tonart & 0xFF));
    auto leseTabellen = [&]() {
        bildTabelle.clear();
        tonTabelle.clear();
        if (kopf.Tabellen <= 0 || kopf.Bilder <= 0) return;
        const uint64_t anzahl = static_cast<uint64_t>(kopf.Bilder) * (1 + spuren);
        if (static_cast<uint64_t>(kopf.Tabellen) + anzahl * 4 > leser.Daten.size()) return;
        for (uint64_t i = 0; i < anzahl; ++i) {
            const size_t o = static_cast<size_t>(kopf.Tabellen + i * 4);
            const uint32_t wert = static_cast<uint32_t>(Lang(leser.Daten, o));
            (i < static_cast<uint64_t>(kopf.Bilder) ? bildTabelle : tonTabelle).push_back(wert);
        }
    };
    leseTabellen();
    std::vector<uint8_t> gepackt;
    std::vector<uint8_t> entpackt(pixel);

    // Reads frame `bild` of the current file into slot s; false at the end of the data.
    auto leseBild = [&](size_t s, int32_t i) {
        uint8_t* ziel = bilder + s * pixel;
        if (!tonTabelle.empty() && !leser.EinStrom) {
            const size_t e = static_cast<size_t>(i) * spuren + (p.Spur < spuren ? p.Spur : 0);
            if (e < tonTabelle.size()) leser.Pos = tonTabelle[e];
        }
        if (!leser.Packt(toene + s * ton, ton)) return false;
        if (!bildTabelle.empty() && !leser.EinStrom && static_cast<size_t>(i) < bildTabelle.size())
            leser.Pos = bildTabelle[i];
        if (san) {
            uint8_t brleKopf[40];
            if (!leser.Roh(brleKopf, 40)) return false;
            const uint32_t laenge = static_cast<uint32_t>(Lang(brleKopf, 20));
            if (laenge > leser.Daten.size() * 9 + 64) return false;  // more than any packed stream holds
            gepackt.assign(brleKopf, brleKopf + 40);
            gepackt.resize(40 + static_cast<size_t>(laenge));
            if (!leser.Packt(gepackt.data() + 40, laenge)) return false;
            std::copy(grund.begin(), grund.end(), ziel);
            if (EntpackeBrle(gepackt, std::span<uint8_t>(ziel, pixel)) < 0) return false;
        } else if (!leser.Packt(ziel, pixel)) {
            return false;
        }
        if (!leser.Packt(typen + s, 1)) return false;
        if (typen[s] == 1 && !leser.Packt(paletten + s * 768, 768, false)) return false;
        return true;
    };

    std::span<uint8_t> schirm = p.Schirmspeicher;
    int pitch = p.SchirmPitch;
    if (schirm.empty() && Schirm.Zeichenpuffer) {
        schirm =
            std::span<uint8_t>(Schirm.Zeichenpuffer, static_cast<size_t>(Schirm.BytesProZeile) * Schirm.SchirmHoehe);
        pitch = Schirm.BytesProZeile;
    }
    size_t schreib = 0, lese = 0, belegt = 0;
    bool uhrLaeuft = false, dateienAus = false;
    int uhr = -1;
    auto stoppe = [&]() {
        if (uhr >= 0) ScrmTimerLoesche(uhr);
        uhr = -1;
    };
    auto zeige = [&]() {
        if (belegt == 0) return;
        std::memcpy(ausgabeTon, toene + lese * ton, ton);
        if (typen[lese] == 1 && !san) {
            std::memcpy(offenePalette, paletten + lese * 768, 768);
            palOffen = true;
        }
        if (palOffen) {
            if (erstePalette) {
                LadeBrlePalette(offenePalette, 0, 256);
                erstePalette = false;
            } else {
                farbOffset ^= 128;
                LadeBrlePalette(offenePalette, farbOffset, 128);
            }
            palOffen = false;
        }
        ZeigeBrleBild(std::span<const uint8_t>(bilder + lese * pixel, pixel), bw, bh, schirm, pitch, p.X, p.Y,
                      p.Anzeige, p.ZielBreite, p.ZielHoehe, p.Muster, farbOffset);
        if (BildHook) BildHook(p);
        ++p.AktuellesBild;
        lese = (lese + 1) % n;
        --belegt;
    };
    // frames before the range are read and dropped
    for (int32_t i = 0; i < bild && (leser.EinStrom || bildTabelle.empty()); ++i)
        if (!leseBild(0, i)) break;
    // 5: from the start of a retrace, fill the ring and show a frame at every tick
    WarteRetraceAnfang();
    for (;;) {
        while (!dateienAus && belegt + 1 < n) {
            if (bild > letztes || !leseBild(schreib, bild)) {
                // 6: the next file of the list continues the ring
                if (naechste >= p.Dateien.size()) {
                    dateienAus = true;
                    break;
                }
                if (!leser.Lade(p.Verzeichnis + p.Dateien[naechste++]) || !leseKopf(false)) {
                    stoppe();
                    return Fehler(p, BrleDateifehler, "Oeffnung der Ani fehlgeschlagen !");
                }
                if (TonbytesProBild(kopf) != static_cast<int32_t>(ton)) {
                    stoppe();
                    return Fehler(p, BrleDateifehler, "Oeffnung der Ani fehlgeschlagen !");
                }
                leseTabellen();
                bild = 0;
                letztes = kopf.Bilder - 1;
                continue;
            }
            schreib = (schreib + 1) % n;
            ++belegt;
            ++bild;
        }
        if (!uhrLaeuft) {
            // with sound the clock would be the sound output, which the empty library never starts
            if (mitTon) return Fehler(p, BrleDateifehler, "Oeffnung der Ani fehlgeschlagen !");
            const uint32_t rate = kopf.BilderOderTonbytes < 256
                                      ? static_cast<uint32_t>(kopf.BilderOderTonbytes) * 10
                                      : static_cast<uint32_t>(int64_t(kopf.Abtastrate) * 10 / kopf.BilderOderTonbytes);
            uhr = FreierTimer();
            if (uhr < 0 || ScrmTimerSetze(uhr, std::max<uint32_t>(rate, 1), Tick) != 0) {
                uhr = -1;
                return Fehler(p, BrleSpeicherfehler, "SpeicherHolen");
            }
            uhrLaeuft = true;
        }
        if (dateienAus && belegt == 0) break;
        ScrmZeit();  // lets the clock run
        if (PruefeTaste() && HoleTaste() == 27) p.Abbruch = 17;
        if (p.Abbruch) {
            stoppe();
            return Fehler(p, BrleAbbruch, "Alles i.O. !");
        }
        if (TickFlagge) {
            TickFlagge = false;
            zeige();
        }
    }
    stoppe();
    Fehler(p, BrleOk, "Alles i.O. !");
}

// ---- the player's bitmap font

namespace {
uint32_t Gross(const std::vector<uint8_t>& d, size_t o, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | (o + i < d.size() ? d[o + i] : 0);
    return v;
}
size_t Tabelle(const std::vector<uint8_t>& d, size_t feld) {
    // offsets in the file count from 110 bytes before the block's byte 56
    const int64_t o = static_cast<int64_t>(Gross(d, feld, 4)) - 110 + 56;
    return o < 0 ? SIZE_MAX : static_cast<size_t>(o);
}
bool Im(const BrleFont& f, uint8_t z) {
    return z >= f.Erstes && z <= f.Letztes;
}
int16_t Wert16(const BrleFont& f, size_t tabelle, int index) {
    return static_cast<int16_t>(Gross(f.Block, tabelle + 2 * static_cast<size_t>(index), 2));
}

/// One glyph of a big-endian bitmap: per row the 32-bit word at the bit offset's byte, shifted by its
/// low three bits and cut to the width (at most 25), most significant bit first; `setze` (x, y) gets
/// every set pixel. Bytes beyond `bitmap` read as 0.
template <typename Setze>
void ZeichneGlyphe(std::span<const uint8_t> bitmap, int zeilenBytes, uint32_t bitOrt, int breite, int hoehe, int x,
                   int y, Setze setze) {
    breite = std::min(breite, 25);
    for (int r = 0; r < hoehe; ++r) {
        const size_t o = static_cast<size_t>(r) * zeilenBytes + bitOrt / 8;
        uint32_t wort = 0;
        for (size_t i = 0; i < 4; ++i) wort = wort << 8 | (o + i < bitmap.size() ? bitmap[o + i] : 0);
        wort <<= bitOrt & 7;
        for (int b = 0; b < breite; ++b)
            if (wort >> (31 - b) & 1) setze(int64_t{x} + b, int64_t{y} + r);
    }
}

/// Sets pixels of a linear buffer of `pitch` bytes a line, leaving out those outside it.
auto Linear(std::span<uint8_t> ziel, int pitch, uint8_t farbe) {
    const int64_t zeilen = static_cast<int64_t>(ziel.size()) / pitch;
    return [=](int64_t px, int64_t py) {
        if (px >= 0 && px < pitch && py >= 0 && py < zeilen) ziel[static_cast<size_t>(py * pitch + px)] = farbe;
    };
}

/// Where a glyph of a font as `LadeFont` leaves it lies: its bitmap, bit offset and width.
struct GlyphenOrt {
    std::span<const uint8_t> Bitmap;
    uint32_t BitOrt;
    int Breite;
};
GlyphenOrt GlypheVon(const FontKopf& font, int code) {
    const uint8_t* ort = font.Block() + font.OrtPos() + 4 * (code - font.ErstesZeichen());
    return {
        std::span<const uint8_t>(font.Block() + font.BitmapPos(), static_cast<size_t>(font.Modulo()) * font.Hoehe()),
        static_cast<uint32_t>(ort[0] << 8 | ort[1]), ort[2] << 8 | ort[3]};
}
bool ImFont(const FontKopf& font, int code) {
    return code >= font.ErstesZeichen() && code <= font.LetztesZeichen();
}
}  // namespace

int LadeBrleFont(const std::string& pfad, BrleFont& font) {
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return 0;
    std::vector<uint8_t> d(std::istreambuf_iterator<char>(f), {});
    if (d.size() < 90 + 56) return 0;
    font = BrleFont{};
    font.Block.assign(d.begin() + 90, d.end());
    const auto& b = font.Block;
    font.Hoehe = static_cast<int>(Gross(b, 20, 2));
    font.Breite = static_cast<int>(Gross(b, 24, 2));
    font.BytesProZeile = static_cast<int>(Gross(b, 40, 2));
    font.Erstes = b[32];
    font.Letztes = b[33];
    font.Glyphen = Tabelle(b, 36);
    font.Orte = Tabelle(b, 44);
    font.Abstaende = Tabelle(b, 48);
    font.Unterschneidungen = Tabelle(b, 52);
    const size_t zeichen = font.Letztes >= font.Erstes ? static_cast<size_t>(font.Letztes - font.Erstes + 1) : 0;
    if (zeichen == 0 || font.Hoehe <= 0 || font.Orte > b.size() || b.size() - font.Orte < 4 * zeichen ||
        font.Abstaende > b.size() || b.size() - font.Abstaende < 2 * zeichen || font.Unterschneidungen > b.size() ||
        b.size() - font.Unterschneidungen < 2 * zeichen || font.Glyphen > b.size()) {
        font = BrleFont{};
        return 0;
    }
    return font.Hoehe;
}

int BrleVorschub(const BrleFont& font, uint8_t zeichen) {
    if (font.Letztes < font.Erstes) return 0;
    const int i = (Im(font, zeichen) ? zeichen : font.Letztes) - font.Erstes;
    return Wert16(font, font.Abstaende, i) + Wert16(font, font.Unterschneidungen, i);
}

int BrleTextbreite(const BrleFont& font, const std::string& text) {
    int w = 0;
    for (unsigned char z : text) w += BrleVorschub(font, z);
    return w;
}

int ZeichneBrleText(const BrleFont& font, const std::string& text, std::span<uint8_t> ziel, int pitch, int x, int y,
                    uint8_t farbe, bool mitte) {
    if (mitte) x -= BrleTextbreite(font, text) / 2;
    if (pitch <= 0) return x;
    for (unsigned char z : text) {
        if (!Im(font, z)) continue;
        const int i = z - font.Erstes;
        const uint32_t bitOrt = Gross(font.Block, font.Orte + 4 * static_cast<size_t>(i), 2);
        const int breite = static_cast<int>(Gross(font.Block, font.Orte + 4 * static_cast<size_t>(i) + 2, 2));
        const int kern = Wert16(font, font.Unterschneidungen, i);
        ZeichneGlyphe(std::span<const uint8_t>(font.Block).subspan(std::min(font.Glyphen, font.Block.size())),
                      font.BytesProZeile, bitOrt, breite, font.Hoehe, x + kern, y, Linear(ziel, pitch, farbe));
        x += BrleVorschub(font, z);
    }
    return x;
}

int ZeichneBrleText(const FontKopf& font, const std::string& text, std::span<uint8_t> ziel, int pitch, int x, int y,
                    uint8_t farbe, bool mitte) {
    const auto code = [](unsigned char z) { return static_cast<int>(ZeichenTabelle[z]); };
    if (mitte) {
        int w = 0;
        for (unsigned char z : text)
            if (ImFont(font, code(z))) w += font.Vorschub(code(z)) + font.Kern(code(z));
        x -= w / 2;
    }
    if (pitch <= 0) return x;
    for (unsigned char z : text) {
        const int c = code(z);
        if (!ImFont(font, c)) continue;
        const GlyphenOrt g = GlypheVon(font, c);
        ZeichneGlyphe(g.Bitmap, font.Modulo(), g.BitOrt, g.Breite, font.Hoehe(), x + font.Kern(c), y,
                      Linear(ziel, pitch, farbe));
        x += font.Vorschub(c) + font.Kern(c);
    }
    return x;
}

int ZeichneBrleZeichenPlanar(const FontKopf& font, uint8_t zeichen, std::span<uint8_t> ebenen, int x, int y,
                             uint8_t farbe) {
    const int c = ZeichenTabelle[zeichen];
    if (!ImFont(font, c)) return x;
    const GlyphenOrt g = GlypheVon(font, c);
    ZeichneGlyphe(
        g.Bitmap, font.Modulo(), g.BitOrt, g.Breite, font.Hoehe(), x + font.Kern(c), y, [&](int64_t px, int64_t py) {
            const int64_t stelle = (px & 3) * BrleEbene + py * 80 + px / 4;
            if (px >= 0 && px < 320 && py >= 0 && py * 80 < BrleEbene && static_cast<uint64_t>(stelle) < ebenen.size())
                ebenen[static_cast<size_t>(stelle)] = farbe;
        });
    return x + font.Vorschub(c) + font.Kern(c);
}

std::string BrechBrleText(const BrleFont& font, std::string& text, int breite) {
    int w = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        w += BrleVorschub(font, static_cast<unsigned char>(text[i]));
        if (w <= breite) continue;
        const size_t blank = text.rfind(' ', i);
        const size_t schnitt = blank == std::string::npos ? i : blank;
        std::string rest = text.substr(blank == std::string::npos ? i : blank + 1);
        text.resize(schnitt);
        return rest;
    }
    return {};
}

void WandleBrleLatin1(std::string& text) {
    for (char& z : text) switch (static_cast<unsigned char>(z)) {
            case 0x81: z = static_cast<char>(0xFC); break;
            case 0x84: z = static_cast<char>(0xE4); break;
            case 0x8E: z = static_cast<char>(0xC4); break;
            case 0x94: z = static_cast<char>(0xF6); break;
            case 0x99: z = static_cast<char>(0xD6); break;
            case 0x9A: z = static_cast<char>(0xDC); break;
            case 0x9E:
            case 0xE1: z = static_cast<char>(0xDF); break;
            default: break;
        }
}
