// Films for the player tests: the scripted machine, file hooks on host paths, a virtual clock that
// each read advances, and a small moving picture made by the film writer.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/maschine.h"
#include "present/aniplay/aniausgabe.h"
#include "present/aniplay/anikodierer.h"
#include "present/aniplay/anispieler.h"
#include "present/aniplay/aniton.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/karte.h"
#include "scrmodul/graphics/vesa.h"
#include "umgebung.h"

namespace filmtest {

inline uint32_t Zeit = 0;
inline uint32_t Zeitschritt = 1;
inline uint32_t TestUhr() {
    return Zeit += Zeitschritt;
}
inline int Abbrechen = 0;
inline int TestAbbruch() {
    return Abbrechen;
}
// Films lie on host paths: the hooks read through the C library.
inline void* HostOeffnen(const char* name, const char* modus) {
    return std::fopen(name, modus);
}
inline int HostSchliessen(void* datei) {
    return std::fclose(static_cast<FILE*>(datei));
}
inline size_t HostLesen(void* puffer, size_t groesse, size_t anzahl, void* datei) {
    return std::fread(puffer, groesse, anzahl, static_cast<FILE*>(datei));
}
inline int HostSuchen(void* datei, long offset, int herkunft) {
    return std::fseek(static_cast<FILE*>(datei), offset, herkunft);
}

/// 24-bit RGB of a moving picture: a diagonal gradient with a bright square that moves right.
inline FilmBild Bewegtbild(int w, int h, int bild) {
    FilmBild b;
    b.Rgb.resize(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &b.Rgb[static_cast<size_t>(y * w + x) * 3];
            p[0] = static_cast<uint8_t>(40 + x * 150 / w);
            p[1] = static_cast<uint8_t>(60 + y * 120 / h);
            p[2] = static_cast<uint8_t>(200 - (x + y) * 100 / (w + h));
            const int sx = 4 + bild * 4;
            if (x >= sx && x < sx + 12 && y >= 8 && y < 20) p[0] = 230, p[1] = 220, p[2] = 60;
        }
    return b;
}

/// A tone: 8-bit unsigned mono sine.
inline std::vector<uint8_t> Ton(size_t n, double hz = 440, int rate = 22050) {
    std::vector<uint8_t> t(n);
    for (size_t i = 0; i < n; ++i)
        t[i] = static_cast<uint8_t>(128 + 90 * std::sin(2 * 3.14159265 * hz * static_cast<double>(i) / rate));
    return t;
}

inline FilmPlan Plan(int w, int h, int bilder, bool mitTon) {
    FilmPlan plan;
    plan.Breite = w;
    plan.Hoehe = h;
    for (int i = 0; i < bilder; ++i) plan.Bilder.push_back(Bewegtbild(w, h, i));
    if (mitTon) plan.Ton = Ton(static_cast<size_t>(22050) * bilder / 15 + 2000);
    return plan;
}

/// In this process's own test drive: ctest runs the cases of one program side by side.
inline std::string TempPfad(const std::string& name) {
    return praestest::HostDatei(name);
}
inline std::string SchreibeBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string pfad = TempPfad(name);
    FILE* f = std::fopen(pfad.c_str(), "wb");
    if (f) {
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return pfad;
}

/// One file, whole, at a given player mode; the work memory the player allocates.
struct Abspielung {
    std::string Pfad;
    const char* Liste[2] = {nullptr, nullptr};
    int32_t Erste[1] = {-1}, Letzte[1] = {-1}, Schleife[1] = {0};
    char Text[64] = {};
    AniParameter P;

    explicit Abspielung(const std::string& pfad, int spielermodus = 1) : Pfad(pfad) {
        Liste[0] = Pfad.c_str();
        P.Dateien = Liste;
        P.ErsteBilder = Erste;
        P.LetzteBilder = Letzte;
        P.Schleifen = Schleife;
        P.Speichergroesse = 921600;
        P.Fehlertext = Text;
        P.FehlertextGroesse = sizeof Text;
        P.Spielermodus = spielermodus;
        P.Bildperiode = -1;
        P.Skalierung = 0;
    }
    int SetzeModus() {
        MerkeAniParameter(&P);
        return SetzeAniModus();
    }
    int32_t Spiele() { return SpieleAni(&P); }
};

class Filmschirm : public testing::Test {
protected:
    void SetUp() override {
        Karte = KartenModell{};
        Vesa = VesaZustand{};
        VesaDaten1[0] = VesaDaten2[0] = 0;
        SetzeAniZugriffStandard();
        AniZugriff.Oeffnen = HostOeffnen;
        AniZugriff.Schliessen = HostSchliessen;
        AniZugriff.Lesen = HostLesen;
        AniZugriff.Suchen = HostSuchen;
        AniZugriff.Uhr = TestUhr;
        AniAbbruch = TestAbbruch;
        Abbrechen = 0;
        Zeitschritt = 1;
        SetzeTonKitLeer();
        BaueYuvTabellen();
    }
};

/// The screen pixel as 8-bit RGB, whatever the mode (8 bits through the DAC).
inline void LiesPixel(int x, int y, int rgb[3]) {
    const uint8_t* p = AniPixelStelle(x, y);
    switch (AniSchirm.BytesProPixel) {
        case 1: {
            uint8_t dac[3];
            pc::HoleDac(*p, 1, dac);
            for (int k = 0; k < 3; ++k) rgb[k] = dac[k] * 255 / 63;
            break;
        }
        case 2: {
            const int v = p[0] | (p[1] << 8);
            if (pc::BitsProPixel() == 16) {
                rgb[0] = ((v >> 11) & 31) * 255 / 31, rgb[1] = ((v >> 5) & 63) * 255 / 63, rgb[2] = (v & 31) * 255 / 31;
            } else {
                rgb[0] = ((v >> 10) & 31) * 255 / 31, rgb[1] = ((v >> 5) & 31) * 255 / 31, rgb[2] = (v & 31) * 255 / 31;
            }
            break;
        }
        default: rgb[0] = p[2], rgb[1] = p[1], rgb[2] = p[0]; break;
    }
}

}  // namespace filmtest
