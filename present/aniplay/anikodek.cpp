// The film codec in both directions.
#include "present/aniplay/anikodek.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "present/aniplay/aniausgabe.h"

namespace {

/// Bits of a part, most significant first, from a byte boundary; bits past the part read as 0.
class BitLeser {
public:
    BitLeser(const uint8_t* daten, int32_t laenge, int64_t bitpos)
        : daten_(daten), laenge_(laenge), byte_(bitpos / 8), pos_(bitpos) {}
    uint32_t Lies(int anzahl) {
        while (vorrat_ < anzahl) {
            const uint64_t b = byte_ < laenge_ ? daten_[byte_] : 0u;
            ++byte_;
            puffer_ |= b << (56 - vorrat_);
            vorrat_ += 8;
        }
        const auto wert = static_cast<uint32_t>(puffer_ >> (64 - anzahl));
        puffer_ <<= anzahl;
        vorrat_ -= anzahl;
        pos_ += anzahl;
        return wert;
    }
    int64_t Position() const { return pos_; }

private:
    const uint8_t* daten_;
    int64_t laenge_;
    int64_t byte_;
    int64_t pos_;
    uint64_t puffer_ = 0;
    int vorrat_ = 0;
};

uint32_t LeseLe32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

// Delta luma, adding or storing.
template <bool Setzen>
int32_t LumaDelta(const uint8_t* teil, uint8_t* y, int32_t laenge, int32_t pixel) {
    if (!teil || laenge < 4) return -1;
    const int64_t gesamt = LeseLe32(teil);
    if (gesamt < 32 || gesamt > int64_t{laenge} * 8) return -1;
    BitLeser leser(teil, laenge, 32);
    int64_t i = 0;
    do {
        const uint32_t code = leser.Lies(5);
        if (code != 0) {
            if (i < pixel) y[i] = Setzen ? static_cast<uint8_t>(code * 8) : static_cast<uint8_t>(y[i] + code * 8);
            ++i;
            continue;
        }
        const uint32_t n = leser.Lies(8);
        if (n < 128)
            i += n + 1;
        else
            i += int64_t{n - 128} * 256 + leser.Lies(8) + 1;
    } while (leser.Position() < gesamt && i < pixel);
    return static_cast<int32_t>(std::min<int64_t>(i, pixel));
}

template <bool Setzen>
int32_t ChromaDelta(const uint8_t* teil, uint8_t* ebene, int32_t laenge, int32_t anzahl) {
    int32_t i = 0;
    int32_t pos = 0;
    while (pos < laenge && i < anzahl) {
        const uint8_t b = teil[pos++];
        if (b != 0) {
            ebene[i] = Setzen ? b : static_cast<uint8_t>(ebene[i] + b);
            ++i;
            continue;
        }
        if (pos >= laenge) break;
        const uint8_t n = teil[pos++];
        if (n < 128) {
            i += n + 1;
        } else {
            if (pos >= laenge) break;
            i += (n - 128) * 256 + teil[pos++] + 1;
        }
    }
    return i >= anzahl ? -1 : i;
}

uint8_t Klemme(int wert) {
    return static_cast<uint8_t>(std::clamp(wert, 0, 255));
}

// Writes a zero run of `lauf` values as code 0 and its length; the bit position, -1 on overflow.
template <class Schreiber>
bool LaufSchreiben(int32_t lauf, Schreiber&& schreibe) {
    while (lauf > 0) {
        const int32_t stueck = std::min(lauf, 32768);
        if (!schreibe(stueck - 1)) return false;
        lauf -= stueck;
    }
    return true;
}

}  // namespace

bool EntpackeLuma(const uint8_t* teil, int32_t laenge, uint8_t* y, int32_t pixel) {
    if (!teil || pixel < 0 || int64_t{laenge} * 8 < int64_t{pixel} * 5) return false;
    BitLeser leser(teil, laenge, 0);
    for (int32_t i = 0; i < pixel; ++i) y[i] = static_cast<uint8_t>(leser.Lies(5) * 8);
    return true;
}

