// The old 320 x 200 player of run-length animations (".ani" files of BRLE or raw pictures), kept
// beside setup, install and slide without a caller: the picture decoder, the file header, the
// player with its blitters and small routines, and the writing with its own and the library's fonts.
#pragma once
#include <cstdint>
#include <span>

#include "scrmodul/graphics/vesa.h"

/// Decodes a BRLE picture (40-byte header, then the packed data) into `ziel`, whose size is the
/// destination's pitch x height at most. Codes: n > 0 copies n bytes, 0 k skips k pixels; a line ends
/// after w pixels. Nothing is read outside `bild` nor written outside `ziel` or the header's
/// destination. Result: pitch x destination height, -1 for a header that is not "BRLE" "V0.9" or
/// does not fit.
int32_t EntpackeBrle(std::span<const uint8_t> bild, std::span<uint8_t> ziel);

/// The 48-byte header of an ".ani" file.
struct AniKopf {
    enum Art { San, Ani, Roh } Art = Roh;
    int32_t Breite = 320, Hoehe = 200, Abtastrate = 0, BilderOderTonbytes = 0, Bildbytes = 0, Bilder = 0, Paletten = 0,
            Tabellen = 0, Startbild = 0, Tonart = 0;
};
/// Reads the header; false when fewer than 48 bytes are given.
bool LeseAniKopf(std::span<const uint8_t> daten, AniKopf& kopf);
/// Sound bytes per frame; 0 when field 20 is 0 (no frame rate): the player then refuses the file.
int32_t TonbytesProBild(const AniKopf& kopf);

/// Results of `PruefeBrleRing`: 0, or the player's errors 2000 (memory) and 3000 (file).
inline constexpr int32_t BrleOk = 0, BrleSpeicherfehler = 2000, BrleDateifehler = 3000, BrleAbbruch = 5000;
/// The slots of the frame ring in `speicherBytes` for this file: at least 2, else 2000; a file
/// without frame rate or with more than 10,240 sound bytes per frame gives 3000 / 2000.
int32_t PruefeBrleRing(const AniKopf& kopf, int32_t speicherBytes, int32_t& slots);

#include <string>
#include <vector>

/// The player's parameter and result record. The work memory stays in the record after a play
/// (the caller frees it); the screen is a linear buffer of `SchirmPitch` bytes per line, the whole
/// of `Schirmspeicher` (empty: the library's draw buffer).
struct BrleParameter {
    int32_t Modus = 0;  // -10: only the first file's size into Breite / Hoehe
    std::vector<uint8_t> Arbeitsspeicher;
    std::vector<std::string> Dateien;
    int32_t Ton = 0;
    intptr_t Tongeraet = 0;
    int32_t Fehler = 0;
    std::string Fehlertext;
    int32_t Abbruch = 0;  // 17 after Esc; a frame hook may set it to stop
    int32_t SchirmBreite = 320, SchirmHoehe = 200;
    int32_t Anzeige = 1;  // 1 plain, 2 plain (banked), 3 scaled, 4 doubled
    int32_t X = -1, Y = -1, Breite = -1, Hoehe = -1, ZielBreite = -1, ZielHoehe = -1, Muster = 0;
    int32_t AktuellesBild = 0;
    const std::vector<uint8_t>* Startbild = nullptr;  // 768 palette bytes, then the pixels
    uint32_t BereichMarke = 0;
    int32_t ErstesBild = -1, LetztesBild = -1;
    uint8_t Spur = 0;
    std::string Verzeichnis;
    uint32_t SpeicherMarke = 0;
    int32_t SpeicherKB = 0;
    std::span<uint8_t> Schirmspeicher;
    int32_t SchirmPitch = 320;
};
inline constexpr uint32_t BrleBereichMarke = 0x12894634, BrleSpeicherMarke = 0x66578416;

