// Sprite sets (brushes): the run-length "RLES" layout and the raw layout side by side, loading,
// drawing at a remembered position, erasing from the background picture, page-aware, scaled and
// recoloured draws, the pixel-exact overlap test, the RLES codec and writers for both layouts.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// A loaded sprite set: the file image in one `ScrmAlloc` block, RLES or raw. Drawing writes the
/// remembered position (and an RLES sprite's box fields) into it.
///
/// RLES set: "RLES" "V0.9", u16 count, count u32 end offsets (from the end of the table), then each
/// sprite as a 24-byte `RlesBild` header and its packets. Raw set: u32 count (1..9999), count u32
/// end offsets, then each sprite as a 9-byte header {x, y, w, h, key} and w x h pixels; bit 15 of w
/// marks an opaque sprite. All numbers little-endian.
using RlesSet = uint8_t;

/// The header of one RLES sprite (24 bytes in the file; offsets 16..23 are reserved zeros).
struct RlesBild {
    int16_t X0 = 0, Y0 = 0;  // box within the full picture; in memory the remembered position
    uint16_t W = 0, H = 0;   // size of the box
    uint16_t VollBreite = 0, VollHoehe = 0;
    uint32_t Laenge = 0;  // bytes of packets that follow the header
};
inline constexpr int RlesBildBytes = 24;
/// Header of a one-picture RLES file: the set header of count 1 and one `RlesBild`.
inline constexpr int RlesKopfBytes = 38;
/// The scaled RLES blitter decodes one row into a buffer of this many bytes.
inline constexpr int RlesMaxBreite = 2051;
inline constexpr int RohBildKopfBytes = 9;
inline constexpr uint16_t RohDeckend = 0x8000;

/// What the headers of both layouts begin with: the remembered position and the size (w of an
/// opaque raw sprite with bit 15 set).
struct SpriteRahmen {
    int16_t X = 0, Y = 0;
    uint16_t W = 0, H = 0;
};
inline constexpr int SpriteRahmenBytes = 8;

/// The header of a raw sprite (9 bytes in the file).
struct RohBildKopf {
    int16_t X = 0, Y = 0;
    uint16_t W = 0, H = 0;  // W with bit 15 for an opaque sprite
    uint8_t Schluessel = 0;
};

// The byte images of the headers, each read and written through one field list; the pointer must
// hold the record's bytes (the loader has checked that every header lies inside its set).
RlesBild LeseRlesBild(const uint8_t* kopf);
void SchreibeRlesBild(uint8_t* kopf, const RlesBild& bild);
RohBildKopf LeseRohBildKopf(const uint8_t* kopf);
void SchreibeRohBildKopf(uint8_t* kopf, const RohBildKopf& bild);
SpriteRahmen LeseSpriteRahmen(const uint8_t* kopf);
void SchreibeSpriteRahmen(uint8_t* kopf, const SpriteRahmen& rahmen);

// ---- loading and inquiry

/// The whole file from the brush directory, or nullptr when it cannot be read or its table,
/// headers or pixels lie outside it.
RlesSet* LoadBrush(const char* name);
void FreiBrush(RlesSet* set);
/// out[0], out[1] := w, h of sprite n (-1, -1 when n is not in the set); when both were -1 on
/// entry also out[2], out[3] := the remembered x, y. w is as stored: bit 15 of an opaque sprite
/// stays in it. Returns the RLES header or the raw pixels, nullptr for no sprite.
void* BrushGroesse(RlesSet* set, int n, int out[4]);
/// For a raw set: pixels, size and key colour of sprite n. Returns the pixel address, or n + 1
/// (never an address) when n is not in the set.
intptr_t HoleRohBild(RlesSet* set, int n, uint8_t** pixel, int* w, int* h, int* key);

/// True for a set of the RLES layout.
bool IstRlesSet(const RlesSet* set);
int BrushAnzahl(const RlesSet* set);

// ---- drawing on the draw page, in program coordinates

