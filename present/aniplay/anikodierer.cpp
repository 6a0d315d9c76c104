// The film writer.
#include "present/aniplay/anikodierer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "present/aniplay/anikodek.h"
#include "present/aniplay/anispieler.h"

namespace {

class Film {
public:
    std::vector<uint8_t> Bytes;
    void Kennung(const char* id) { Bytes.insert(Bytes.end(), id, id + 4); }
    void U32(uint32_t wert) {
        for (int i = 0; i < 4; ++i) Bytes.push_back(static_cast<uint8_t>(wert >> (8 * i)));
    }
    void U16(uint16_t wert) {
        Bytes.push_back(static_cast<uint8_t>(wert));
        Bytes.push_back(static_cast<uint8_t>(wert >> 8));
    }
    void U8(uint8_t wert) { Bytes.push_back(wert); }
    void Daten(const uint8_t* p, size_t n) { Bytes.insert(Bytes.end(), p, p + n); }
    /// A chunk: id, length, the header's first word and its length; the fields follow.
    void Chunk(const char* id, uint32_t kopf, uint32_t daten) {
        Kennung(id);
        U32(kopf + daten);
        U32(0);
        U32(kopf);
    }
};

int Quantisiere(int y) {
    return std::min(248, (y + 4) & ~7);
}

bool PruefePlan(const FilmPlan& p, std::string& fehler) {
    if (p.Breite <= 0 || p.Hoehe <= 0 || p.Breite % 4 || p.Hoehe % 4 || p.Breite > AniMaxBreite ||
        p.Hoehe > AniMaxHoehe)
        fehler = "frame size must be a multiple of 4 and at most 640 x 480";
    else if (p.Bilder.empty())
        fehler = "a film needs at least one frame";
    else if (p.Bildrate <= 0)
        fehler = "frame rate must be positive";
    else if (!p.Ton.empty() &&
             (p.Tonrate == 0 || (p.Tonkanaele != 1 && p.Tonkanaele != 2) || (p.Tonbits != 8 && p.Tonbits != 16)))
        fehler = "sound must be 8 or 16 bits, mono or stereo, at a positive rate";
    else
        for (size_t i = 0; i < p.Bilder.size(); ++i)
            if (p.Bilder[i].Rgb.size() != static_cast<size_t>(p.Breite) * p.Hoehe * 3) {
                fehler = "frame " + std::to_string(i) + " has the wrong number of bytes";
                break;
            }
    return fehler.empty();
}

/// How often each 15-bit colour appears on a screen that shows the film: the frames as the player
/// decodes them, the channels cut to five bits as its 8-bit output does.
std::vector<uint32_t> GezeigteFarben(const FilmPlan& p) {
    const int32_t pixel = p.Breite * p.Hoehe;
    std::vector<uint32_t> haeufigkeit(32768);
    std::vector<uint8_t> y(static_cast<size_t>(pixel)), cb(static_cast<size_t>(pixel / 16)),
        cr(static_cast<size_t>(pixel / 16)), rgb(static_cast<size_t>(pixel) * 3);
    for (const FilmBild& bild : p.Bilder) {
        KodiereYuv(bild.Rgb.data(), y.data(), cb.data(), cr.data(), p.Breite, p.Hoehe, p.Gewichtung);
        for (uint8_t& wert : y) wert = static_cast<uint8_t>(Quantisiere(wert));
        YuvNachRgb(y.data(), cb.data(), cr.data(), p.Breite, p.Hoehe, rgb.data());
        for (size_t i = 0; i < rgb.size(); i += 3)
            ++haeufigkeit[static_cast<size_t>((rgb[i] >> 3) << 10 | (rgb[i + 1] >> 3) << 5 | rgb[i + 2] >> 3)];
    }
    return haeufigkeit;
}

struct Planes {
    std::vector<uint8_t> Y, Cb, Cr;
};

void SchreibeSamp(Film& f, const FilmPlan& p, const uint8_t* daten, size_t n) {
    f.Chunk("SAMP", 15, static_cast<uint32_t>(n));
    f.U16(p.Tonrate);
    f.U8(0);
    f.U8(p.Tonkanaele);
    f.U8(p.Tonbits);
    f.U16(0);
    f.Daten(daten, n);
}

void SchreibeBild(Film& f, int w, int h, int kodierung, const std::vector<uint8_t>& luma,
                  const std::vector<uint8_t>& cb, const std::vector<uint8_t>& cr, AniRechteck r, bool ganz) {
    f.Chunk("BILD", 34, static_cast<uint32_t>(luma.size() + cb.size() + cr.size()));
    f.U16(static_cast<uint16_t>(w));
    f.U16(static_cast<uint16_t>(h));
    f.U8(static_cast<uint8_t>(kodierung));
    f.U8(0);
    f.U32(static_cast<uint32_t>(luma.size()));
    f.U32(static_cast<uint32_t>(cb.size()));
    f.U32(static_cast<uint32_t>(cr.size()));
    f.U16(static_cast<uint16_t>(ganz ? -1 : r.X0));
    f.U16(static_cast<uint16_t>(ganz ? -1 : r.Y0));
    f.U16(static_cast<uint16_t>(ganz ? -1 : r.X1));
    f.U16(static_cast<uint16_t>(ganz ? -1 : r.Y1));
    f.Daten(luma.data(), luma.size());
    f.Daten(cb.data(), cb.size());
    f.Daten(cr.data(), cr.size());
}

/// A chroma plane as a delta stream when that is shorter than the plane, else raw.
std::vector<uint8_t> ChromaTeil(const std::vector<uint8_t>& neu, const std::vector<uint8_t>& alt) {
    const auto n = static_cast<int32_t>(neu.size());
    std::vector<uint8_t> diff(neu.size()), aus(neu.size());
    for (size_t i = 0; i < neu.size(); ++i) diff[i] = static_cast<uint8_t>(neu[i] - alt[i]);
    const int32_t laenge = KodiereChroma(diff.data(), aus.data(), n, n - 1);
    if (laenge < 0) return neu;
    aus.resize(static_cast<size_t>(laenge));
    return aus;
}

// ---- the 8-bit palette: a median cut of the colours the film shows

constexpr size_t FilmFarben = 254;     // entries 1 to 254; 0 stays black, 255 is the subtitles' colour
constexpr int Gewicht[3] = {3, 4, 2};  // red, green, blue: how much a step in each shows

struct Farbzahl {
    uint16_t Farbe;  // 15 bits, red in bits 10-14
    uint32_t Anzahl;
};

/// The middle of a 15-bit colour's channel (0 red, 1 green, 2 blue) on the 8-bit scale.
int Mitte(int farbe, int kanal) {
    return ((farbe >> (10 - 5 * kanal)) & 31) * 8 + 4;
}

/// A box of the cut: a range of the colour list, its weighted mean and its weighted squared error.
struct Kiste {
    size_t Von = 0, Bis = 0;
    double Mittel[3] = {};
    double Fehler = 0;
    int Achse = 0;  // the channel that spreads most
};

Kiste Vermesse(const std::vector<Farbzahl>& farben, size_t von, size_t bis) {
    Kiste k;
    k.Von = von;
    k.Bis = bis;
    double summe[3] = {}, quadrate[3] = {}, n = 0;
    for (size_t i = von; i < bis; ++i) {
        const double a = farben[i].Anzahl;
        n += a;
        for (int c = 0; c < 3; ++c) {
            const double v = Mitte(farben[i].Farbe, c);
            summe[c] += a * v;
            quadrate[c] += a * v * v;
        }
    }
    double breitest = -1;
    for (int c = 0; c < 3; ++c) {
        k.Mittel[c] = summe[c] / n;
        const double streuung = Gewicht[c] * (quadrate[c] - summe[c] * k.Mittel[c]);
        k.Fehler += streuung;
        if (streuung > breitest) breitest = streuung, k.Achse = c;
    }
    if (bis - von < 2) k.Fehler = 0;
    return k;
}

/// Sorts the box along its widest channel and returns where half of its pixels lie on each side.
size_t TeileAmMedian(std::vector<Farbzahl>& farben, const Kiste& k) {
    const auto anfang = farben.begin() + static_cast<std::ptrdiff_t>(k.Von);
    const auto ende = farben.begin() + static_cast<std::ptrdiff_t>(k.Bis);
    std::sort(anfang, ende,
              [&](const Farbzahl& a, const Farbzahl& b) { return Mitte(a.Farbe, k.Achse) < Mitte(b.Farbe, k.Achse); });
    uint64_t alle = 0, bisher = 0;
    for (auto i = anfang; i != ende; ++i) alle += i->Anzahl;
    size_t mitte = k.Von + 1;
    for (size_t i = k.Von; i + 1 < k.Bis; ++i) {
        bisher += farben[i].Anzahl;
        mitte = i + 1;
        if (2 * bisher >= alle) break;
    }
    return mitte;
}

}  // namespace

