// The old 320 x 200 player of run-length animations (".ani" files of BRLE or raw pictures), kept
// beside setup, install and slide without a caller: the picture decoder and the file header.
#pragma once
#include <cstdint>
#include <span>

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
