// The film player: the chunk loop, frame pacing, frame decoding and the player's hooks.
#include "present/aniplay/anispieler.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tuple>

#include "present/aniplay/aniausgabe.h"
#include "present/aniplay/anikodek.h"
#include "present/aniplay/anitext.h"
#include "present/aniplay/aniton.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/files/dateizugriff.h"

namespace {

// ---- default hooks: the library's plain file routines (the C library on the drives)

void* StdOeffnen(const char* name, const char* modus) {
    return StdOpen(name, modus);
}
int StdSchliessen(void* datei) {
    return StdClose(static_cast<Strom*>(datei));
}
size_t StdLesenHaken(void* puffer, size_t groesse, size_t anzahl, void* datei) {
    return StdLesen(puffer, groesse, anzahl, static_cast<Strom*>(datei));
}
int StdSuchenHaken(void* datei, long offset, int herkunft) {
    return StdSuchen(static_cast<Strom*>(datei), offset, herkunft);
}
size_t StdSchreibenHaken(const void* puffer, size_t groesse, size_t anzahl, void* datei) {
    return StdSchreiben(puffer, groesse, anzahl, static_cast<Strom*>(datei));
}
void* StdBelegen(int32_t n) {
    return n > 0 ? std::malloc(static_cast<size_t>(n)) : nullptr;
}
void StdFreigeben(void* block) {
    std::free(block);
}
int NieAbbrechen() {
    return 0;
}

constexpr uint32_t Kennung(const char (&text)[5]) {
    return uint32_t{static_cast<uint8_t>(text[0])} | (uint32_t{static_cast<uint8_t>(text[1])} << 8) |
           (uint32_t{static_cast<uint8_t>(text[2])} << 16) | (uint32_t{static_cast<uint8_t>(text[3])} << 24);
}
constexpr uint32_t KennungAN15 = Kennung("AN15"), KennungBILD = Kennung("BILD"), KennungSAMP = Kennung("SAMP"),
                   KennungBPTR = Kennung("BPTR"), KennungSPTR = Kennung("SPTR"), KennungPALT = Kennung("PALT"),
                   KennungENDE = Kennung("ENDE");

constexpr int32_t TabellenGroesse = 40000;
constexpr int32_t StromGroesse = 512000;
constexpr int32_t StromAnfang = 400000;
constexpr int32_t StromNachschub = 512;
constexpr int32_t ErsterTonHoechstens = 131072;
constexpr int32_t ErsterTonVoll = 196608;
constexpr int32_t Ebene = AniMaxBreite * AniMaxHoehe;
constexpr int32_t ChromaEbene = Ebene / 16;
constexpr int32_t Arbeitsbedarf =
    AniPaletteGroesse + AniBilddatenGroesse + Ebene + 2 * ChromaEbene + 2 * TabellenGroesse;
// Without a frame rate the film is paced at 15 frames a second.
constexpr int32_t StandardPeriode = 66, StandardBruch = 66;

uint32_t Le32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
int16_t Le16s(const uint8_t* p) {
    return static_cast<int16_t>(p[0] | (p[1] << 8));
}

struct Zustand {
    AniParameter* P = nullptr;
    uint8_t An15[64] = {}, Bild[34] = {}, Samp[15] = {}, Bptr[12] = {}, Sptr[12] = {}, Palt[12] = {}, Ende[8] = {};
    int32_t Bildanzahl = 10000, Sekundenanzahl = 10000;
    uint8_t* Arbeit = nullptr;
    bool EigeneArbeit = false;
    uint8_t *Palette = nullptr, *Bilddaten = nullptr, *Y = nullptr, *Cb = nullptr, *Cr = nullptr,
            *BptrTabelle = nullptr, *SptrTabelle = nullptr;
    int PaletteGeaendert = 0;
    int Spaetzaehler = 0;
    uint8_t* Stromblock = nullptr;
    Ringpuffer Strom;
    int32_t Bildrate = 0;
    int32_t SamplesJeBild = 0;
    int32_t SyncVersatz = 0;
    // a rectangle decoded but not yet shown, carried to the next frame shown
    bool Offen = false;
    int OX0 = 0, OY0 = 0, OX1 = 0, OY1 = 0;
    AniStatistik Statistik;
};
Zustand Z;
AniParameter* Gemerkt = nullptr;

int32_t Periode() {
    return Z.P && (Z.P->Bildperiode > 0 || Z.P->Periodenbruch > 0) ? Z.P->Bildperiode : StandardPeriode;
}
int32_t Bruch() {
    return Z.P && (Z.P->Bildperiode > 0 || Z.P->Periodenbruch > 0) ? Z.P->Periodenbruch : StandardBruch;
}
uint32_t Uhr() {
    return AniZugriff.Uhr ? AniZugriff.Uhr() : AniBiosUhr();
}
int Abbruch() {
    return AniAbbruch ? AniAbbruch() : 0;
}

void Schliesse(void*& datei) {
    if (datei) AniZugriff.Schliessen(datei);
    datei = nullptr;
}

bool AniLeseLong(uint32_t& wert, void* datei) {
    uint8_t b[4];
    if (AniLesen(b, 1, 4, datei) != 4) return false;
    wert = Le32(b);
    return true;
}

/// Reads a chunk header into its area: u32, header length L, fields; what does not fit the area is
/// skipped. The data length, or -1 for a header that does not fit its chunk.
int64_t LeseKopf(uint8_t* bereich, int32_t bereichGroesse, uint32_t chunkLaenge, void* datei) {
    std::memset(bereich, 0, static_cast<size_t>(bereichGroesse));
    if (chunkLaenge < 8 || AniLesen(bereich, 1, 8, datei) != 8) return -1;
    const uint32_t l = Le32(bereich + 4);
    if (l < 8 || l > chunkLaenge) return -1;
    const auto passt = static_cast<int32_t>(std::min<uint32_t>(l, static_cast<uint32_t>(bereichGroesse)));
    if (AniLesen(bereich + 8, 1, static_cast<size_t>(passt - 8), datei) != static_cast<size_t>(passt - 8)) return -1;
    if (!AniUeberspringen(datei, int64_t{l} - passt)) return -1;
    return int64_t{chunkLaenge} - l;
}

/// Reads up to `platz` bytes of n into `ziel` and skips the rest; false when the data end first.
bool LeseBegrenzt(uint8_t* ziel, int64_t n, int32_t platz, void* datei) {
    const int64_t lesen = std::min<int64_t>(n, platz);
    if (AniLesen(ziel, 1, static_cast<size_t>(lesen), datei) != static_cast<size_t>(lesen)) return false;
    return AniUeberspringen(datei, n - lesen);
}

// ---- the frame

struct Bildkopf {
    int W, H, Kodierung;
    uint32_t LY, LCb, LCr;
    int X0, Y0, X1, Y1;
};
Bildkopf LeseBildkopf(uint32_t l) {
    const uint8_t* k = Z.Bild;
    Bildkopf b{Le16s(k + 8), Le16s(k + 10), k[12], Le32(k + 14), Le32(k + 18), Le32(k + 22), -1, -1, -1, -1};
    if (l >= 34) {
        b.X0 = Le16s(k + 26);
        b.Y0 = Le16s(k + 28);
        b.X1 = Le16s(k + 30);
        b.Y1 = Le16s(k + 32);
    }
    return b;
}

bool GeometriePasst(const Bildkopf& b) {
    return b.W > 0 && b.H > 0 && b.W % 4 == 0 && b.H % 4 == 0 && b.W <= AniMaxBreite && b.H <= AniMaxHoehe;
}

void MerkeRechteck(int x0, int y0, int x1, int y1) {
    if (!Z.Offen) {
        Z.OX0 = x0, Z.OY0 = y0, Z.OX1 = x1, Z.OY1 = y1;
        Z.Offen = true;
        return;
    }
    Z.OX0 = std::min(Z.OX0, x0), Z.OY0 = std::min(Z.OY0, y0);
    Z.OX1 = std::max(Z.OX1, x1), Z.OY1 = std::max(Z.OY1, y1);
}

/// Decodes the frame in the buffer into the planes; false for a frame whose parts do not fit.
bool DekodiereBild(const Bildkopf& b, int64_t datenlaenge) {
    const int32_t pixel = b.W * b.H, chroma = pixel / 16;
    if (int64_t{b.LY} + b.LCb + b.LCr > datenlaenge) return false;
    const uint8_t* luma = Z.Bilddaten;
    const uint8_t* cb = luma + b.LY;
    const uint8_t* cr = cb + b.LCb;
    const auto ly = static_cast<int32_t>(b.LY), lcb = static_cast<int32_t>(b.LCb), lcr = static_cast<int32_t>(b.LCr);
    if (b.Kodierung == 2) {
        if (lcb < chroma || lcr < chroma) return false;
        if (!EntpackeLuma(luma, ly, Z.Y, pixel)) return false;
        std::memcpy(Z.Cb, cb, static_cast<size_t>(chroma));
        std::memcpy(Z.Cr, cr, static_cast<size_t>(chroma));
        return true;
    }
    // Delta: the luma's bit count is checked before any plane changes.
    if (ly < 4) return false;
    const uint32_t bits = Le32(luma);
    if (bits < 32 || int64_t{bits} > int64_t{ly} * 8) return false;
    DekodiereLuma(luma, Z.Y, ly, pixel);
    for (const auto& [teil, laenge, ebene] : {std::tuple{cb, lcb, Z.Cb}, std::tuple{cr, lcr, Z.Cr}}) {
        if (laenge < chroma)
            DekodiereChroma(teil, ebene, laenge, chroma);
        else
            std::memcpy(ebene, teil, static_cast<size_t>(chroma));
    }
    return true;
}

void ZeichneDebugzeile() {
    char zeile[80];
    std::snprintf(zeile, sizeof zeile, "Idx:%4d /Lo:%6d Hi:%3d Idx:%4d", Z.P->AktuellesBild, AniTon.LetztePosition,
                  AniTon.Umlaeufe, TonStromPosition(AniTon, Z.SamplesJeBild) >> 8);
    const int fh = AniFontHoehe();
    AniFuelleRechteck(0, 150 - fh, AniTextBreite(zeile) + 20, fh, 0, 0, 0, 0);
    ZeichneAniText(150, 0, AniSchirm.Breite, zeile, 0);
}

void ZeigeAniBild(const Bildkopf& b, int64_t datenlaenge, bool spaet) {
    AniParameter* p = Z.P;
    bool gezeigt = false;
    if (!GeometriePasst(b) || (b.Kodierung == 2 || b.Kodierung == 3 ? !DekodiereBild(b, datenlaenge) : false)) {
        ++Z.Statistik.Fehlerhaft;
    } else if (b.Kodierung == 2) {
        Z.Offen = false;
        WandleYuv(Z.Palette, Z.PaletteGeaendert, Z.Y, Z.Cb, Z.Cr, b.W, b.H, 0, 0, 0, 0, b.W, b.H);
        Z.PaletteGeaendert = 0;
        gezeigt = true;
    } else if (b.Kodierung == 3) {
        if (p->AktuellesBild == 0) Z.Spaetzaehler = 0;
        bool auslassen = false;
        if (spaet) {
            ++Z.Spaetzaehler;
            auslassen = true;
            if (Z.Spaetzaehler > 2) {
                Z.Spaetzaehler = 0;
                auslassen = false;
            }
        }
        if (b.X0 == -1)
            MerkeRechteck(0, 0, b.W - 1, b.H - 1);
        else
            MerkeRechteck(std::clamp(b.X0, 0, b.W - 1), std::clamp(b.Y0, 0, b.H - 1), std::clamp(b.X1, 0, b.W - 1),
                          std::clamp(b.Y1, 0, b.H - 1));
        if (auslassen) {
            ++Z.Statistik.Ausgelassen;
        } else {
            const int x0 = Z.OX0 & ~3, y0 = Z.OY0 & ~3, x1 = Z.OX1 | 3, y1 = Z.OY1 | 3;
            if (x1 >= x0 && y1 >= y0)
                WandleYuv(Z.Palette, Z.PaletteGeaendert, Z.Y, Z.Cb, Z.Cr, b.W, b.H, x0, y0, x0, y0, x1 - x0 + 1,
                          y1 - y0 + 1);
            Z.Offen = false;
            Z.PaletteGeaendert = 0;
            gezeigt = true;
        }
    }
    if (gezeigt) ++Z.Statistik.Gezeigt;
    if (p->Bildmarke && AniSchirm.Breite > 0) {
        const int spalte = p->AktuellesBild % AniSchirm.Breite;
        if (spalte == 0) AniFuelleRechteck(0, 0, AniSchirm.Breite, 5, 0, 0, 0, 0);
        if (gezeigt) AniFuelleRechteck(spalte, 0, 1, 5, 0, 255, 0, 255);
    }
    if (p->Debugstufe) ZeichneDebugzeile();
    ZeigeUntertitel(p->AktuellesBild, Z.Bildanzahl);
}

// ---- chunks. Each gives 0 to go on, or the error code that ends the film (file closed).

int Fehler(void*& datei, int32_t code) {
    Schliesse(datei);
    return AniFehler(code);
}

void Rahmen(int32_t& erstes, int32_t& letztes) {
    const int32_t n = Z.Bildanzahl;
    if (erstes >= n) erstes = n - 1;
    if (erstes < 0) erstes = 0;
    if (letztes >= n) letztes = n - 1;
    if (letztes < 0) letztes = n - 1;
}

int ChunkAn15(uint32_t laenge, void*& datei, int32_t& erstes, int32_t& letztes, bool& kopfErwartet) {
    const int64_t daten = LeseKopf(Z.An15, sizeof Z.An15, laenge, datei);
    if (daten < 0 || !AniUeberspringen(datei, daten)) return Fehler(datei, AniLesefehler);
    kopfErwartet = false;
    const uint32_t l = Le32(Z.An15 + 4);
    Z.Bildanzahl = static_cast<int32_t>(std::min<uint32_t>(Le32(Z.An15 + 12), 0x7FFFFFFF));
    Z.Sekundenanzahl = static_cast<int32_t>(Le32(Z.An15 + 16));
    Z.SamplesJeBild = static_cast<int32_t>(std::min<uint32_t>(Le32(Z.An15 + 51), 0x7FFFFFFF));
    Rahmen(erstes, letztes);
    const uint32_t rate = l > 56 ? Le32(Z.An15 + 56) : 0;
    AniParameter* p = Z.P;
    if (rate > 0 && p->Bildperiode == -1) {
        int32_t k = p->Bildbeschleuniger;
        if (k >= 47) k = 0;  // the rate 1,000,000 / (47 - k) has no meaning there
        double periode = 100000.0 / rate;
        if (k != 0) {
            const double takt = static_cast<double>(static_cast<int64_t>(1000000.0 / (47 - k)));
            if (takt > 0) periode = (22050.0 / takt) * 100000.0 / rate;
        }
        const auto schmal = static_cast<float>(periode);
        p->Bildperiode = static_cast<int32_t>(schmal);
        p->Periodenbruch = static_cast<int32_t>((schmal - static_cast<float>(p->Bildperiode)) * 100);
    }
    Z.Bildrate = static_cast<int32_t>(std::min<uint32_t>(rate, 0x7FFFFFFF));
    if (Z.Bildrate == 0) Z.Bildrate = static_cast<int32_t>(10000000LL / (int64_t{Periode()} * 100 + Bruch()));
    UntertitelInit(p->Untertitel, Z.Bildrate);
    return 0;
}

/// Waits until the frame is due; 0, or the abort's error code.
int WarteAufBild(void*& datei, uint32_t start, bool& spaet) {
    AniParameter* p = Z.P;
    const int32_t bild = p->AktuellesBild;
    if (AniTon.Aktiv && p->Tonsync) {
        if (bild == 0) return 0;
        while (int64_t{TonStromPosition(AniTon, Z.SamplesJeBild)} - 256LL * Z.SyncVersatz < 256LL * bild) {
            if (Abbruch()) return Fehler(datei, AniAbgebrochen);
            RingFuellen(Z.Strom, datei, StromNachschub);
            if (TonStromNachfuellen(AniTon) < 0) break;  // the voice stopped: no sound clock any more
            Uhr();
        }
        return 0;
    }
    const int64_t soll = (100LL * Periode() + Bruch()) * bild;
    spaet = (int64_t{Uhr()} - start) * 100 > soll;
    if (spaet && p->Debugstufe >= 3) fmt::print("Bild:{:6d} wird evtl. ausgelassen\n", bild);
    while ((int64_t{Uhr()} - start) * 100 < soll) {
        if (Abbruch()) return Fehler(datei, AniAbgebrochen);
        RingFuellen(Z.Strom, datei, StromNachschub);
    }
    return 0;
}

int ChunkBild(uint32_t laenge, void*& datei, int32_t erstes, int32_t letztes, uint32_t& start) {
    const int64_t daten = LeseKopf(Z.Bild, sizeof Z.Bild, laenge, datei);
    if (daten < 0) return Fehler(datei, AniLesefehler);
    const Bildkopf b = LeseBildkopf(Le32(Z.Bild + 4));
    AniParameter* p = Z.P;
    bool gelesen = false;
    if (p->AktuellesBild < erstes || p->AktuellesBild > letztes || daten > AniBilddatenGroesse) {
        if (!AniUeberspringen(datei, daten)) return Fehler(datei, AniLesefehler);
    } else {
        if (AniLesen(Z.Bilddaten, 1, static_cast<size_t>(daten), datei) != static_cast<size_t>(daten))
            return Fehler(datei, AniLesefehler);
        gelesen = true;
    }
    if (p->AktuellesBild == 0) {
        TonStromStarten(AniTon, p->Einblenden);
        Z.SyncVersatz = AniTon.Aktiv ? (TonStromPosition(AniTon, Z.SamplesJeBild) >> 8) + 5 : 0;
    }
    bool spaet = false;
    if (const int r = WarteAufBild(datei, start, spaet)) return r;
    if (p->AktuellesBild == 0) start = Uhr();
    if (p->NieAuslassen) spaet = false;
    // A frame that was not read is counted and paced, but not decoded from stale bytes.
    if (gelesen && int64_t{b.W} * b.H <= int64_t{AniMaxBreite} * AniMaxHoehe) ZeigeAniBild(b, daten, spaet);
    ++p->AktuellesBild;
    return 0;
}

/// Moves n bytes of the chunk from the file stream into the sound ring as room comes; what cannot
/// be moved (no voice, end of data) is dropped.
int BewegeTon(int64_t n, void*& datei, bool warten) {
    while (n > 0) {
        if (RingBelegt(Z.Strom) == 0 && RingFuellen(Z.Strom, datei, StromNachschub) == 0) return 0;  // data end
        const int32_t bewegt = RingUmladen(AniTon.Ring, Z.Strom, static_cast<int32_t>(std::min<int64_t>(n, 1 << 30)));
        n -= bewegt;
        if (n <= 0 || !warten) break;
        RingFuellen(Z.Strom, datei, StromNachschub);
        if (TonStromNachfuellen(AniTon) < 0) break;  // no playing voice makes room
        if (Abbruch()) return Fehler(datei, AniAbgebrochen);
        Uhr();
    }
    if (n > 0 && !AniUeberspringen(datei, n)) return Fehler(datei, AniLesefehler);
    return 0;
}

int ChunkSamp(uint32_t laenge, void*& datei, int& sampZahl, bool& tonGescheitert) {
    const int64_t daten = LeseKopf(Z.Samp, sizeof Z.Samp, laenge, datei);
    if (daten < 0) return Fehler(datei, AniLesefehler);
    AniParameter* p = Z.P;
    if (p->AktuellesBild == 0 && p->Ton && !tonGescheitert) {
        if (!TonKit.KeinDigital || TonKit.KeinDigital()) {
            AniTon.Aktiv = 0;
            p->Ton = 0;
        } else {
            AniTon.Aktiv = 1;
        }
    }
    if (!AniTon.Aktiv) return AniUeberspringen(datei, daten) ? 0 : Fehler(datei, AniLesefehler);
    if (sampZahl++ == 0) {
        AniTon.Rate = static_cast<uint16_t>(Z.Samp[8] | (Z.Samp[9] << 8));
        AniTon.Kanaele = Z.Samp[11];
        AniTon.Bits = Z.Samp[12];
        AniTon.Fuellmuster = AniTon.Bits == 8 ? 0x80808080u : 0u;
        if (TonStromAnlegen(AniTon) != 0) {
            TonStromBeenden(AniTon);
            tonGescheitert = true;
            return AniUeberspringen(datei, daten) ? 0 : Fehler(datei, AniLesefehler);
        }
        RingLeeren(AniTon.Ring);
        int64_t nehmen = std::min<int64_t>(daten, ErsterTonHoechstens);
        if (daten == ErsterTonVoll) nehmen = ErsterTonVoll;
        if (const int r = BewegeTon(nehmen, datei, false)) return r;
        // Bytes beyond what the ring takes at the start are skipped so that the chunks stay in step.
        return AniUeberspringen(datei, daten - nehmen) ? 0 : Fehler(datei, AniLesefehler);
    }
    if (daten == 0) {
        RingMitWert(AniTon.Ring, AniTon.Fuellmuster, 10000);
        for (int i = 0; i < 3; ++i) TonStromNachfuellen(AniTon);
        return 0;
    }
    if (const int r = BewegeTon(daten, datei, true)) return r;
    TonStromNachfuellen(AniTon);
    return 0;
}

int ChunkAndere(uint32_t id, uint32_t laenge, void*& datei, bool kopfErwartet) {
    AniParameter* p = Z.P;
    if (p->Debugstufe || kopfErwartet) {
        fmt::print("ChunkId:{:08x} ChunkLen:{:08x}  BildIdx:{}\n", id, laenge, p->AktuellesBild);
        return Fehler(datei, AniAbgebrochen);
    }
    return AniUeberspringen(datei, laenge) ? 0 : Fehler(datei, AniLesefehler);
}

/// Plays one file of the list; 0 at its end, else the error code.
int SpieleDatei(const char* name, int32_t erstes, int32_t letztes) {
    AniParameter* p = Z.P;
    p->AktuellesBild = 0;
    void* datei = AniZugriff.Oeffnen(name, "rb");
    if (!datei) return AniFehler(AniOeffnen);
    SetzeAniTextFarbe(255, 255, 255);
    RingLeeren(Z.Strom);
    RingFuellen(Z.Strom, datei, StromAnfang);
    uint32_t start = Uhr();
    bool kopfErwartet = true, ausblenden = false, ende = false, tonGescheitert = false;
    int sampZahl = 0;
    Z.Offen = false;
    while (!ende) {
        if (TonKit.FadeSchritt) TonKit.FadeSchritt();
        if (!ausblenden && !kopfErwartet &&
            Z.Bildanzahl - p->Ausblenden / std::max<int32_t>(1, Periode()) < p->AktuellesBild) {
            TonStromAusblenden(AniTon, p->Ausblenden);
            ausblenden = true;
        }
        uint32_t id = 0, laenge = 0;
        // Data that end without an end chunk end the film.
        if (!AniLeseLong(id, datei) || !AniLeseLong(laenge, datei)) return Fehler(datei, AniLesefehler);
        int r = 0;
        if (id == KennungAN15) {
            r = ChunkAn15(laenge, datei, erstes, letztes, kopfErwartet);
        } else if (id == KennungBILD) {
            r = ChunkBild(laenge, datei, erstes, letztes, start);
        } else if (id == KennungSAMP) {
            r = ChunkSamp(laenge, datei, sampZahl, tonGescheitert);
        } else if (id == KennungBPTR || id == KennungSPTR) {
            uint8_t* kopf = id == KennungBPTR ? Z.Bptr : Z.Sptr;
            const int64_t daten = LeseKopf(kopf, 12, laenge, datei);
            if (daten < 0 ||
                !LeseBegrenzt(id == KennungBPTR ? Z.BptrTabelle : Z.SptrTabelle, daten, TabellenGroesse, datei))
                r = Fehler(datei, AniLesefehler);
        } else if (id == KennungPALT) {
            const int64_t daten = LeseKopf(Z.Palt, sizeof Z.Palt, laenge, datei);
            const bool gut =
                daten >= 0 && (p->PaletteIgnorieren ? AniUeberspringen(datei, daten)
                                                    : LeseBegrenzt(Z.Palette, daten, AniPaletteGroesse, datei));
            if (!gut) r = Fehler(datei, AniLesefehler);
            Z.PaletteGeaendert = 1;
        } else if (id == KennungENDE) {
            const int64_t daten = LeseKopf(Z.Ende, sizeof Z.Ende, laenge, datei);
            if (daten > 0) AniUeberspringen(datei, daten);
            Schliesse(datei);
            ende = true;
        } else {
            // an unknown chunk before the file header means this is no film
            r = ChunkAndere(id, laenge, datei, kopfErwartet);
        }
        if (r) return r;
        if (ende) break;
        TonStromNachfuellen(AniTon);
        if (Abbruch()) return Fehler(datei, AniAbgebrochen);
    }
    for (int i = 0; i < 3; ++i) TonStromNachfuellen(AniTon);
    TonStromBeenden(AniTon);
    RingLeeren(Z.Strom);
    UntertitelEnde();
    if (p->Debugstufe >= 2) {
        const int64_t ms = int64_t{Uhr()} - start;
        std::printf("Zeit je Ani(ms):%d Bilder in Ani:%d  BilderJeSek:%f\n", static_cast<int>(ms), p->AktuellesBild,
                    ms > 0 ? p->AktuellesBild * 1000.0 / static_cast<double>(ms) : 0.0);
    }
    return 0;
}

int32_t InitAni() {
    AniParameter* p = Z.P;
    FontKopf* font = LadeAniFont(p->Font);
    if (!font && p->Debugstufe) font = LadeAniFont("fonthel");
    SetzeAniFont(font);
    BaueYuvTabellen();
    Z.EigeneArbeit = p->Arbeitsspeicher == nullptr;
    Z.Arbeit = static_cast<uint8_t*>(Z.EigeneArbeit ? AniZugriff.Belegen(p->Speichergroesse) : p->Arbeitsspeicher);
    if (!Z.Arbeit) {
        Z.EigeneArbeit = false;
        return AniFehler(AniSpeicher);
    }
    if (p->Speichergroesse < Arbeitsbedarf) return AniFehler(AniSpeicher);
    uint8_t* oben = Z.Arbeit + p->Speichergroesse;
    auto nimm = [&](int32_t n) { return oben -= n; };
    Z.Palette = nimm(AniPaletteGroesse);
    Z.Bilddaten = nimm(AniBilddatenGroesse);
    Z.Y = nimm(Ebene);
    Z.Cb = nimm(ChromaEbene);
    Z.Cr = nimm(ChromaEbene);
    Z.BptrTabelle = nimm(TabellenGroesse);
    Z.SptrTabelle = nimm(TabellenGroesse);
    std::memset(Z.Palette, 0, AniPaletteGroesse);
    std::memset(Z.Y, 0, Ebene);
    std::memset(Z.Cb, 128, ChromaEbene);
    std::memset(Z.Cr, 128, ChromaEbene);
    Z.Bildanzahl = Z.Sekundenanzahl = 10000;
    Z.Stromblock = static_cast<uint8_t*>(AniZugriff.Belegen(StromGroesse));
    if (!Z.Stromblock) return AniFehler(AniSpeicher);
    RingInit(Z.Strom, Z.Stromblock, StromGroesse, 0, 1);
    return 0;
}

int32_t AniAufraeumen() {
    if (Z.Stromblock) AniZugriff.Freigeben(Z.Stromblock);
    Z.Stromblock = nullptr;
    RingLoeschen(Z.Strom);
    GibAniFontFrei(HoleAniFont());
    SetzeAniFont(nullptr);
    if (Z.EigeneArbeit && Z.Arbeit) AniZugriff.Freigeben(Z.Arbeit);
    Z.Arbeit = nullptr;
    Z.EigeneArbeit = false;
    TonStromBeenden(AniTon);
    UntertitelEnde();
    return 0;
}

}  // namespace

