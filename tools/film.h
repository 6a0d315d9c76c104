// Films from readable sources: a list of settings and frames (indexed PNGs) with an optional WAV
// sound, into the player's film format through its own writer.
//
// List, one setting a line ("#" starts a comment; paths relative to the list):
//   breite 640             frame size, multiples of 4, at most 640 x 480
//   hoehe 480
//   bildrate 1500          frames per second x 100
//   schluesselabstand 0    a key frame every n frames; 0: only the first
//   ton musik.wav          optional: PCM sound, 8 or 16 bits, mono or stereo
//   bild titel.png         one frame
//   bilder f%03d.png 1 120 the numbered frames from 1 to 120
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The film file image; throws `Baufehler` naming the list and line.
std::vector<uint8_t> BaueFilmAusListe(const std::string& listenPfad);

struct Wavton {
    uint16_t Rate = 0;
    uint8_t Kanaele = 0, Bits = 0;
    std::vector<uint8_t> Daten;
};
/// The PCM samples of a WAV file; throws `Baufehler` for anything else.
Wavton LeseWav(const std::string& pfad);
