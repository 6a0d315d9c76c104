// The one screen state that every drawing routine reads, and the picture block: a palette and three
// 640 x 480 pictures back to back. Also the colour translation of the 17 standard colours.
#pragma once

#include <cstdint>

inline constexpr int BildBreite = 640;
inline constexpr int BildHoehe = 480;
inline constexpr int BildBytes = BildBreite * BildHoehe;

/// The picture block, one `ScrmAlloc` block of 922,368 bytes. A wide picture loaded into the
/// background picture runs on over the off-screen page and the spare buffer.
struct BildBlock {
    uint8_t Palette[768];
    uint8_t Hintergrund[BildBytes];
    uint8_t Nebenseite[BildBytes];
    uint8_t Reserve[BildBytes];
};
static_assert(sizeof(BildBlock) == 922368);

/// Where a page lies: display start and offset into video memory.
struct SeitenEintrag {
    int32_t StartX, StartY, Offset;
};

struct SchirmZustand {
    int32_t KoordBreite = 640, KoordHoehe = 480;    // program coordinate space
    int32_t SchirmBreite = 640, SchirmHoehe = 480;  // the screen that drawing addresses
    int32_t SichtBreite = 640;                      // what the monitor shows
    int32_t BytesProZeile = 640;
    int32_t ClipX0 = 0, ClipY0 = 0, ClipX1 = 640, ClipY1 = 480;  // x0 <= x < x1, y0 <= y < y1
    uint8_t Skalierung = 0;
    uint8_t Farbuebersetzen = 1;
    uint8_t Zeilenhoehe = 11;
    int32_t ZeichenSeite = 0, SichtSeite = 0;
    uint8_t* Videospeicher = nullptr;
    SeitenEintrag Seiten[2] = {{0, 0, 0}, {0, 512, 0x50000}};
    // current palette, 6-bit values; at load black, white, red, green, blue, yellow, two greys
    uint8_t Palette[768] = {0, 0, 0, 63, 63, 63, 63, 0, 0, 0, 63, 0, 0, 0, 63, 63, 63, 0, 32, 32, 32, 16, 16, 16};
    // 8-bit RGB of the standard colours
    uint8_t Standardfarben[17][3] = {{0, 0, 0},       {255, 255, 255}, {176, 44, 12}, {0, 116, 36},    {0, 36, 184},
                                     {255, 220, 113}, {142, 142, 142}, {53, 53, 53},  {237, 183, 148}, {0, 160, 0},
                                     {0, 91, 0},      {237, 71, 0},    {128, 24, 42}, {0, 155, 198},   {0, 47, 116},
                                     {235, 175, 0},   {151, 91, 32}};
    BildBlock* Bilder = nullptr;
    uint8_t* Hintergrund = nullptr;    // Bilder->Hintergrund
    uint8_t* Sichtpuffer = nullptr;    // the shown page: video memory
    uint8_t* Zeichenpuffer = nullptr;  // video memory or the off-screen page
    uint8_t* Nebenseite = nullptr;
    uint8_t* Reserve = nullptr;
    int32_t Linear = 0;      // 1: the draw buffer is ordinary memory
    int32_t BankOffset = 0;  // offset of the draw page in video memory
    uint16_t AktuelleBank = 0x7FFF;
    uint8_t GranularitaetsShift = 0;
    uint8_t Mausmodus = 0;
    uint8_t ErstesZeigen = 1;
    uint8_t Vga320 = 0;
};

/// The process-wide screen state.
extern SchirmZustand Schirm;

/// Colour translation: entries 0 to 16 are the palette entries nearest to the standard colours,
/// entry 17 is always 255. Rebuilt from the current palette by `PasseFarbenAn`; at load it holds
/// the translation of the palette at load.
extern uint8_t Farbuebersetzung[18];

/// The palette entry a primitive writes for a colour number: translated while the switch is on and
/// the number names a standard colour (0 to 17); any other number is used as it stands.
inline uint8_t SchirmFarbe(int farbe) {
    if (Schirm.Farbuebersetzen && farbe >= 0 && farbe < 18) return Farbuebersetzung[farbe];
    return static_cast<uint8_t>(farbe);
}

/// True on a wide screen that scrolls by redrawing the visible window from the background picture
/// (no hardware scrolling): every drawing operation then subtracts the scroll position from x.
bool IstSoftwareBreitbild();
/// The scroll position on a software-scrolled wide screen, else 0: what drawing subtracts from x.
int ScrollVersatz();