void BaueFilmPalette(const uint32_t haeufigkeit[32768], uint8_t palette[768], uint8_t tabelle[32768]) {
    std::vector<Farbzahl> farben;
    for (int c = 0; c < 32768; ++c)
        if (haeufigkeit[c]) farben.push_back({static_cast<uint16_t>(c), haeufigkeit[c]});
    std::vector<Kiste> kisten;
    if (!farben.empty()) kisten.push_back(Vermesse(farben, 0, farben.size()));
    while (kisten.size() < FilmFarben) {
        const auto groesste = std::max_element(kisten.begin(), kisten.end(),
                                               [](const Kiste& a, const Kiste& b) { return a.Fehler < b.Fehler; });
        if (groesste == kisten.end() || groesste->Fehler <= 0) break;  // every box holds one colour
        const Kiste k = *groesste;
        const size_t mitte = TeileAmMedian(farben, k);
        *groesste = Vermesse(farben, k.Von, mitte);
        kisten.push_back(Vermesse(farben, mitte, k.Bis));
    }

    std::memset(palette, 0, 768);
    for (size_t i = 0; i < kisten.size(); ++i)
        for (int k = 0; k < 3; ++k)
            palette[(i + 1) * 3 + k] = static_cast<uint8_t>(std::lround(kisten[i].Mittel[k] * 63.0 / 255.0));
    std::fill_n(palette + 255 * 3, 3, uint8_t{63});

    // Every 15-bit colour to the nearest picture entry; the subtitle entry stays the subtitles' own.
    int dac[255][3];
    for (int e = 0; e < 255; ++e)
        for (int k = 0; k < 3; ++k) dac[e][k] = palette[e * 3 + k] * 255 / 63;
    const int eintraege = static_cast<int>(kisten.size()) + 1;
    for (int c = 0; c < 32768; ++c) {
        const int r = Mitte(c, 0), g = Mitte(c, 1), b = Mitte(c, 2);
        int beste = 0, abstand = INT32_MAX;
        for (int e = 0; e < eintraege; ++e) {
            const int dr = dac[e][0] - r, dg = dac[e][1] - g, db = dac[e][2] - b;
            const int d = Gewicht[0] * dr * dr + Gewicht[1] * dg * dg + Gewicht[2] * db * db;
            if (d < abstand) abstand = d, beste = e;
        }
        tabelle[c] = static_cast<uint8_t>(beste);
    }
}

