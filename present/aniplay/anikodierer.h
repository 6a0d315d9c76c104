// The film writer for the data builder: moving pictures and a tone become a film file of the
// player's format (a key frame, then delta frames with their changed rectangle; the sound in SAMP
// chunks beside the frames; a palette and colour table for 8-bit screens).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FilmBild {
    std::vector<uint8_t> Rgb;  // width x height x 3 bytes, rows from the top
};

struct FilmPlan {
    int Breite = 0, Hoehe = 0;  // multiples of 4, at most 640 x 480
    int32_t Bildrate = 1500;    // 1/100 frames per second
    std::vector<FilmBild> Bilder;
    int Schluesselabstand = 0;  // a key frame every n frames; 0: only the first
    int Gewichtung = 32;        // the chroma average's weight: bias + luma
    bool MitPalette = true;     // PALT chunk for 8-bit screens
    // sound: PCM, little-endian for 16 bits; empty for a silent film
    uint16_t Tonrate = 22050;
    uint8_t Tonkanaele = 1, Tonbits = 8;
    std::vector<uint8_t> Ton;
};

/// The file image; empty with a message in `fehler` when the plan is inconsistent.
std::vector<uint8_t> BaueFilm(const FilmPlan& plan, std::string* fehler = nullptr);
/// Writes the film to a host path; 0 done, -1 bad plan, -4 cannot create, -11 write failed.
int SchreibeFilm(const char* hostPfad, const FilmPlan& plan, std::string* fehler = nullptr);

/// A film's 8-bit palette (256 x 3 six-bit values) and its 15-bit colour table (red in bits 10-14),
/// cut from the colours the film shows, `haeufigkeit` counting each 15-bit colour: entry 0 is black,
/// entries 1 to 254 the film's colours, 255 white for the subtitles, which no colour maps to.
void BaueFilmPalette(const uint32_t haeufigkeit[32768], uint8_t palette[768], uint8_t tabelle[32768]);
