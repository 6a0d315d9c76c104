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
                   int anzeige, int zielW, int zielH, int muster, uint8_t farbOffset, int bildBreite) {
    if (bildBreite <= 0) bildBreite = w;
    if (w <= 0 || h <= 0 || pitch <= 0 || w > bildBreite || static_cast<size_t>(bildBreite) * (h - 1) + w > bild.size())
        return;
    const auto quelle = [&](size_t qx, size_t qy) { return bild[qy * static_cast<size_t>(bildBreite) + qx]; };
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
                setze(x + i, y + j, quelle(qx, qy));
            }
    } else if (anzeige == 4) {
        const int x4 = x & ~3;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const uint8_t c = quelle(static_cast<size_t>(i), static_cast<size_t>(j));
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
            for (int i = 0; i < w; ++i) setze(x + i, y + j, quelle(static_cast<size_t>(i), static_cast<size_t>(j)));
    }
}

namespace {

constexpr const char* Oeffnungsfehler = "Oeffnung der Ani fehlgeschlagen !";

/// The player's directory of the ".ani" files: the record's directory of an "initiali.ani" call,
/// else the first line of anim.cfg.
std::string Spielerverzeichnis;
constexpr const char* AllesGut = "Alles i.O. !";

/// One play of a file list: the open file and its header, the frame ring in the work memory, the
/// palette waiting to be shown and the clock. Each step returns false when the play ends there, its
/// result in the record.
class Abspielung {
public:
    explicit Abspielung(BrleParameter& p)
        : p_(p),
          arbeitBytes_(p.SpeicherMarke == BrleSpeicherMarke ? p.SpeicherKB * 1024 : 306176),
          bereich_(p.BereichMarke == BrleBereichMarke) {
        p.AktuellesBild = bereich_ && p.ErstesBild > 0 ? p.ErstesBild : 0;
        p.Abbruch = 0;
        TickFlagge = false;
        for (int i = 0; i < 768; ++i) offenePalette_[i] = static_cast<uint8_t>(i / 3 / 4);
        Fehler(p, BrleOk, AllesGut);
    }

    /// The two pseudo files that fetch and free the sound buffers; the older sound library is empty
    /// here, so fetching them with sound fails.
    bool PruefeDateiliste() {
        if (p_.Dateien.empty()) return Scheitert(BrleDateifehler, Oeffnungsfehler);
        mitTon_ = p_.Ton == 1 && p_.Tongeraet != 0;
        if (p_.Dateien[0] == "initiali.ani") {
            Spielerverzeichnis = p_.Verzeichnis;
            return mitTon_ ? Scheitert(BrleDateifehler, Oeffnungsfehler) : false;
        }
        return p_.Dateien[0] != "exitiali.ani";
    }

    /// The directory (the first line of anim.cfg when the record names none), the first file and its
    /// header; mode -10 only reports the size.
    bool OeffneErsteDatei() {
        if (Spielerverzeichnis.empty()) LeseVerzeichnis();
        if (!leser_.Lade(Spielerverzeichnis + p_.Dateien[naechste_++]))
            return Scheitert(BrleDateifehler, Oeffnungsfehler);
        if (!LeseKopf(true)) return Scheitert(BrleDateifehler, Oeffnungsfehler);
        san_ = kopf_.Art == AniKopf::San;
        if (kopf_.Breite <= 0 || kopf_.Hoehe <= 0 || kopf_.Breite > 4096 || kopf_.Hoehe > 4096)
            return Scheitert(BrleDateifehler, Oeffnungsfehler);
        if (p_.Modus == -10) {
            p_.Breite = kopf_.Breite;
            p_.Hoehe = kopf_.Hoehe;
            return false;
        }
        return true;
    }

    /// The background every BRLE frame is drawn over: the caller's start picture or the file's own.
    bool LeseGrundbild() {
        bw_ = kopf_.Breite, bh_ = kopf_.Hoehe;
        pixel_ = static_cast<size_t>(bw_) * bh_;
        kopf_.Bildbytes = static_cast<int32_t>(pixel_);
        grund_.assign(pixel_, 0);
        if (!san_) return true;
        if (p_.Startbild && p_.Startbild->size() >= 768 + pixel_) {
            std::copy_n(p_.Startbild->begin() + 768, pixel_, grund_.begin());
            std::memcpy(offenePalette_, p_.Startbild->data(), 768);
        } else if (kopf_.Startbild) {
            if (!leser_.Packt(offenePalette_, 768) || !leser_.Packt(grund_.data(), pixel_, false))
                return Scheitert(BrleDateifehler, Oeffnungsfehler);
        }
        return true;
    }

