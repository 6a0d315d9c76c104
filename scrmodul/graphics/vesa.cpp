// Modes, VESA information, banks, line width, display start, DAC and the screen geometry.
#include "scrmodul/graphics/vesa.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/maschine.h"
#include "scrmodul/core/dpmi.h"
#include "scrmodul/core/inidatei.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/graphics/karte.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/input/maus.h"

VesaZustand Vesa;

namespace {

constexpr uint16_t VbeErfolg = 0x004F;

uint16_t Lese16(const uint8_t* p, int stelle) {
    return static_cast<uint16_t>(p[stelle] | (p[stelle + 1] << 8));
}
uint32_t Lese32(const uint8_t* p, int stelle) {
    return Lese16(p, stelle) | (static_cast<uint32_t>(Lese16(p, stelle + 2)) << 16);
}

uint16_t VbeVersion() {
    return Lese16(Vesa.Kontrollerinfo, 4);
}
uint16_t Modusattribute() {
    return Lese16(Vesa.Modusinfo, 0);
}

VideoRegister Vbe(uint16_t funktion, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0, uint8_t* puffer = nullptr) {
    VideoRegister r;
    r.ax = funktion;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    r.Puffer = puffer;
    VideoBios(r);
    return r;
}

// "V..." selects the BIOS path (-1); a leading number is the CRTC unit; empty keeps the unit.
void WaehleEinheit(const char* wert, int32_t& einheit) {
    if (!wert[0]) return;
    if (wert[0] == 'V' || wert[0] == 'v')
        einheit = -1;
    else
        einheit = std::atoi(wert);
}

// vesa.cfg: two lines of "word value"; the second word of each line is the setting.
void LeseVesaCfg() {
    Strom* datei = Dateizugriff.Oeffnen("vesa.cfg", "rt");
    if (!datei) return;
    char* ziele[2] = {VesaDaten1, VesaDaten2};
    for (char* ziel : ziele) {
        char zeile[91] = {};
        if (!LeseIniZeile(zeile, 90, datei)) break;
        char wort[91] = {}, wert[91] = {};
        if (std::sscanf(zeile, "%90s %90s", wort, wert) == 2) {
            std::strncpy(ziel, wert, 39);
            ziel[39] = 0;
        }
    }
    Dateizugriff.Schliessen(datei);
}

int GranularitaetsShift(int kilobyte) {
    const int q = 64 / kilobyte;
    int shift = 0;
    for (int rest = q - 1; rest > 0; rest >>= 1) ++shift;
    return shift;
}

void BankRufen(int bank) {
    (Vesa.BankFunktion ? Vesa.BankFunktion : BankSetzenDpmi)(bank);
}

// The real-mode transfer block of the information calls, freed when it goes out of scope.
struct DosBlock {
    uint16_t Selektor = 0, Segment = 0;
    uint8_t* Daten = nullptr;
    DosBlock() {
        if (DosSpeicherHolen(1024, &Selektor, &Segment) == 0) Daten = DosAdresse(Segment);
    }
    ~DosBlock() {
        if (Daten) DosSpeicherFrei(Selektor);
    }
};

int16_t Kurz(int64_t wert) {
    return static_cast<int16_t>(wert);
}

void SetzeGeometrie(int breite) {
    Schirm.ZeichenSeite = Schirm.SichtSeite = 0;
    Schirm.Zeichenpuffer = Schirm.Videospeicher;
    Schirm.Linear = 0;
    Schirm.BankOffset = 0;
    Schirm.SchirmBreite = Schirm.KoordBreite = breite;
    Schirm.SchirmHoehe = Schirm.KoordHoehe = 480;
    MausBereichSetzen(breite, 480);
    pc::SetzeMausFenster(HoleScrollPos(), breite);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Modes and BIOS

int SetzeVesaModus(int modus) {
    VideoRegister r = Vbe(0x4F02, static_cast<uint16_t>(modus));
    if ((r.ax & 0xFF) != 0x4F) return -1;
    Vesa.VideoModus = modus;
    return r.ax >> 8;
}

void SetzeVideoModus(int modus) {
    VideoRegister r;
    r.ax = static_cast<uint16_t>(modus & 0xFF);
    VideoBios(r);
    Vesa.VideoModus = modus;
}

int HoleVideoModus() {
    VideoRegister r;
    r.ax = 0x0F00;
    VideoBios(r);
    return r.ax & 0xFF;
}

int HoleAktuellenModus() {
    return Vesa.VideoModus;
}

int InitVesa(int modus) {
    if (!VesaDaten1[0] || !VesaDaten2[0]) LeseVesaCfg();
    WaehleEinheit(VesaDaten1, Vesa.ZeilenEinheit);
    WaehleEinheit(VesaDaten2, Vesa.StartEinheit);

    DosBlock dos;
    if (!dos.Daten) return 10;
    uint8_t* block = dos.Daten;
    std::memset(block, 0, 1024);
    VideoRegister r = Vbe(0x4F00, 0, 0, 0, block);
    std::memcpy(Vesa.Kontrollerinfo, block, 256);
    if (r.ax != VbeErfolg) return -11;
    for (int i = 0; i < 4; ++i)
        if (std::toupper(block[i]) != "VESA"[i]) return -3;

    std::memset(block, 0, 1024);
    r = Vbe(0x4F01, 0, static_cast<uint16_t>(modus), 0, block);
    std::memcpy(Vesa.Modusinfo, block, 256);
    if (r.ax != VbeErfolg) return -1;
    // A window coarser than 64 KB or without a granularity cannot be banked in 64 KB steps.
    const int granularitaet = Lese16(Vesa.Modusinfo, 4);
    if (granularitaet < 1 || granularitaet > 64) return -1;
    Schirm.GranularitaetsShift = static_cast<uint8_t>(GranularitaetsShift(granularitaet));
    return 0;
}

void BildschirmAn() {
    VideoRegister r;
    r.ax = 0x1200;
    r.bx = 0x36;
    VideoBios(r);
}

void BildschirmAus() {
    VideoRegister r;
    r.ax = 0x1201;
    r.bx = 0x36;
    VideoBios(r);
}

// The DAC index is one byte and steps on by itself, so a run past entry 255 goes on at 0.
void SetzeDac(const uint8_t* rgb, int erster, int anzahl) {
    int eintrag = static_cast<uint16_t>(erster) & 0xFF;
    int rest = static_cast<uint16_t>(anzahl);
    if (!rgb || anzahl < 1) return;
    while (rest > 0) {
        const int stueck = std::min(rest, 256 - eintrag);
        pc::SetzeDac(eintrag, stueck, rgb);
        rgb += stueck * 3;
        rest -= stueck;
        eintrag = 0;
    }
}

void HoleDac(uint8_t* rgb, int erster, int anzahl) {
    int eintrag = static_cast<uint16_t>(erster) & 0xFF;
    int rest = static_cast<uint16_t>(anzahl);
    if (!rgb || anzahl < 1) return;
    while (rest > 0) {
        const int stueck = std::min(rest, 256 - eintrag);
        pc::HoleDac(eintrag, stueck, rgb);
        rgb += stueck * 3;
        rest -= stueck;
        eintrag = 0;
    }
}

int HoleBitsProPixel() {
    const int bits = Vesa.Modusinfo[25];
    if (!(Modusattribute() & 2) || bits > 32) return -1;
    return bits;
}

int HoleBytesProZeile() {
    return Lese16(Vesa.Modusinfo, 16);
}

int HoleFarbFelder(uint8_t aus[8]) {
    if (VbeVersion() < 0x0102) return -1;
    if (!(Modusattribute() & 2)) return -2;
    for (int feld = 0; feld < 4; ++feld) {
        aus[feld * 2] = Vesa.Modusinfo[32 + feld * 2];
        aus[feld * 2 + 1] = Vesa.Modusinfo[31 + feld * 2];
    }
    return 0;
}

uint32_t HoleLinearAdresse() {
    return VbeVersion() >= 0x0200 ? Lese32(Vesa.Modusinfo, 40) : 0;
}

void ZeigeVesaInfo() {
    const uint8_t* k = Vesa.Kontrollerinfo;
    const uint8_t* m = Vesa.Modusinfo;
    fmt::print("Signatur: {:.4s}\nVersion: {:04x}\nOEM: {:08x}\nFaehigkeiten: {:08x}\nModusliste: {:08x}\n",
               reinterpret_cast<const char*>(k), Lese16(k, 4), Lese32(k, 6), Lese32(k, 10), Lese32(k, 14));
    fmt::print("Attribute: {:04x}\nFenster A: {:02x}\nFenster B: {:02x}\nGranularitaet: {}\nFenstergroesse: {}\n",
               Lese16(m, 0), m[2], m[3], Lese16(m, 4), Lese16(m, 6));
    fmt::print("Segment A: {:04x}\nSegment B: {:04x}\nFensterfunktion: {:08x}\nBytes pro Zeile: {}\n", Lese16(m, 8),
               Lese16(m, 10), Lese32(m, 12), Lese16(m, 16));
    fmt::print("Aufloesung: {} x {}\nZeichenzelle: {} x {}\nEbenen: {}\nBits pro Pixel: {}\nBaenke: {}\n",
               Lese16(m, 18), Lese16(m, 20), m[22], m[23], m[24], m[25], m[26]);
    fmt::print("Speichermodell: {}\nBankgroesse: {}\nBildseiten: {}\n", m[27], m[28], m[29]);
    fmt::print("Rot: {}/{}\nGruen: {}/{}\nBlau: {}/{}\nReserviert: {}/{}\nDirektfarbe: {:02x}\nLinear: {:08x}\n", m[31],
               m[32], m[33], m[34], m[35], m[36], m[37], m[38], m[39], Lese32(m, 40));
    for (int i = 50; i < 64; ++i) fmt::print("[0x{:02x}] = {:02x}\n", i, m[i]);
}

// ---------------------------------------------------------------------------------------------
// Banks, line width, display start

void BankSetzenDpmi(int bank) {
    const uint16_t stelle = static_cast<uint16_t>(static_cast<uint16_t>(bank) << Schirm.GranularitaetsShift);
    Vbe(0x4F05, 1, 0, stelle);
    Vbe(0x4F05, 0, 0, stelle);
}

int HoleBank() {
    return Vbe(0x4F05, 0x0100).dx >> Schirm.GranularitaetsShift;
}

void WaehleBank(uint32_t offset) {
    const uint16_t bank = static_cast<uint16_t>(offset >> 16);
    if (bank == Schirm.AktuelleBank) return;
    BankRufen(bank);
    Schirm.AktuelleBank = bank;
}

void SetzeZeilenBreite(int pixel) {
    if (Vesa.ZeilenEinheit == -1) {
        if (VbeVersion() <= 0x0100) return;
        Vbe(0x4F06, 0, static_cast<uint16_t>(pixel));
        Vesa.LogZeilenbytes = HoleZeilenBreite();
        return;
    }
    const int einheit = Vesa.ZeilenEinheit;
    if (einheit <= 0) return;
    const int k = (pixel + einheit - 1) / einheit;
    Vesa.LogZeilenbytes = k * einheit;
    CrtcSchreiben(0x13, static_cast<uint8_t>(k), einheit);
}

int HoleZeilenBreite() {
    if (Vesa.ZeilenEinheit > 0) return CrtcLesen(0x13) * Vesa.ZeilenEinheit;
    if (VbeVersion() <= 0x0100) return Vesa.LogZeilenbytes;
    return Vbe(0x4F06, 1).cx;
}

void SetzeCrtcStart(unsigned adresse) {
    CrtcSchreiben(0x0C, static_cast<uint8_t>(adresse >> 8), 0);
    CrtcSchreiben(0x0D, static_cast<uint8_t>(adresse), 0);
}

void SetzeAnzeigeStart(int x, int y) {
    if (Vesa.Korrektur) {
        // Some cards show garbage when the start lies in the last 8 bytes of a 256-byte stretch
        // of the line; without such a stretch (line bytes a multiple of 256) nothing moves.
        const int m = Vesa.LogZeilenbytes % 256;
        if (m != 0) {
            const int rest = (x + 8) % m;
            if (rest < 8) x = x - rest - 1;
        }
    }
    if (Vesa.StartEinheit == -1) {
        if (VbeVersion() <= 0x0100) return;
        Vbe(0x4F07, 0, static_cast<uint16_t>(x), static_cast<uint16_t>(y));
        return;
    }
    x &= ~1;
    SetzeCrtcStart(static_cast<unsigned>(x) / 4);
    PanningSchreiben(static_cast<uint8_t>(x & 3));
    Vesa.StartX = x;
    Vesa.StartY = y;
}

void HoleAnzeigeStart(int* x, int* y) {
    if (Vesa.StartEinheit != -1) {
        *x = Vesa.StartX;
        *y = Vesa.StartY;
        return;
    }
    if (VbeVersion() <= 0x0100) return;
    const VideoRegister r = Vbe(0x4F07, 1);
    *x = r.cx;
    *y = r.dx;
}

// ---------------------------------------------------------------------------------------------
// Geometry and coordinates

int SetzeBreite640() {
    SetzeGeometrie(640);
    return 0;
}

int SetzeBreite1088() {
    SetzeGeometrie(1088);
    return 0;
}

int SetzeBreite1920() {
    SetzeGeometrie(1920);
    return 0;
}

int SetzeLogBreite() {
    ScrollAus();
    if (Breitbild && Schirm.SchirmBreite > 640) {
        SetzeZeilenBreite(Schirm.SchirmBreite);
        const int n = HoleZeilenBreite();
        if (n < Schirm.SchirmBreite)
            ScrmFehler("LogBreite:%d nicht einstellbar\nanderes VESA-BIOS laden oder mit PARAM_0 starten !",
                       Schirm.SchirmBreite);
        SetzeAusschnitt(0, 0, n, 480);
        Schirm.BytesProZeile = n;
    } else {
        SetzeZeilenBreite(640);
        SetzeAusschnitt(0, 0, 640, 480);
        Schirm.BytesProZeile = 640;
    }
    SetzeAnzeigeStart(0, 0);
    pc::SetzeMausFenster(HoleScrollPos(), Schirm.SchirmBreite);
    return 0;
}

void SetzeKoordGroesse(int w, int h) {
    Schirm.KoordBreite = Kurz(w);
    Schirm.KoordHoehe = Kurz(h);
    MausProgrammGroesse(Schirm.KoordBreite, Schirm.KoordHoehe);
}

void SetzeSchirmGroesse(int w, int h) {
    Schirm.SchirmBreite = Kurz(w);
    Schirm.SchirmHoehe = Kurz(h);
    MausInterneGroesse(Schirm.SchirmBreite, Schirm.SchirmHoehe);
}

void SetzeAusschnitt(int x0, int y0, int x1, int y1) {
    Schirm.ClipX0 = std::max(x0, 0);
    Schirm.ClipY0 = std::max(y0, 0);
    Schirm.ClipX1 = std::min(x1, Schirm.SchirmBreite);
    Schirm.ClipY1 = std::min(y1, Schirm.SchirmHoehe);
}

namespace {
// (wert * nach + von / 2) / von, truncated towards zero, cut to 16 bits; a size of 0 scales nothing.
int Skaliere(int wert, int von, int nach) {
    if (von == nach || von == 0) return wert;
    return Kurz((static_cast<int64_t>(wert) * nach + von / 2) / von);
}
}  // namespace

int SkaliereX(int x) {
    return Skaliere(x, Schirm.KoordBreite, Schirm.SchirmBreite);
}
int SkaliereY(int y) {
    return Skaliere(y, Schirm.KoordHoehe, Schirm.SchirmHoehe);
}
int SkaliereXZurueck(int x) {
    return Skaliere(x, Schirm.SchirmBreite, Schirm.KoordBreite);
}
int SkaliereYZurueck(int y) {
    return Skaliere(y, Schirm.SchirmHoehe, Schirm.KoordHoehe);
}

int SchalteSkalierung() {
    Schirm.Skalierung = !Schirm.Skalierung;
    return Schirm.Skalierung;
}

void SetzeZeilenHoehe(int h) {
    Schirm.Zeilenhoehe = static_cast<uint8_t>(h);
}
GanzerAusschnitt::GanzerAusschnitt() : x0_(Schirm.ClipX0), y0_(Schirm.ClipY0), x1_(Schirm.ClipX1), y1_(Schirm.ClipY1) {
    SetzeAusschnitt(0, 0, std::min(Schirm.SchirmBreite, Schirm.BytesProZeile), Schirm.SchirmHoehe);
}

GanzerAusschnitt::GanzerAusschnitt(int breite, int hoehe)
    : x0_(Schirm.ClipX0), y0_(Schirm.ClipY0), x1_(Schirm.ClipX1), y1_(Schirm.ClipY1) {
    SetzeAusschnitt(0, 0, breite, hoehe);
}

GanzerAusschnitt::~GanzerAusschnitt() {
    Schirm.ClipX0 = x0_;
    Schirm.ClipY0 = y0_;
    Schirm.ClipX1 = x1_;
    Schirm.ClipY1 = y1_;
}

void SetzeVga320() {
    Schirm.Vga320 = 1;
}
void SetzeVesa640() {
    Schirm.Vga320 = 0;
}

// ---------------------------------------------------------------------------------------------
// Start and stop

namespace {
void SetzeSchirmMasse(int breite, int hoehe) {
    Schirm.SchirmBreite = Schirm.KoordBreite = breite;
    Schirm.SchirmHoehe = Schirm.KoordHoehe = hoehe;
    Schirm.SichtBreite = Schirm.BytesProZeile = breite;
    Schirm.ClipX0 = Schirm.ClipY0 = 0;
    Schirm.ClipX1 = breite;
    Schirm.ClipY1 = hoehe;
}
}  // namespace

int StarteBildschirm() {
    Vesa.Korrektur = AnzeigeKorrektur;
    Schirm.AktuelleBank = 0x7FFF;
    if (Schirm.Vga320) {
        SetzeVideoModus(0x13);
        SetzeSchirmMasse(320, 200);
    } else {
        if (InitVesa(0x101) != 0) return -1;
        if (SetzeVesaModus(0x101) != 0) return -2;
        SetzeSchirmMasse(640, 480);
        Vesa.LogZeilenbytes = 640;
        if (Breitbild) {
            SetzeZeilenBreite(1920);
            const int breit = HoleZeilenBreite();
            SetzeZeilenBreite(640);
            const int schmal = HoleZeilenBreite();
            if (breit < 1920 || schmal != 640) Breitbild = 0;
        }
    }
    Schirm.Bilder = static_cast<BildBlock*>(ScrmAllocNr(sizeof(BildBlock)));
    if (!Schirm.Bilder) return -3;
    std::memset(Schirm.Bilder, 0, sizeof(BildBlock));
    Schirm.Hintergrund = Schirm.Bilder->Hintergrund;
    Schirm.Nebenseite = Schirm.Bilder->Nebenseite;
    Schirm.Reserve = Schirm.Bilder->Reserve;
    Schirm.Videospeicher = Schirm.Sichtpuffer = Schirm.Zeichenpuffer = pc::Videospeicher();
    Schirm.Linear = Schirm.BankOffset = 0;
    Schirm.ZeichenSeite = Schirm.SichtSeite = 0;
    SetzeScrollZustandZurueck();
    pc::SetzeMausFenster(0, Schirm.SchirmBreite);
    return 0;
}

void StoppeBildschirm(int startModus) {
    BildschirmAn();
    SetzeVideoModus(startModus < 0x13 ? startModus : 3);
    VergissBildBlock();
}

void VergissBildBlock() {
    Schirm.Bilder = nullptr;
    Schirm.Hintergrund = Schirm.Nebenseite = Schirm.Reserve = nullptr;
    Schirm.Zeichenpuffer = Schirm.Sichtpuffer = Schirm.Videospeicher;
    Schirm.Linear = 0;
}