AniZugriffTabelle AniZugriff = {StdOeffnen,        StdSchliessen, StdLesenHaken, StdSuchenHaken,
                                StdSchreibenHaken, StdBelegen,    StdFreigeben,  AniBiosUhr};
int (*AniAbbruch)() = NieAbbrechen;

void SetzeAniZugriffStandard() {
    AniZugriff = {StdOeffnen,        StdSchliessen, StdLesenHaken, StdSuchenHaken,
                  StdSchreibenHaken, StdBelegen,    StdFreigeben,  AniBiosUhr};
}

uint32_t AniBiosUhr() {
    // The BIOS ticks of 18.2 Hz; reading the library clock lets the ticks that are due run.
    ScrmZeit();
    return static_cast<uint32_t>(static_cast<double>(BiosTicks()) * 65536000.0 / 1193180.0);
}

void MerkeAniParameter(AniParameter* parameter) {
    Gemerkt = parameter;
}
AniParameter* AktuelleAniParameter() {
    return Gemerkt;
}

const char* AniFehlertext(int32_t code) {
    switch (code) {
        case AniOk: return "Fehler: keiner";
        case AniAbgebrochen: return "Fehler: Abbruch";
        case AniOeffnen: return "Fehler: fopen";
        case AniLesefehler: return "Fehler: fread";
        case AniSpeicher: return "Fehler: malloc";
        default: return "Fehler: unbekannt";
    }
}