    /// The part of the picture shown and where: missing sizes from the file, a missing place centred.
    void LegeAusschnittFest() {
        if (p_.Breite <= 0) p_.Breite = bw_;
        if (p_.Hoehe <= 0) p_.Hoehe = bh_;
        p_.Breite = std::min(p_.Breite, bw_);
        p_.Hoehe = std::min(p_.Hoehe, bh_);
        if (p_.ZielBreite <= 0) p_.ZielBreite = p_.Breite;
        if (p_.ZielHoehe <= 0) p_.ZielHoehe = p_.Hoehe;
        const int breit = p_.Anzeige == 3 ? p_.ZielBreite : p_.Anzeige == 4 ? 2 * p_.Breite : p_.Breite;
        const int hoch = p_.Anzeige == 3 ? p_.ZielHoehe : p_.Anzeige == 4 ? 2 * p_.Hoehe : p_.Hoehe;
        if (p_.X < 0) p_.X = (p_.SchirmBreite - breit) / 2;
        if (p_.Y < 0) p_.Y = (p_.SchirmHoehe - hoch) / 2;
    }

    /// The frame ring in the work memory: per slot the picture, then all palettes, frame types and
    /// sounds, then the sound being played; the range of frames and the first file's offset tables.
    bool LegeRingAn() {
        int32_t slots = 0;
        if (const int32_t r = PruefeBrleRing(kopf_, arbeitBytes_, slots); r != BrleOk)
            return Scheitert(r, r == BrleDateifehler             ? Oeffnungsfehler
                                : TonbytesProBild(kopf_) > 10240 ? "PufLenB>SOUNDPUF"
                                                                 : "SpeicherHolen");
        ton_ = static_cast<size_t>(TonbytesProBild(kopf_));
        letztes_ = kopf_.Bilder - 1;
        if (bereich_) {
            if (p_.ErstesBild > 0) bild_ = p_.ErstesBild;
            if (p_.LetztesBild >= 0) letztes_ = std::min(letztes_, p_.LetztesBild);
        }
        n_ = static_cast<size_t>(slots);
        p_.Arbeitsspeicher.assign((static_cast<size_t>(arbeitBytes_) / 1024 + 1) * 1024, 128);
        bilder_ = p_.Arbeitsspeicher.data();
        paletten_ = bilder_ + n_ * pixel_;
        typen_ = paletten_ + n_ * 768;
        toene_ = typen_ + n_;
        ausgabeTon_ = toene_ + n_ * ton_;
        spuren_ = std::max(1, static_cast<int>(kopf_.Tonart & 0xFF));
        LeseTabellen();
        return true;
    }

    /// From the start of a retrace: fill the ring, and show a frame at every tick until the files
    /// are out and the ring is empty, or Esc or the frame hook stops the play.
    void Spiele() {
        WaehleSchirm();
        // frames before the range are read and dropped
        for (int32_t i = 0; i < bild_ && (leser_.EinStrom || bildTabelle_.empty()); ++i)
            if (!LeseBild(0, i)) break;
        WarteRetraceAnfang();
        for (;;) {
            if (!FuelleRing()) return;
            if (!uhrLaeuft_ && !StarteUhr()) return;
            if (dateienAus_ && belegt_ == 0) break;
            ScrmZeit();  // lets the clock run
            if (PruefeTaste() && HoleTaste() == 27) p_.Abbruch = 17;
            if (p_.Abbruch) {
                Stoppe();
                Fehler(p_, BrleAbbruch, AllesGut);
                return;
            }
            if (TickFlagge) {
                TickFlagge = false;
                Zeige();
            }
        }
        Stoppe();
        Fehler(p_, BrleOk, AllesGut);
    }

private:
    bool Scheitert(int32_t code, const char* text) {
        Fehler(p_, code, text);
        return false;
    }

    void LeseVerzeichnis() {
        std::ifstream cfg("anim.cfg");
        std::string zeile;
        if (!cfg || !std::getline(cfg, zeile)) return;
        zeile.resize(std::min<size_t>(zeile.size(), 99));
        while (!zeile.empty() && static_cast<unsigned char>(zeile.back()) <= ' ') zeile.pop_back();
        if (!zeile.empty() && zeile.back() != '/' && zeile.back() != '\\') zeile += '/';
        Spielerverzeichnis = zeile;
    }

