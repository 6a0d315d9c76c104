// The one LZSS scheme of the library's packed data: a 4096-byte ring, matches of 3 to 18 bytes,
// a flag byte per eight items (bit set = literal). Decoder state that can travel with a stream,
// the encoder, and packing between memory buffers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

inline constexpr int LzssRing = 4096;
inline constexpr int LzssMaxLaenge = 18;
inline constexpr int LzssSchwelle = 2;
/// Write position of a fresh ring; bytes 0 to 4077 start as blanks.
inline constexpr int LzssStart = LzssRing - LzssMaxLaenge;

/// The state of one decoder between two calls: ring, write position, the unused flag bits and
/// the rest of a match that did not fit the last request.
struct LzssZustand {
    uint8_t Ring[LzssRing];
    int R;
    /// Flag bits not yet used, lowest first, and how many remain.
    unsigned Flaggen;
    int FlaggenRest;
    /// Ring position and remaining length of a match cut short by the end of a request.
    int OffenPosition;
    int OffenRest;

    /// Produces up to n bytes into ziel (nullptr drops them). `quelle()` gives the next packed
    /// byte or -1 at the end of the input, which ends decoding after the last complete item.
    template <class Quelle>
    size_t Entpacke(uint8_t* ziel, size_t n, Quelle&& quelle);
};

/// Ring to blanks, r = 4078, no flag bits, nothing pending.
void LzssReset(LzssZustand& zustand);
/// Keep a decoder's state in a stream and take it back from there.
void LzssSichern(const LzssZustand& decoder, LzssZustand& ablage);
void LzssLaden(LzssZustand& decoder, const LzssZustand& ablage);

/// Decodes up to n bytes from a C-library file (item size kept for the old call form, unused).
size_t LzssEntpacker(LzssZustand& zustand, void* ziel, size_t groesse, size_t n, FILE* datei);
/// Packs groesse x anzahl bytes into the file with fputc; result the packed size in bytes.
long LzssPacker(const void* quelle, size_t groesse, size_t anzahl, FILE* datei);

/// Packs into memory without any output; the data builder and tests use it.
std::vector<uint8_t> LzssPacke(std::span<const uint8_t> daten);
/// Unpacks exactly `groesse` bytes or fewer when the packed data ends first.
std::vector<uint8_t> LzssEntpacke(std::span<const uint8_t> gepackt, size_t groesse);

/// Packing between two buffers with progress on stdout ("%12ld\r" per 1024 input bytes, then a
/// summary). Both store nothing beyond `kapazitaet` and return the bytes stored.
long LzssPackeSpeicher(const void* quelle, long n, void* ziel, long kapazitaet);
long LzssEntpackeSpeicher(const void* quelle, long n, void* ziel, long kapazitaet);

template <class Quelle>
size_t LzssZustand::Entpacke(uint8_t* ziel, size_t n, Quelle&& quelle) {
    size_t erzeugt = 0;
    auto ausgeben = [&](uint8_t byte) {
        Ring[R] = byte;
        R = (R + 1) & (LzssRing - 1);
        if (ziel) ziel[erzeugt] = byte;
        ++erzeugt;
    };
    while (erzeugt < n) {
        if (OffenRest > 0) {
            const uint8_t byte = Ring[OffenPosition];
            OffenPosition = (OffenPosition + 1) & (LzssRing - 1);
            --OffenRest;
            ausgeben(byte);
            continue;
        }
        if (FlaggenRest == 0) {
            const int f = quelle();
            if (f < 0) break;
            Flaggen = static_cast<unsigned>(f);
            FlaggenRest = 8;
        }
        const bool literal = Flaggen & 1u;
        if (literal) {
            const int c = quelle();
            if (c < 0) break;
            Flaggen >>= 1;
            --FlaggenRest;
            ausgeben(static_cast<uint8_t>(c));
        } else {
            const int b0 = quelle();
            if (b0 < 0) break;
            const int b1 = quelle();
            if (b1 < 0) break;
            Flaggen >>= 1;
            --FlaggenRest;
            OffenPosition = b0 | ((b1 & 0xF0) << 4);
            OffenRest = (b1 & 0x0F) + LzssSchwelle + 1;
        }
    }
    return erzeugt;
}
