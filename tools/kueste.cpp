#include "tools/kueste.h"

#include <array>
#include <sstream>

#include "tools/ausgabe.h"
#include "tools/fehler.h"

namespace {

// Clear water a start point needs on every side, in mask points (4 world units each): about the
// half length of the largest hull.
constexpr int StartRaum = 6;

void Lege16(std::vector<uint8_t>& aus, unsigned wert) {
    aus.push_back(static_cast<uint8_t>(wert));
    aus.push_back(static_cast<uint8_t>(wert >> 8));
}

void Lege32(std::vector<uint8_t>& aus, uint32_t wert) {
    for (int i = 0; i < 4; ++i) aus.push_back(static_cast<uint8_t>(wert >> (8 * i)));
}

std::vector<uint8_t> BaueMaskendatei(const std::vector<bool>& land) {
    constexpr uint32_t zeilenbytes = MaskenBreite / 8;
    constexpr uint32_t bildbytes = zeilenbytes * MaskenHoehe;
    std::vector<uint8_t> aus{'B', 'M'};
    Lege32(aus, 62 + bildbytes);
    Lege32(aus, 0);
    Lege32(aus, 62);
    Lege32(aus, 40);
    Lege32(aus, MaskenBreite);
    Lege32(aus, MaskenHoehe);
    Lege16(aus, 1);  // planes
    Lege16(aus, 1);  // bits a pixel
    Lege32(aus, 0);  // uncompressed
    Lege32(aus, bildbytes);
    Lege32(aus, 2835);  // 72 dpi
    Lege32(aus, 2835);
    Lege32(aus, 2);
    Lege32(aus, 2);
    Lege32(aus, 0x00000000);  // entry 0, land: black (BGRA)
    Lege32(aus, 0x00ffffff);  // entry 1, water: white
    for (int y = MaskenHoehe - 1; y >= 0; --y)
        for (int bx = 0; bx < MaskenBreite / 8; ++bx) {
            uint8_t byte = 0;
            for (int b = 0; b < 8; ++b)
                if (!land[static_cast<size_t>(y) * MaskenBreite + bx * 8 + b]) byte |= static_cast<uint8_t>(0x80 >> b);
            aus.push_back(byte);
        }
    return aus;
}

}  // namespace

std::vector<uint8_t> KodiereKartenzeile(const uint8_t* pixel, int breite) {
    std::vector<uint8_t> aus;
    int x = 0;
    while (x < breite) {
        const uint8_t wert = pixel[x];
        int lauf = 1;
        while (x + lauf < breite && lauf < 255 && pixel[x + lauf] == wert) ++lauf;
        // Sea must always be a run; colour runs pay off from four pixels on.
        if (wert == 0 || lauf >= 4) {
            aus.insert(aus.end(), {0, static_cast<uint8_t>(lauf), wert});
            x += lauf;
        } else {
            aus.push_back(wert);
            ++x;
        }
    }
    return aus;
}

Kuestendaten BaueKueste(const Indexbild& karte, const Indexbild& meer, const std::string& name) {
    if (karte.W != KartenBreite || karte.H != KartenHoehe)
        throw Baufehler(name, 0, fmt::format("the map is {} x {}, it must be 1280 x 960", karte.W, karte.H));
    if (meer.W != MaskenBreite || meer.H != MaskenHoehe)
        throw Baufehler(name, 0, fmt::format("the sea picture is {} x {}, it must be 640 x 480", meer.W, meer.H));
    Kuestendaten k;
    Lege16(k.Karte, KartenBreite);
    Lege16(k.Karte, KartenHoehe);
    for (int y = 0; y < KartenHoehe; ++y) {
        const auto zeile = KodiereKartenzeile(&karte.Pixel[static_cast<size_t>(y) * KartenBreite], KartenBreite);
        k.Karte.insert(k.Karte.end(), zeile.begin(), zeile.end());
        Lege32(k.Index, static_cast<uint32_t>(k.Karte.size() - 4));
    }
    // A mask point is land as soon as any of its four map pixels is: ships stop at the painted shore.
    k.Land.assign(static_cast<size_t>(MaskenBreite) * MaskenHoehe, false);
    k.Uebersicht.W = MaskenBreite;
    k.Uebersicht.H = MaskenHoehe;
    k.Uebersicht.Palette = karte.Palette;
    k.Uebersicht.Pixel.resize(static_cast<size_t>(MaskenBreite) * MaskenHoehe);
    for (int y = 0; y < MaskenHoehe; ++y)
        for (int x = 0; x < MaskenBreite; ++x) {
            const size_t p = static_cast<size_t>(y) * MaskenBreite + x;
            uint8_t farbe = 0;
            bool land = false;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const uint8_t w = karte.Pixel[static_cast<size_t>(2 * y + dy) * KartenBreite + 2 * x + dx];
                    if (w != 0) {
                        land = true;
                        if (farbe == 0) farbe = w;
                    }
                }
            k.Land[p] = land;
            // The overview shows the sea picture at half size (it tiles the map twice each way).
            k.Uebersicht.Pixel[p] =
                land ? farbe
                     : meer.Pixel[static_cast<size_t>((2 * y) % MaskenHoehe) * MaskenBreite + (2 * x) % MaskenBreite];
        }
    k.Maske = BaueMaskendatei(k.Land);
    return k;
}