int32_t DekodiereLuma(const uint8_t* teil, uint8_t* y, int32_t laenge, int32_t pixel) {
    return LumaDelta<false>(teil, y, laenge, pixel);
}
int32_t SetzeLuma(const uint8_t* teil, uint8_t* y, int32_t laenge, int32_t pixel) {
    return LumaDelta<true>(teil, y, laenge, pixel);
}
int32_t DekodiereChroma(const uint8_t* teil, uint8_t* ebene, int32_t laenge, int32_t anzahl) {
    return ChromaDelta<false>(teil, ebene, laenge, anzahl);
}
int32_t SetzeChroma(const uint8_t* teil, uint8_t* ebene, int32_t laenge, int32_t anzahl) {
    return ChromaDelta<true>(teil, ebene, laenge, anzahl);
}

int64_t SchreibeBits(uint8_t* puffer, int64_t bitpos, int anzahl, uint32_t wert) {
    for (int i = anzahl - 1; i >= 0; --i, ++bitpos) {
        const uint8_t maske = static_cast<uint8_t>(0x80u >> (bitpos & 7));
        if ((wert >> i) & 1u)
            puffer[bitpos >> 3] |= maske;
        else
            puffer[bitpos >> 3] &= static_cast<uint8_t>(~maske);
    }
    return bitpos;
}

int32_t KodiereLuma(const uint8_t* differenzen, uint8_t* aus, int32_t laenge, int32_t groesse) {
    if (groesse < 4) return -1;
    std::memset(aus, 0, static_cast<size_t>(groesse));
    const int64_t grenze = int64_t{groesse} * 8;
    int64_t pos = 32;
    auto passt = [&](int bits) { return pos + bits <= grenze; };
    auto lauf = [&](int32_t n) {
        if (n < 128) {
            if (!passt(13)) return false;
            pos = SchreibeBits(aus, pos, 5, 0);
            pos = SchreibeBits(aus, pos, 8, static_cast<uint32_t>(n));
        } else {
            if (!passt(21)) return false;
            pos = SchreibeBits(aus, pos, 5, 0);
            pos = SchreibeBits(aus, pos, 16, 0x8000u | static_cast<uint32_t>(n));
        }
        return true;
    };
    int32_t nullen = 0;
    for (int32_t i = 0; i < laenge; ++i) {
        const uint32_t code = (differenzen[i] >> 3) & 31u;
        if (code == 0) {
            ++nullen;
            continue;
        }
        if (!LaufSchreiben(nullen, lauf)) return -1;
        nullen = 0;
        if (!passt(5)) return -1;
        pos = SchreibeBits(aus, pos, 5, code);
    }
    if (!LaufSchreiben(nullen, lauf)) return -1;
    if (pos == 32) {  // the reader takes at least one code
        if (!lauf(0)) return -1;
    }
    const auto bits = static_cast<uint32_t>(pos);
    for (int i = 0; i < 4; ++i) aus[i] = static_cast<uint8_t>(bits >> (8 * i));
    return static_cast<int32_t>((pos + 7) / 8);
}

int32_t KodiereChroma(const uint8_t* differenzen, uint8_t* aus, int32_t laenge, int32_t groesse) {
    int32_t n = 0;
    auto lauf = [&](int32_t r) {
        if (r < 128) {
            if (n + 2 > groesse) return false;
            aus[n++] = 0;
            aus[n++] = static_cast<uint8_t>(r);
        } else {
            if (n + 3 > groesse) return false;
            aus[n++] = 0;
            aus[n++] = static_cast<uint8_t>(128 + (r >> 8));
            aus[n++] = static_cast<uint8_t>(r & 0xFF);
        }
        return true;
    };
    int32_t nullen = 0;
    for (int32_t i = 0; i < laenge; ++i) {
        if (differenzen[i] == 0) {
            ++nullen;
            continue;
        }
        if (!LaufSchreiben(nullen, lauf)) return -1;
        nullen = 0;
        if (n + 1 > groesse) return -1;
        aus[n++] = differenzen[i];
    }
    // Trailing zeros need no code: the stream simply ends.
    return n;
}