    /// The header of the open file; a later file of the list must be an ".ani" one. A file without
    /// header is one stream throughout, which begins with 32 bytes of the header's fields 16 to 44.
    bool LeseKopf(bool erste) {
        if (LeseAniKopf(leser_.Daten, kopf_) && (kopf_.Art == AniKopf::Ani || (erste && kopf_.Art == AniKopf::San))) {
            leser_.Pos = 48;
            leser_.EinStrom = false;
            return true;
        }
        uint8_t k[48] = {};
        leser_.EinStrom = true;
        LzssReset(leser_.Lzss);
        if (!leser_.Packt(k + 16, 32, false)) return false;
        LeseAniKopf(k, kopf_);
        kopf_.Breite = 320;
        kopf_.Hoehe = 200;
        return true;
    }

    /// Offset tables: one picture offset per frame, then per frame and track one sound offset.
    void LeseTabellen() {
        bildTabelle_.clear();
        tonTabelle_.clear();
        if (kopf_.Tabellen <= 0 || kopf_.Bilder <= 0) return;
        const uint64_t anzahl = static_cast<uint64_t>(kopf_.Bilder) * (1 + spuren_);
        if (static_cast<uint64_t>(kopf_.Tabellen) + anzahl * 4 > leser_.Daten.size()) return;
        for (uint64_t i = 0; i < anzahl; ++i) {
            const size_t o = static_cast<size_t>(kopf_.Tabellen + i * 4);
            const uint32_t wert = static_cast<uint32_t>(Lang(leser_.Daten, o));
            (i < static_cast<uint64_t>(kopf_.Bilder) ? bildTabelle_ : tonTabelle_).push_back(wert);
        }
    }

    /// Reads frame i of the current file into slot s; false at the end of the data.
    bool LeseBild(size_t s, int32_t i) {
        uint8_t* ziel = bilder_ + s * pixel_;
        if (!tonTabelle_.empty() && !leser_.EinStrom) {
            const size_t e = static_cast<size_t>(i) * spuren_ + (p_.Spur < spuren_ ? p_.Spur : 0);
            if (e < tonTabelle_.size()) leser_.Pos = tonTabelle_[e];
        }
        if (!leser_.Packt(toene_ + s * ton_, ton_)) return false;
        if (!bildTabelle_.empty() && !leser_.EinStrom && static_cast<size_t>(i) < bildTabelle_.size())
            leser_.Pos = bildTabelle_[i];
        if (san_) {
            uint8_t brleKopf[40];
            if (!leser_.Roh(brleKopf, 40)) return false;
            const uint32_t laenge = static_cast<uint32_t>(Lang(brleKopf, 20));
            if (laenge > leser_.Daten.size() * 9 + 64) return false;  // more than any packed stream holds
            gepackt_.assign(brleKopf, brleKopf + 40);
            gepackt_.resize(40 + static_cast<size_t>(laenge));
            if (!leser_.Packt(gepackt_.data() + 40, laenge)) return false;
            std::copy(grund_.begin(), grund_.end(), ziel);
            if (EntpackeBrle(gepackt_, std::span<uint8_t>(ziel, pixel_)) < 0) return false;
        } else if (!leser_.Packt(ziel, pixel_)) {
            return false;
        }
        if (!leser_.Packt(typen_ + s, 1)) return false;
        if (typen_[s] == 1 && !leser_.Packt(paletten_ + s * 768, 768, false)) return false;
        return true;
    }

    /// The next file of the list continues the ring; its frames must carry as much sound, and raw
    /// pictures as many bytes as a slot holds (else every later chunk would be read from the middle
    /// of another).
    bool NimmNaechsteDatei() {
        if (!leser_.Lade(Spielerverzeichnis + p_.Dateien[naechste_++]) || !LeseKopf(false) ||
            TonbytesProBild(kopf_) != static_cast<int32_t>(ton_) ||
            (!san_ && kopf_.Bildbytes != static_cast<int32_t>(pixel_))) {
            Stoppe();
            return Scheitert(BrleDateifehler, Oeffnungsfehler);
        }
        LeseTabellen();
        bild_ = 0;
        letztes_ = kopf_.Bilder - 1;
        return true;
    }

    /// Reads frames until one slot of the ring is left free or the list is out.
    bool FuelleRing() {
        while (!dateienAus_ && belegt_ + 1 < n_) {
            if (bild_ > letztes_ || !LeseBild(schreib_, bild_)) {
                if (naechste_ >= p_.Dateien.size()) {
                    dateienAus_ = true;
                    break;
                }
                if (!NimmNaechsteDatei()) return false;
                continue;
            }
            schreib_ = (schreib_ + 1) % n_;
            ++belegt_;
            ++bild_;
        }
        return true;
    }