void PruefeStartpunkte(const std::vector<bool>& land, const std::vector<std::pair<int, int>>& punkte,
                       const std::string& name) {
    auto istLand = [&](int x, int y) {
        return x < 0 || y < 0 || x >= MaskenBreite || y >= MaskenHoehe ||
               land[static_cast<size_t>(y) * MaskenBreite + x];
    };
    for (size_t i = 0; i < punkte.size(); ++i) {
        const auto [px, py] = punkte[i];
        for (int dy = -StartRaum; dy <= StartRaum; ++dy)
            for (int dx = -StartRaum; dx <= StartRaum; ++dx)
                if (istLand(px + dx, py + dy))
                    throw Baufehler(name, 0,
                                    fmt::format("start point {} ({}, {}) has land or the edge at ({}, {})", i, px, py,
                                                px + dx, py + dy));
    }
    if (punkte.empty()) return;
    // Flood the water from the first point; every other point, and the edge, must be reached.
    std::vector<bool> erreicht(land.size(), false);
    std::vector<std::pair<int, int>> offen{punkte[0]};
    erreicht[static_cast<size_t>(punkte[0].second) * MaskenBreite + punkte[0].first] = true;
    bool rand = false;
    while (!offen.empty()) {
        const auto [x, y] = offen.back();
        offen.pop_back();
        if (x == 0 || y == 0 || x == MaskenBreite - 1 || y == MaskenHoehe - 1) rand = true;
        for (const auto& [dx, dy] : std::array<std::pair<int, int>, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}) {
            const int nx = x + dx, ny = y + dy;
            if (istLand(nx, ny)) continue;
            const size_t p = static_cast<size_t>(ny) * MaskenBreite + nx;
            if (erreicht[p]) continue;
            erreicht[p] = true;
            offen.emplace_back(nx, ny);
        }
    }
    for (size_t i = 1; i < punkte.size(); ++i)
        if (!erreicht[static_cast<size_t>(punkte[i].second) * MaskenBreite + punkte[i].first])
            throw Baufehler(name, 0,
                            fmt::format("start point {} ({}, {}) cannot be reached by water from point 0", i,
                                        punkte[i].first, punkte[i].second));
    if (!rand) throw Baufehler(name, 0, "the fleets' water has no way out to the edge");
    bool ecke = false;
    for (const auto& [x, y] : std::array<std::pair<int, int>, 4>{{{5, 5}, {634, 5}, {5, 474}, {634, 474}}})
        if (erreicht[static_cast<size_t>(y) * MaskenBreite + x]) ecke = true;
    if (!ecke)
        throw Baufehler(name, 0,
                        "none of the corner points (5, 5), (634, 5), (5, 474), (634, 474) is the fleets' water");
}

std::vector<std::pair<int, int>> LeseStartpunkte(const std::string& text, const std::string& name) {
    std::vector<std::pair<int, int>> punkte;
    std::istringstream ein(text);
    std::string wort;
    while (ein >> wort) {
        int x = 0, y = 0;
        char komma = 0;
        std::istringstream teil(wort);
        if (!(teil >> x >> komma >> y) || komma != ',' || !teil.eof())
            throw Baufehler(name, 0, fmt::format("start point \"{}\" is not X,Y", wort));
        if (x < 0 || y < 0 || x >= MaskenBreite || y >= MaskenHoehe)
            throw Baufehler(name, 0, fmt::format("start point ({}, {}) lies outside the mask", x, y));
        punkte.emplace_back(x, y);
    }
    if (punkte.size() != 10) throw Baufehler(name, 0, fmt::format("{} start points, 10 are needed", punkte.size()));
    return punkte;
}

void BaueKuestendateien(const std::vector<std::string>& werte) {
    if (werte.size() != 5)
        throw Baufehler("kordbau", 0, "usage: kordbau kueste KARTE.png MEER.png ORDNER KUERZEL \"X,Y ...\"");
    const std::string& kartenname = werte[0];
    const Indexbild karte = LesePng(kartenname);
    const Indexbild meer = LesePng(werte[1]);
    PruefeGemeinsamePalette(karte, kartenname, meer, werte[1], 0, 255);
    const Kuestendaten k = BaueKueste(karte, meer, kartenname);
    PruefeStartpunkte(k.Land, LeseStartpunkte(werte[4], kartenname), kartenname);
    const std::string ordner = werte[2] + "/";
    const std::string& kuerzel = werte[3];
    SchreibeAusgabe(ordner + "schla" + kuerzel + ".dat", k.Karte);
    SchreibeAusgabe(ordner + "schla" + kuerzel + ".idx", k.Index);
    SchreibeAusgabe(ordner + "maske" + kuerzel + ".bmp", k.Maske);
    SchreibeAusgabe(ordner + "klein" + kuerzel + ".piz",
                    BaueBilddatei(k.Uebersicht, kartenname, MaskenBreite, MaskenHoehe));
}