/// Plays the record's file list; results in Fehler / Fehlertext.
void SpieleBrleAni(BrleParameter& p);
/// The record's video mode: 0 VGA 320 x 200 (mode 13h), 4 VESA 640 x 480 (mode 101h); error := 0.
void SetzeBrleModus(BrleParameter& p);
using BrleBildHook = void (*)(BrleParameter&);
/// A function called after every frame shown; returns the previous one.
BrleBildHook SetzeBildHook(BrleBildHook hook);

/// Wait for the start, or for the end, of a vertical retrace.
void WarteRetraceAnfang();
void WarteRetraceEnde();
/// Colours from `erster` on (6-bit RGB): the index sent before every colour, as during a play; the
/// second sends it once and the colours in one burst.
void LadeBrlePalette(const uint8_t* rgb, int erster, int anzahl);
void LadeBrlePaletteAmStueck(const uint8_t* rgb, int erster, int anzahl);
/// Copies as many bytes as both hold, adding `farbOffset` to each.
void KopiereMitFarbOffset(std::span<const uint8_t> von, std::span<uint8_t> nach, uint8_t farbOffset);
/// The bank switch of the VESA display types (2 to 4), called with each 64 KB bank as drawing enters
/// it; the library's `BankSetzenDpmi` at first. A null routine is ignored; returns the previous one.
BankRoutine SetzeBrleBankRoutine(BankRoutine routine);
/// Draws the top left w x h pixels of `bild` (rows of `bildBreite` pixels, 0: w) at x, y into a
/// linear screen, adding `farbOffset`; display types as in `BrleParameter`. Nothing is written
/// outside `schirm`.
void ZeigeBrleBild(std::span<const uint8_t> bild, int w, int h, std::span<uint8_t> schirm, int pitch, int x, int y,
                   int anzeige, int zielW, int zielH, int muster, uint8_t farbOffset, int bildBreite = 0);

/// The player's own bitmap font: the file from byte 90 on, big-endian, its tables located in the block.
struct BrleFont {
    std::vector<uint8_t> Block;
    int Hoehe = 0, Breite = 0, BytesProZeile = 0, Erstes = 0, Letztes = -1;
    size_t Glyphen = 0, Orte = 0, Abstaende = 0, Unterschneidungen = 0;
};
/// The height; 0 when the file cannot be opened or its tables lie outside it.
int LadeBrleFont(const std::string& pfad, BrleFont& font);
/// Advance of a character (spacing + kerning); outside the font that of the last character.
int BrleVorschub(const BrleFont& font, uint8_t zeichen);
int BrleTextbreite(const BrleFont& font, const std::string& text);
/// Draws a text at x, baseline-free top y into a linear buffer; returns x behind it. `mitte` centres on x.
int ZeichneBrleText(const BrleFont& font, const std::string& text, std::span<uint8_t> ziel, int pitch, int x, int y,
                    uint8_t farbe, bool mitte = false);
struct FontKopf;
/// The same with a font as the library's `LadeFont` leaves it (program characters through its table).
int ZeichneBrleText(const FontKopf& font, const std::string& text, std::span<uint8_t> ziel, int pitch, int x, int y,
                    uint8_t farbe, bool mitte = false);
/// Planar VGA memory of 320 pixels a line: four planes of 64 KB one after another, pixel x of line y
/// at byte y * 80 + x / 4 of plane x mod 4 (the plane that the sequencer's map mask selects).
inline constexpr int64_t BrleEbene = 65536;
/// One character there, with a font as `LadeFont` leaves it; returns the next x.
int ZeichneBrleZeichenPlanar(const FontKopf& font, uint8_t zeichen, std::span<uint8_t> ebenen, int x, int y,
                             uint8_t farbe);
/// Cuts `text` at the last blank before `breite` pixels (or at the character that did not fit) and
/// returns the part behind the cut.
std::string BrechBrleText(const BrleFont& font, std::string& text, int breite);
/// Code page 437 umlauts and sharp s to Latin-1.
void WandleBrleLatin1(std::string& text);