    /// The frame clock: ten ticks per frame. With sound the clock would be the sound output, which
    /// the empty library never starts.
    bool StarteUhr() {
        if (mitTon_) return Scheitert(BrleDateifehler, Oeffnungsfehler);
        const uint32_t rate = kopf_.BilderOderTonbytes < 256
                                  ? static_cast<uint32_t>(kopf_.BilderOderTonbytes) * 10
                                  : static_cast<uint32_t>(int64_t(kopf_.Abtastrate) * 10 / kopf_.BilderOderTonbytes);
        uhr_ = FreierTimer();
        if (uhr_ < 0 || ScrmTimerSetze(uhr_, std::max<uint32_t>(rate, 1), Tick) != 0) {
            uhr_ = -1;
            return Scheitert(BrleSpeicherfehler, "SpeicherHolen");
        }
        uhrLaeuft_ = true;
        return true;
    }

    void Stoppe() {
        if (uhr_ >= 0) ScrmTimerLoesche(uhr_);
        uhr_ = -1;
    }

    /// The record's screen, else the library's draw buffer.
    void WaehleSchirm() {
        schirm_ = p_.Schirmspeicher;
        pitch_ = p_.SchirmPitch;
        if (schirm_.empty() && Schirm.Zeichenpuffer) {
            schirm_ = std::span<uint8_t>(Schirm.Zeichenpuffer,
                                         static_cast<size_t>(Schirm.BytesProZeile) * Schirm.SchirmHoehe);
            pitch_ = Schirm.BytesProZeile;
        }
    }

    /// Shows the oldest frame of the ring with its sound and palette. A new palette after the first
    /// goes into the other half of the colours, and the frame is drawn with that offset.
    void Zeige() {
        if (belegt_ == 0) return;
        std::memcpy(ausgabeTon_, toene_ + lese_ * ton_, ton_);
        if (typen_[lese_] == 1 && !san_) {
            std::memcpy(offenePalette_, paletten_ + lese_ * 768, 768);
            palOffen_ = true;
        }
        if (palOffen_) {
            if (erstePalette_) {
                LadeBrlePalette(offenePalette_, 0, 256);
                erstePalette_ = false;
            } else {
                farbOffset_ ^= 128;
                LadeBrlePalette(offenePalette_, farbOffset_, 128);
            }
            palOffen_ = false;
        }
        // The part of the record's width and height, from the picture's top left corner.
        ZeigeBrleBild(std::span<const uint8_t>(bilder_ + lese_ * pixel_, pixel_), p_.Breite, p_.Hoehe, schirm_, pitch_,
                      p_.X, p_.Y, p_.Anzeige, p_.ZielBreite, p_.ZielHoehe, p_.Muster, farbOffset_, bw_);
        if (BildHook) BildHook(p_);
        ++p_.AktuellesBild;
        lese_ = (lese_ + 1) % n_;
        --belegt_;
    }

    BrleParameter& p_;
    const int32_t arbeitBytes_;
    const bool bereich_;
    bool mitTon_ = false;
    uint8_t farbOffset_ = 0;
    bool palOffen_ = true, erstePalette_ = true;
    uint8_t offenePalette_[768];

    AniLeser leser_;
    size_t naechste_ = 0;
    AniKopf kopf_;
    bool san_ = false;
    int bw_ = 0, bh_ = 0;
    size_t pixel_ = 0;
    std::vector<uint8_t> grund_, gepackt_;
    std::vector<uint32_t> bildTabelle_, tonTabelle_;
    int spuren_ = 1;

    size_t n_ = 0, ton_ = 0;
    int32_t bild_ = 0, letztes_ = 0;
    uint8_t *bilder_ = nullptr, *paletten_ = nullptr, *typen_ = nullptr, *toene_ = nullptr, *ausgabeTon_ = nullptr;
    size_t schreib_ = 0, lese_ = 0, belegt_ = 0;
    bool uhrLaeuft_ = false, dateienAus_ = false;
    int uhr_ = -1;

    std::span<uint8_t> schirm_;
    int pitch_ = 320;
};

}  // namespace

void SpieleBrleAni(BrleParameter& p) {
    Abspielung a(p);
    if (!a.PruefeDateiliste() || !a.OeffneErsteDatei() || !a.LeseGrundbild()) return;
    a.LegeAusschnittFest();
    if (a.LegeRingAn()) a.Spiele();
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