int32_t AniFehler(int32_t code) {
    if (Z.P) {
        Z.P->Fehlercode = code;
        if (Z.P->Fehlertext && Z.P->FehlertextGroesse > 0)
            std::snprintf(Z.P->Fehlertext, static_cast<size_t>(Z.P->FehlertextGroesse), "%s", AniFehlertext(code));
    }
    if (code != 0) AniAufraeumen();
    return code;
}

const AniStatistik& HoleAniStatistik() {
    return Z.Statistik;
}

int32_t SpieleAni(AniParameter* parameter) {
    if (!parameter) return AniOk;
    Z = Zustand{};
    Z.P = parameter;
    MerkeAniParameter(parameter);
    if (const int32_t r = InitAni()) return r;
    TonStromLoeschen(AniTon);
    for (int i = 0; parameter->Dateien && parameter->Dateien[i];) {
        const int32_t erstes = parameter->ErsteBilder ? parameter->ErsteBilder[i] : -1;
        const int32_t letztes = parameter->LetzteBilder ? parameter->LetzteBilder[i] : -1;
        if (const int r = SpieleDatei(parameter->Dateien[i], erstes, letztes)) return r;
        if (!(parameter->Schleifen && parameter->Schleifen[i] == -1)) ++i;
    }
    AniTon.Aktiv = 0;
    AniAufraeumen();
    AniFehler(AniOk);
    return AniOk;
}