int32_t PackeLuma(const uint8_t* y, uint8_t* aus, int32_t pixel, int32_t groesse) {
    const int64_t bytes = (int64_t{pixel} * 5 + 7) / 8;
    if (bytes > groesse) return -1;
    std::memset(aus, 0, static_cast<size_t>(bytes));
    int64_t pos = 0;
    for (int32_t i = 0; i < pixel; ++i) pos = SchreibeBits(aus, pos, 5, y[i] >> 3);
    return static_cast<int32_t>(bytes);
}

void KodiereYuv(const uint8_t* rgb, uint8_t* y, uint8_t* cb, uint8_t* cr, int w, int h, int bias) {
    for (int by = 0; by < h / 4; ++by)
        for (int bx = 0; bx < w / 4; ++bx) {
            int64_t summeCb = 0, summeCr = 0, gewichte = 0, ungewichtetCb = 0, ungewichtetCr = 0;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i) {
                    const size_t p = static_cast<size_t>((by * 4 + j) * w + bx * 4 + i);
                    const int r = rgb[p * 3], g = rgb[p * 3 + 1], b = rgb[p * 3 + 2];
                    const uint8_t yy = Klemme((19595 * r + 38470 * g + 7471 * b + 65536) >> 16);
                    const int u = Klemme(((32768 * b - 11059 * r - 21709 * g + 65536) >> 16) + 128);
                    const int v = Klemme(((32768 * r - 27439 * g - 5329 * b + 65536) >> 16) + 128);
                    y[p] = yy;
                    const int gewicht = bias + yy;
                    summeCb += int64_t{gewicht} * u;
                    summeCr += int64_t{gewicht} * v;
                    gewichte += gewicht;
                    ungewichtetCb += u;
                    ungewichtetCr += v;
                }
            const size_t c = static_cast<size_t>(by * (w / 4) + bx);
            cb[c] = Klemme(static_cast<int>(gewichte > 0 ? summeCb / gewichte : ungewichtetCb / 16));
            cr[c] = Klemme(static_cast<int>(gewichte > 0 ? summeCr / gewichte : ungewichtetCr / 16));
        }
}

namespace {
template <bool Bgr>
void YuvNachDreiByte(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int w, int h, uint8_t* aus) {
    const YuvTabellen& t = HoleYuvTabellen();
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const size_t c = static_cast<size_t>((py / 4) * (w / 4) + px / 4);
            const YuvVersatz v = BerechneVersatz(t, cb[c], cr[c]);
            const size_t p = static_cast<size_t>(py * w + px);
            const int yy = y[p];
            const uint8_t r = t.Klemme[yy + v.Rot + 512], g = t.Klemme[yy + v.Gruen + 512],
                          b = t.Klemme[yy + v.Blau + 512];
            aus[p * 3] = Bgr ? b : r;
            aus[p * 3 + 1] = g;
            aus[p * 3 + 2] = Bgr ? r : b;
        }
}
}  // namespace

void YuvNachRgb(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int w, int h, uint8_t* rgb) {
    YuvNachDreiByte<false>(y, cb, cr, w, h, rgb);
}
void YuvNachBgr(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int w, int h, uint8_t* bgr) {
    YuvNachDreiByte<true>(y, cb, cr, w, h, bgr);
}

AniRechteck AenderungsRechteck(const uint8_t* ebene, int w, int h, uint8_t wert) {
    AniRechteck r{w, h, -1, -1};
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px)
            if (ebene[py * w + px] != wert) {
                r.X0 = std::min(r.X0, px);
                r.Y0 = std::min(r.Y0, py);
                r.X1 = std::max(r.X1, px);
                r.Y1 = std::max(r.Y1, py);
            }
    if (r.X1 < 0) return {};
    return r;
}

uint32_t AniPruefsumme(const uint8_t* daten, size_t n) {
    uint32_t summe = 0;
    for (size_t i = 0; i < n; ++i) summe += uint32_t{daten[i]} << (i % 32);
    return summe;
}