/// Draws sprite n with its top-left corner at (x, y) and remembers (x, y) in the sprite; an opaque
/// raw sprite given 7FFFh, 7FFFh is put back at its remembered place. 0 drawn, -1 no such sprite.
int ZeigeBrush(RlesSet* set, int n, int x, int y);
/// A raw sprite drawn without key colour; an RLES set draws nothing.
void ZeigeBrushDeckend(RlesSet* set, int n, int x, int y);
/// The rectangle of the draw page as a new one-sprite opaque raw set; nullptr for a negative size.
RlesSet* HoleBereich(int x, int y, int w, int h);
/// Restores from the background picture where sprite n was last drawn, or at (x, y).
void LoescheBrush(RlesSet* set, int n);
void LoescheBrushBei(RlesSet* set, int n, int x, int y);
/// The restore of a software-scrolled wide screen: rows of the background picture from column x plus
/// the scroll position, cut to the clip rectangle.
void ZeigeBildBereichBreit(const uint8_t* hintergrund, uint8_t* ziel, int x, int y, int w, int h);

// ---- page-aware, scaled and recoloured draws (page 0, 1, or 2 = background picture)

void ZeigeSetBild(RlesSet* set, int n, int x, int y, int seite);
void ZeigeSetBildSkaliert(RlesSet* set, int n, int x, int y, int seite, int w, int h, int spiegeln);
/// The `anzahl` colours from `von` are drawn as those from `nach`.
void ZeigeSetBildUmgefaerbt(RlesSet* set, int n, int x, int y, int seite, int w, int h, int spiegeln, int von, int nach,
                            int anzahl);
void ZeichneSetBild(RlesSet* set, int n, int x, int y, int w, int h, int spiegeln);
/// Into a caller's linear buffer whose rows are the screen's line length.
void ZeichneSetBildInPuffer(uint8_t* puffer, RlesSet* set, int n, int x, int y, int w, int h, int spiegeln);
/// 1 when a non-key pixel of raw sprite A covers a non-key pixel of raw sprite B, 0 when not, -1 for
/// a missing set or sprite (an RLES set has no raw sprites). A size of -1 means the sprite's own; a
/// smaller size narrows the test to that part of the sprite, a larger one counts as its own.
int SetBildKollision(RlesSet* setA, int nA, RlesSet* setB, int nB, int xA, int yA, int xB, int yB, int wA, int hA,
                     int wB, int hB);

// ---- the RLES codec

/// Decodes into a full-size bitmap (full width x full height, cleared first). Returns its size, or
/// -1 when the header is not "RLES" "V0.9". Packets are read no further than the stored length.
int RlesEntpacken(const uint8_t* kopf, const uint8_t* pakete, uint8_t* aus);
/// Bounding box of the non-zero pixels; an empty bitmap gives (w, 0, 0, -1). Returns y1.
int RlesRand(int* x0, int* y0, int* x1, int* y1, const uint8_t* pixel, int w, int h);
/// Writes the 38-byte header and the packets of the box (x0, y0)-(x1, y1) of a full-size bitmap;
/// returns the packet length. `aus` must hold `RlesPackenGrenze`(x1 - x0 + 1, y1 - y0 + 1) bytes.
int RlesPacken(const uint8_t* pixel, uint8_t* aus, int vollBreite, int vollHoehe, int x0, int y0, int x1, int y1);
/// Bytes that `RlesPacken` can need at most for a w x h box, headers included.
int RlesPackenGrenze(int w, int h);

// ---- writers of brush files, for the data builder and the tests

/// One sprite for the writers: w x h pixels, rows from the top.
struct SpriteVorlage {
    int W = 0, H = 0;
    std::vector<uint8_t> Pixel;
    int X = 0, Y = 0;        // the stored position
    uint8_t Schluessel = 0;  // raw sets: the transparent key colour
    bool Deckend = false;    // raw sets: drawn without key colour
};

/// File images of a set; an RLES sprite is stored as its whole box (colour 0 transparent).
std::vector<uint8_t> BaueRlesSet(std::span<const SpriteVorlage> sprites);
std::vector<uint8_t> BaueRohSet(std::span<const SpriteVorlage> sprites);
/// Writes a file image through the file-access table; the bytes written, 0 on failure.
int SchreibeBrush(const char* name, std::span<const uint8_t> bild);