// ---- the byte ring

void RingInit(Ringpuffer& ring, uint8_t* puffer, int32_t groesse, int32_t minFrei, int32_t ausDatei) {
    ring = Ringpuffer{puffer, 0, 0, 1, groesse, minFrei, ausDatei};
}
void RingLeeren(Ringpuffer& ring) {
    ring.Lesen = ring.Schreiben = 0;
    ring.Leer = 1;
}
void RingLoeschen(Ringpuffer& ring) {
    ring = Ringpuffer{};
}
int32_t RingBelegt(const Ringpuffer& ring) {
    if (!ring.Puffer) return 0;
    if (ring.Lesen == ring.Schreiben) return ring.Leer ? 0 : ring.Groesse;
    return ring.Schreiben > ring.Lesen ? ring.Schreiben - ring.Lesen : ring.Groesse - ring.Lesen + ring.Schreiben;
}
int32_t RingFrei(const Ringpuffer& ring) {
    return ring.Puffer ? ring.Groesse - RingBelegt(ring) : 0;
}

int32_t RingLesen(Ringpuffer& ring, void* ziel, int32_t n) {
    n = std::min(n, RingBelegt(ring));
    auto* z = static_cast<uint8_t*>(ziel);
    int32_t gelesen = 0;
    while (gelesen < n) {
        const int32_t stueck = std::min(n - gelesen, ring.Groesse - ring.Lesen);
        if (z) std::memcpy(z + gelesen, ring.Puffer + ring.Lesen, static_cast<size_t>(stueck));
        gelesen += stueck;
        ring.Lesen = (ring.Lesen + stueck) % ring.Groesse;
    }
    if (gelesen > 0 && ring.Lesen == ring.Schreiben) ring.Leer = 1;
    return gelesen;
}