std::vector<uint8_t> BaueFilm(const FilmPlan& p, std::string* fehler) {
    std::string meldung;
    if (!PruefePlan(p, meldung)) {
        if (fehler) *fehler = meldung;
        return {};
    }
    const int w = p.Breite, h = p.Hoehe;
    const int32_t pixel = w * h, chroma = pixel / 16;
    const int tonBytes = p.Tonkanaele * (p.Tonbits / 8);
    const auto samplesJeBild = static_cast<uint32_t>(int64_t{p.Tonrate} * 100 / p.Bildrate);

    Film f;
    f.Chunk("AN15", 60, 0);
    f.U32(0);
    f.U32(static_cast<uint32_t>(p.Bilder.size()));
    f.U32(static_cast<uint32_t>(static_cast<int64_t>(p.Bilder.size()) * 100 / p.Bildrate));
    for (int i = 20; i < 51; ++i) f.U8(0);
    f.U32(samplesJeBild);
    f.U8(0);
    f.U32(static_cast<uint32_t>(p.Bildrate));

    if (p.MitPalette) {
        std::vector<uint8_t> bereich(AniPaletteGroesse);
        const std::vector<uint32_t> haeufigkeit = GezeigteFarben(p);
        BaueFilmPalette(haeufigkeit.data(), bereich.data(), bereich.data() + 768);
        f.Chunk("PALT", 12, static_cast<uint32_t>(bereich.size()));
        f.U32(0);
        f.Daten(bereich.data(), bereich.size());
    }

    // The sound: what the player takes at the start, then one share per frame.
    size_t tonStelle = 0;
    bool tonGeschlossen = false;
    const size_t tonJeBild = std::max<size_t>(static_cast<size_t>(tonBytes), samplesJeBild * tonBytes);
    if (!p.Ton.empty()) {
        const size_t erst = std::min<size_t>(p.Ton.size(), 131072 / tonBytes * tonBytes);
        SchreibeSamp(f, p, p.Ton.data(), erst);
        tonStelle = erst;
    }

    Planes neu{std::vector<uint8_t>(pixel), std::vector<uint8_t>(chroma), std::vector<uint8_t>(chroma)};
    Planes alt = neu;
    std::vector<uint8_t> luma(AniBilddatenGroesse), diff(pixel);
    for (size_t i = 0; i < p.Bilder.size(); ++i) {
        KodiereYuv(p.Bilder[i].Rgb.data(), neu.Y.data(), neu.Cb.data(), neu.Cr.data(), w, h, p.Gewichtung);
        for (uint8_t& y : neu.Y) y = static_cast<uint8_t>(Quantisiere(y));
        bool schluessel = i == 0 || (p.Schluesselabstand > 0 && i % static_cast<size_t>(p.Schluesselabstand) == 0);
        if (!schluessel) {
            for (int32_t k = 0; k < pixel; ++k) diff[k] = static_cast<uint8_t>(neu.Y[k] - alt.Y[k]);
            const int32_t laenge = KodiereLuma(diff.data(), luma.data(), pixel, (pixel * 5 + 7) / 8);
            std::vector<uint8_t> cb = ChromaTeil(neu.Cb, alt.Cb), cr = ChromaTeil(neu.Cr, alt.Cr);
            if (laenge < 0 || laenge + cb.size() + cr.size() > static_cast<size_t>(AniBilddatenGroesse)) {
                schluessel = true;
            } else {
                // The changed rectangle covers luma and chroma changes, on whole blocks.
                AniRechteck r = AenderungsRechteck(diff.data(), w, h, 0);
                std::vector<uint8_t> cdiff(chroma);
                for (int32_t k = 0; k < chroma; ++k)
                    cdiff[k] = static_cast<uint8_t>((neu.Cb[k] != alt.Cb[k]) || (neu.Cr[k] != alt.Cr[k]));
                const AniRechteck c = AenderungsRechteck(cdiff.data(), w / 4, h / 4, 0);
                const bool lumaGeaendert = r.X1 > 0 || r.Y1 > 0 || diff[0] != 0;
                const bool chromaGeaendert = c.X1 > 0 || c.Y1 > 0 || cdiff[0] != 0;
                if (chromaGeaendert) {
                    const AniRechteck cc{c.X0 * 4, c.Y0 * 4, c.X1 * 4 + 3, c.Y1 * 4 + 3};
                    r = lumaGeaendert ? AniRechteck{std::min(r.X0, cc.X0), std::min(r.Y0, cc.Y0), std::max(r.X1, cc.X1),
                                                    std::max(r.Y1, cc.Y1)}
                                      : cc;
                }
                r = {r.X0 & ~3, r.Y0 & ~3, r.X1 | 3, r.Y1 | 3};
                luma.resize(static_cast<size_t>(laenge));
                SchreibeBild(f, w, h, 3, luma, cb, cr, r, false);
                luma.resize(AniBilddatenGroesse);
            }
        }
        if (schluessel) {
            const int32_t laenge = PackeLuma(neu.Y.data(), luma.data(), pixel, AniBilddatenGroesse);
            luma.resize(static_cast<size_t>(laenge));
            SchreibeBild(f, w, h, 2, luma, neu.Cb, neu.Cr, {}, true);
            luma.resize(AniBilddatenGroesse);
        }
        alt = neu;
        if (tonStelle < p.Ton.size()) {
            const bool letztes = i + 1 == p.Bilder.size();
            const size_t n = letztes ? p.Ton.size() - tonStelle : std::min(tonJeBild, p.Ton.size() - tonStelle);
            SchreibeSamp(f, p, p.Ton.data() + tonStelle, n);
            tonStelle += n;
        }
        // Once the sound is all written, an empty block lets the player fill its last part block
        // with silence, so that the voice neither drops the sound's end nor plays it again.
        if (!p.Ton.empty() && !tonGeschlossen && tonStelle >= p.Ton.size()) {
            SchreibeSamp(f, p, nullptr, 0);
            tonGeschlossen = true;
        }
    }
    f.Chunk("ENDE", 8, 0);
    return std::move(f.Bytes);
}

int SchreibeFilm(const char* hostPfad, const FilmPlan& plan, std::string* fehler) {
    const std::vector<uint8_t> bytes = BaueFilm(plan, fehler);
    if (bytes.empty()) return -1;
    FILE* datei = std::fopen(hostPfad, "wb");
    if (!datei) return -4;
    const bool gut = std::fwrite(bytes.data(), 1, bytes.size(), datei) == bytes.size();
    return std::fclose(datei) == 0 && gut ? 0 : -11;
}
