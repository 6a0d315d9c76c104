// The card model behind the video BIOS calls: mode tables, information blocks and the registers,
// mapped onto the machine's flat video memory.
#include "scrmodul/graphics/karte.h"

#include <cstring>

#include "platform/maschine.h"
#include "scrmodul/core/dpmi.h"

KartenModell Karte;

namespace {

struct Modus {
    uint16_t Nummer;
    uint16_t Breite, Hoehe;
    uint8_t Bits;
};

constexpr Modus Modi[] = {
    {0x100, 640, 400, 8},  {0x101, 640, 480, 8},   {0x103, 800, 600, 8},   {0x105, 1024, 768, 8},
    {0x10D, 320, 200, 15}, {0x10E, 320, 200, 16},  {0x10F, 320, 200, 24},  {0x110, 640, 480, 15},
    {0x111, 640, 480, 16}, {0x112, 640, 480, 24},  {0x113, 800, 600, 15},  {0x114, 800, 600, 16},
    {0x115, 800, 600, 24}, {0x116, 1024, 768, 15}, {0x117, 1024, 768, 16}, {0x118, 1024, 768, 24},
};

constexpr uint16_t VbeErfolg = 0x004F;
constexpr uint16_t VbeFehler = 0x014F;
constexpr uint8_t BiosModusVesa = 0xFF;  // what function 0Fh reports while a VESA mode is set

struct KartenZustand {
    uint8_t BiosModus = 3;
    uint16_t VesaModus = 0;
    uint16_t Fenster[2] = {0, 0};  // window A and B positions in granularity units
    uint8_t Crtc[0x19] = {};
    uint8_t Panning = 0;
};
KartenZustand Zustand;

const Modus* SucheModus(int nummer) {
    for (const Modus& m : Modi)
        if (m.Nummer == (nummer & 0x1FF)) return &m;
    return nullptr;
}

int BytesProPixel() {
    return pc::BitsProPixel() <= 8 ? 1 : (pc::BitsProPixel() + 7) / 8;
}

void Schreibe16(uint8_t* p, int stelle, uint16_t wert) {
    p[stelle] = static_cast<uint8_t>(wert);
    p[stelle + 1] = static_cast<uint8_t>(wert >> 8);
}

void Schreibe32(uint8_t* p, int stelle, uint32_t wert) {
    Schreibe16(p, stelle, static_cast<uint16_t>(wert));
    Schreibe16(p, stelle + 2, static_cast<uint16_t>(wert >> 16));
}

// Controller information: signature, version, OEM text and the mode list in the block's reserved
// area (far pointers with segment 0: the transfer block itself).
void FuelleKontrollerinfo(uint8_t* p) {
    std::memcpy(p, "VESA", 4);
    Schreibe16(p, 4, Karte.VbeVersion);
    constexpr int OemStelle = 0x80, ListenStelle = 0x22;
    Schreibe32(p, 6, OemStelle);
    Schreibe32(p, 10, 0);  // capabilities: 6-bit DAC, VGA compatible
    Schreibe32(p, 14, ListenStelle);
    Schreibe16(p, 18, static_cast<uint16_t>(pc::VideospeicherGroesse / 65536));
    int stelle = ListenStelle;
    for (const Modus& m : Modi) {
        Schreibe16(p, stelle, m.Nummer);
        stelle += 2;
    }
    Schreibe16(p, stelle, 0xFFFF);
    std::memcpy(p + OemStelle, "Kordavine model card", 21);
}

// Mode information in the standard layout (offsets as the card's documentation gives them).
void FuelleModusinfo(uint8_t* p, const Modus& m) {
    const bool direkt = m.Bits > 8;
    const int bytes = m.Bits <= 8 ? 1 : (m.Bits + 7) / 8;
    const bool mitFeldern = Karte.VbeVersion >= 0x0102;
    // supported, extended information (from 1.2), colour, graphics, linear frame buffer (from 2.0)
    uint16_t attribute = 0x0001 | 0x0008 | 0x0010;
    if (mitFeldern) attribute |= 0x0002;
    if (Karte.VbeVersion >= 0x0200) attribute |= 0x0080;
    Schreibe16(p, 0, attribute);
    p[2] = 0x07;  // window A: present, readable, writable
    p[3] = 0x00;
    Schreibe16(p, 4, Karte.FensterKB);
    Schreibe16(p, 6, 64);
    Schreibe16(p, 8, 0xA000);
    Schreibe16(p, 16, static_cast<uint16_t>(m.Breite * bytes));
    Schreibe16(p, 18, m.Breite);
    Schreibe16(p, 20, m.Hoehe);
    p[22] = 8;
    p[23] = 16;
    p[24] = 1;
    p[25] = m.Bits;
    p[26] = 1;
    p[27] = direkt ? 6 : 4;  // direct colour or packed pixel
    p[29] = static_cast<uint8_t>(pc::VideospeicherGroesse / (m.Breite * bytes * m.Hoehe) - 1);
    p[30] = 1;
    if (direkt) {
        // mask size, then field position, for red, green, blue and reserved
        static constexpr uint8_t felder15[8] = {5, 10, 5, 5, 5, 0, 1, 15};
        static constexpr uint8_t felder16[8] = {5, 11, 6, 5, 5, 0, 0, 0};
        static constexpr uint8_t felder24[8] = {8, 16, 8, 8, 8, 0, 0, 0};
        const uint8_t* f = m.Bits == 15 ? felder15 : m.Bits == 16 ? felder16 : felder24;
        std::memcpy(p + 31, f, 8);
    }
    if (Karte.VbeVersion >= 0x0200) Schreibe32(p, 40, VideospeicherPhysisch);
}

void Vbe(VideoRegister& r) {
    const uint8_t funktion = static_cast<uint8_t>(r.ax);
    if (Karte.VbeVersion == 0) return;  // no extensions: AX comes back unchanged
    const bool ab12 = Karte.VbeVersion >= 0x0102;
    switch (funktion) {
        case 0x00:
            std::memset(r.Puffer, 0, 256);
            FuelleKontrollerinfo(r.Puffer);
            r.ax = VbeErfolg;
            return;
        case 0x01: {
            const Modus* m = SucheModus(r.cx);
            if (!m) {
                r.ax = VbeFehler;
                return;
            }
            std::memset(r.Puffer, 0, 256);
            FuelleModusinfo(r.Puffer, *m);
            r.ax = VbeErfolg;
            return;
        }
        case 0x02: {
            const Modus* m = SucheModus(r.bx);
            if (!m) {
                r.ax = VbeFehler;
                return;
            }
            pc::SetzeGrafikmodus(m->Breite, m->Hoehe, m->Bits);
            Zustand.VesaModus = m->Nummer;
            Zustand.BiosModus = BiosModusVesa;
            Zustand.Fenster[0] = Zustand.Fenster[1] = 0;
            r.ax = VbeErfolg;
            return;
        }
        case 0x03:
            r.bx = Zustand.VesaModus;
            r.ax = VbeErfolg;
            return;
        case 0x05: {
            const int fenster = r.bx & 1;
            if ((r.bx >> 8) == 0)
                Zustand.Fenster[fenster] = r.dx;
            else
                r.dx = Zustand.Fenster[fenster];
            r.ax = VbeErfolg;
            return;
        }
        case 0x06: {
            if (!ab12) return;
            const uint8_t unter = static_cast<uint8_t>(r.bx);
            const int bpp = BytesProPixel();
            if (unter == 0) pc::SetzeZeilenbytes(r.cx * bpp);
            if (unter == 2) pc::SetzeZeilenbytes(r.cx);
            const int zeilenbytes = pc::Zeilenbytes();
            r.bx = static_cast<uint16_t>(zeilenbytes);
            r.cx = static_cast<uint16_t>(zeilenbytes / bpp);
            r.dx = static_cast<uint16_t>(pc::VideospeicherGroesse / zeilenbytes);
            r.ax = VbeErfolg;
            return;
        }
        case 0x07: {
            if (!ab12) return;
            const int bpp = BytesProPixel();
            const uint32_t zeilenbytes = static_cast<uint32_t>(pc::Zeilenbytes());
            if ((r.bx & 0xFF) == 0) {
                pc::SetzeAnzeigeStart(r.dx * zeilenbytes + static_cast<uint32_t>(r.cx) * bpp);
            } else {
                const uint32_t start = pc::AnzeigeStart();
                r.bx = 0;
                r.dx = static_cast<uint16_t>(start / zeilenbytes);
                r.cx = static_cast<uint16_t>(start % zeilenbytes / bpp);
            }
            r.ax = VbeErfolg;
            return;
        }
        default: r.ax = VbeFehler; return;
    }
}

void BiosModusSetzen(uint8_t modus) {
    const uint8_t nummer = modus & 0x7F;
    if (nummer == 0x13)
        pc::SetzeGrafikmodus(320, 200, 8);
    else
        pc::SetzeTextmodus();  // every other BIOS mode shows as the text screen
    Zustand.BiosModus = nummer;
    Zustand.VesaModus = 0;
}

}  // namespace