namespace {
template <class Quelle>
int32_t RingSchreiben(Ringpuffer& ring, int32_t n, Quelle&& quelle) {
    const int32_t frei = RingFrei(ring);
    if (frei <= 0 || frei < ring.MinFrei) return 0;
    n = std::min(n, frei);
    int32_t geschrieben = 0;
    while (geschrieben < n) {
        const int32_t stueck = std::min(n - geschrieben, ring.Groesse - ring.Schreiben);
        const int32_t bekommen = quelle(ring.Puffer + ring.Schreiben, stueck, geschrieben);
        if (bekommen <= 0) break;
        geschrieben += bekommen;
        ring.Schreiben = (ring.Schreiben + bekommen) % ring.Groesse;
        if (bekommen < stueck) break;
    }
    if (geschrieben > 0) ring.Leer = 0;
    return geschrieben;
}
}  // namespace

int32_t RingFuellen(Ringpuffer& ring, const void* quelle, int32_t n) {
    if (!ring.Puffer || !quelle || n <= 0) return 0;
    if (ring.AusDatei) {
        void* datei = const_cast<void*>(quelle);
        return RingSchreiben(ring, n, [&](uint8_t* ziel, int32_t stueck, int32_t) {
            return static_cast<int32_t>(AniZugriff.Lesen(ziel, 1, static_cast<size_t>(stueck), datei));
        });
    }
    const auto* q = static_cast<const uint8_t*>(quelle);
    return RingSchreiben(ring, n, [&](uint8_t* ziel, int32_t stueck, int32_t bisher) {
        std::memcpy(ziel, q + bisher, static_cast<size_t>(stueck));
        return stueck;
    });
}

int32_t RingMitWert(Ringpuffer& ring, uint32_t muster, int32_t n) {
    if (!ring.Puffer || n <= 0) return 0;
    return RingSchreiben(ring, n, [&](uint8_t* ziel, int32_t stueck, int32_t bisher) {
        for (int32_t i = 0; i < stueck; ++i) ziel[i] = static_cast<uint8_t>(muster >> (8 * ((bisher + i) % 4)));
        return stueck;
    });
}

int32_t RingUmladen(Ringpuffer& ring, Ringpuffer& quelle, int32_t n) {
    if (!ring.Puffer || !quelle.Puffer) return 0;
    n = std::min({n, RingBelegt(quelle), RingFrei(ring)});
    return RingSchreiben(ring, n,
                         [&](uint8_t* ziel, int32_t stueck, int32_t) { return RingLesen(quelle, ziel, stueck); });
}

size_t AniLesen(void* puffer, size_t groesse, size_t anzahl, void* datei) {
    if (groesse == 0 || anzahl == 0) return 0;
    const size_t gesamt = groesse * anzahl;
    auto* ziel = static_cast<uint8_t*>(puffer);
    size_t n = static_cast<size_t>(RingLesen(Z.Strom, ziel, static_cast<int32_t>(std::min<size_t>(gesamt, 1u << 30))));
    if (n < gesamt && datei) n += AniZugriff.Lesen(ziel + n, 1, gesamt - n, datei);
    return n / groesse;
}

bool AniUeberspringen(void* datei, int64_t n) {
    if (n <= 0) return n == 0;
    const int32_t ausRing = RingLesen(Z.Strom, nullptr, static_cast<int32_t>(std::min<int64_t>(n, 1 << 30)));
    n -= ausRing;
    if (n == 0) return true;
    if (!datei || n > 0x7FFFFFFF) return false;
    return AniZugriff.Suchen(datei, static_cast<long>(n), 1) == 0;
}