void VideoBios(VideoRegister& r) {
    const uint8_t ah = static_cast<uint8_t>(r.ax >> 8);
    switch (ah) {
        case 0x00: BiosModusSetzen(static_cast<uint8_t>(r.ax)); return;
        case 0x0F: r.ax = static_cast<uint16_t>((r.ax & 0xFF00) | Zustand.BiosModus); return;
        case 0x12:
            if ((r.bx & 0xFF) == 0x36) {
                pc::SetzeBildschirmAn((r.ax & 0xFF) == 0);
                r.ax = static_cast<uint16_t>((r.ax & 0xFF00) | 0x12);
            }
            return;
        case 0x4F: Vbe(r); return;
        default: return;
    }
}

namespace {
void ZeigeCrtcStart() {
    const uint32_t adresse = (static_cast<uint32_t>(Zustand.Crtc[0x0C]) << 8) | Zustand.Crtc[0x0D];
    pc::SetzeAnzeigeStart(adresse * 4 + Zustand.Panning);
}
}  // namespace

void CrtcSchreiben(int index, uint8_t wert, int einheit) {
    if (index < 0 || index >= static_cast<int>(sizeof Zustand.Crtc)) return;
    Zustand.Crtc[index] = wert;
    if (index == 0x13) pc::SetzeZeilenbytes(wert * einheit);
    if (index == 0x0C || index == 0x0D) ZeigeCrtcStart();
}

uint8_t CrtcLesen(int index) {
    if (index < 0 || index >= static_cast<int>(sizeof Zustand.Crtc)) return 0;
    return Zustand.Crtc[index];
}

void PanningSchreiben(uint8_t wert) {
    Zustand.Panning = wert & 7;
    ZeigeCrtcStart();
}
