#include "game/battle/control/schlachtkarte.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "game/battle/objects/schlachtgrund.h"
#include "scrmodul/core/start.h"
#include "scrmodul/files/dateizugriff.h"

// clang-format off
const SchlachtOrt SchlachtOrte[OrtAnzahl] = {
    {"schlaHAM.dat", "schlaHAM.idx", "kleinHAM.piz", "maskeHAM.bmp", "layout35.piz", "meer.piz"},
    {"schlaEDI.dat", "schlaEDI.idx", "kleinEDI.piz", "maskeEDI.bmp", "layout35.piz", "meer.piz"},
    {"schlaLON.dat", "schlaLON.idx", "kleinLON.piz", "maskeLON.bmp", "flottegr.piz", "meer.piz"},
    {"schlaANT.dat", "schlaANT.idx", "kleinANT.piz", "maskeANT.bmp", "flottegr.piz", "meer.piz"},
    {"schlaLEH.dat", "schlaLEH.idx", "kleinLEH.piz", "maskeLEH.bmp", "flottegr.piz", "meer.piz"},
    {"schlaLAR.dat", "schlaLAR.idx", "kleinLAR.piz", "maskeLAR.bmp", "flottegr.piz", "meer.piz"},
    {"schlaBAY.dat", "schlaBAY.idx", "kleinBAY.piz", "maskeBAY.bmp", "flottegr.piz", "meer.piz"},
    {"schlaLAC.dat", "schlaLAC.idx", "kleinLAC.piz", "maskeLAC.bmp", "flottegr.piz", "meer.piz"},
    {"schlaLIS.dat", "schlaLIS.idx", "kleinLIS.piz", "maskeLIS.bmp", "flottegr.piz", "meer.piz"},
    {"schlaCAD.dat", "schlaCAD.idx", "kleinCAD.piz", "maskeCAD.bmp", "flottegr.piz", "meer.piz"},
    {"schlaBAR.dat", "schlaBAR.idx", "kleinBAR.piz", "maskeBAR.bmp", "flottegr.piz", "meer.piz"},
    {"schlaALG.dat", "schlaALG.idx", "kleinALG.piz", "maskeALG.bmp", "flottegr.piz", "meer.piz"},
    {"schlaOPN.dat", "schlaOPN.idx", "kleinOPN.piz", "maskeOPN.bmp", "flottegr.piz", "meer.piz"},
    {"schlaOPN.dat", "schlaOPN.idx", "kleinOPN.piz", "maskeOPN.bmp", "flottegr.piz", "meer.piz"},
    {"schlaOPN.dat", "schlaOPN.idx", "kleinOPN.piz", "maskeOPN.bmp", "flottegr.piz", "meer.piz"},
    {"schlaOPN.dat", "schlaOPN.idx", "kleinOPN.piz", "maskeOPN.bmp", "flottegr.piz", "meer.piz"}};
// clang-format on

char SchlachtKartenPfad[64] = "";
char SchlachtScanPfad[64] = "";

namespace {

std::vector<uint8_t> LeseGanz(const char* name, size_t hoechstens = SIZE_MAX) {
    std::vector<uint8_t> bytes;
    Strom* f = StdOpen(name, "rb");
    if (!f) return bytes;
    const long n = StdLaenge(f);
    if (n > 0) {
        bytes.resize(std::min(static_cast<size_t>(n), hoechstens));
        bytes.resize(StdLesen(bytes.data(), 1, bytes.size(), f));
    }
    StdClose(f);
    return bytes;
}

/// Walks one coded row from `pos`; the position after it, or SIZE_MAX when it does not end on the width.
size_t ZeileEnde(const std::vector<uint8_t>& d, size_t pos, size_t ende, int breite) {
    int x = 0;
    while (x < breite) {
        if (pos >= ende) return SIZE_MAX;
        if (d[pos] != 0) {
            ++x, ++pos;
            continue;
        }
        if (pos + 2 >= ende) return SIZE_MAX;
        x += d[pos + 1];
        pos += 3;
    }
    return x == breite ? pos : SIZE_MAX;
}

std::string Pfad(const char* verzeichnis, const char* name) {
    return std::string(verzeichnis) + name;
}

}  // namespace

long Dateilaenge(const char* pfad) {
    Strom* f = StdOpen(pfad, "rb");
    if (!f) return -1;
    const long n = StdLaenge(f);
    StdClose(f);
    return n;
}

void KartenFenster(int stufe, int& w, int& h) {
    switch (stufe) {
        case 0: w = 320, h = 240; break;
        case 1: w = 427, h = 320; break;
        case 2: w = 640, h = 480; break;
        default: w = 2560, h = 1920; break;
    }
}

std::string PruefeKarte(const std::vector<uint8_t>& karte, const std::vector<uint8_t>& index) {
    if (karte.size() < 4) return "shorter than its header";
    const int w = karte[0] | karte[1] << 8, h = karte[2] | karte[3] << 8;
    if (w != KartenBreite || h != KartenHoehe) return "not 1280 x 960";
    if (index.size() < 4u * KartenHoehe) return "index holds fewer than 960 rows";
    const size_t laenge = karte.size() - 4;
    size_t anfang = 0;
    for (int r = 0; r < KartenHoehe; ++r) {
        const size_t i = 4u * static_cast<size_t>(r);
        const size_t naechste =
            index[i] | index[i + 1] << 8 | index[i + 2] << 16 | static_cast<size_t>(index[i + 3]) << 24;
        if (naechste > laenge || naechste < anfang) return "row offset outside the data";
        if (ZeileEnde(karte, 4 + anfang, 4 + naechste, KartenBreite) != 4 + naechste)
            return "a row does not code the width";
        anfang = naechste;
    }
    return {};
}

void SchlachtKarte::Lade(const char* kartenDatei, const char* indexDatei) {
    const std::string kp = Pfad(SchlachtKartenPfad, kartenDatei), ip = Pfad(SchlachtKartenPfad, indexDatei);
    auto karte = LeseGanz(kp.c_str());
    const auto index = LeseGanz(ip.c_str());
    const std::string fehler = PruefeKarte(karte, index);
    if (!fehler.empty()) ScrmFehler("Seekarte %s / %s: %s", kp.c_str(), ip.c_str(), fehler.c_str());
    std::vector<uint32_t> anfang(KartenHoehe + 1, 0);
    for (int r = 0; r < KartenHoehe; ++r) {
        const size_t i = 4u * static_cast<size_t>(r);
        anfang[static_cast<size_t>(r) + 1] =
            index[i] | index[i + 1] << 8 | index[i + 2] << 16 | static_cast<uint32_t>(index[i + 3]) << 24;
    }
    karte.erase(karte.begin(), karte.begin() + 4);
    Uebernimm(std::move(karte), std::move(anfang));
}

void SchlachtKarte::Uebernimm(std::vector<uint8_t> karte, std::vector<uint32_t> zeilenAnfang) {
    Daten = std::move(karte);
    ZeilenAnfang = std::move(zeilenAnfang);
    Breite = KartenBreite;
    Hoehe = KartenHoehe;
    NeuZeichnen = true;
}

void SchlachtKarte::Leere() {
    Daten.clear();
    ZeilenAnfang.clear();
}

void SchlachtKarte::DekodiereKartenZeilen(uint8_t* ziel, const uint8_t* hintergrund) const {
    if (!IstGeladen()) return;
    std::vector<uint8_t> zeile(static_cast<size_t>(Breite));
    for (int r = 0; r < 480; ++r) {
        const int kr = UrsprungY + r;
        std::copy_n(hintergrund + r * 640, 640, zeile.begin() + UrsprungX);
        size_t pos = ZeilenAnfang[static_cast<size_t>(kr)];
        const size_t ende = ZeilenAnfang[static_cast<size_t>(kr) + 1];
        int x = 0;
        const int bis = UrsprungX + 640;
        while (x < bis && pos < ende) {
            const uint8_t b = Daten[pos];
            if (b != 0) {
                if (x >= UrsprungX) zeile[static_cast<size_t>(x)] = b;
                ++x, ++pos;
                continue;
            }
            const int n = Daten[pos + 1], v = Daten[pos + 2];
            if (v != 0)
                for (int i = 0; i < n && x + i < Breite; ++i)
                    if (x + i >= UrsprungX) zeile[static_cast<size_t>(x + i)] = static_cast<uint8_t>(v);
            x += n;
            pos += 3;
        }
        std::copy_n(zeile.begin() + UrsprungX, 640, ziel + r * 640);
    }
}

void SchlachtKarte::SetSchlachtAusschnitt(int x, int y, int stufe) {
    int fw, fh;
    KartenFenster(stufe, fw, fh);
    x = std::clamp(x, 0, 2559);
    y = std::clamp(y, 0, 1919);
    if (x / 2 < Breite - 640)
        UrsprungX = x / 2, AnsichtX = x;
    else
        UrsprungX = Breite - 640, AnsichtX = x < 2560 - 2 * fw ? x : 2560 - 2 * fw;
    if (y / 2 < Hoehe - 480)
        UrsprungY = y / 2, AnsichtY = y;
    else
        UrsprungY = Hoehe - 480, AnsichtY = y < 1920 - 2 * fh ? y : 1920 - 2 * fh;
    AnsichtX = std::max(AnsichtX, 0);
    AnsichtY = std::max(AnsichtY, 0);
    NeuZeichnen = true;
}

bool SchlachtKarte::SchritteAchse(int& ursprung, int& ansicht, int groesse, int sicht, int welt, int fenster, int s,
                                  int richtung) {
    const int l = groesse - sicht, v = welt - 2 * fenster;
    if (richtung > 0) {
        if (ursprung < l) {
            ursprung += s;
            ansicht = 2 * ursprung;
            NeuZeichnen = true;
            return true;
        }
        if (ansicht < v) {
            ansicht += 2 * s;
            return true;
        }
        return false;
    }
    if (ansicht > 2 * ursprung) {
        ansicht -= 2 * s;
        return true;
    }
    if (ursprung > 0) {
        ursprung -= s;
        ansicht = 2 * ursprung;
        NeuZeichnen = true;
        return true;
    }
    return false;
}

int SchlachtKarte::ScrollSchlachtKarte(int richtung, int s, int stufe) {
    int fw, fh;
    KartenFenster(stufe, fw, fh);
    int dy = 0, dx = 0;
    switch (richtung) {
        case 1: dy = -1; break;
        case 2: dy = 1; break;
        case 3: dx = -1; break;
        case 4: dx = 1; break;
        case 5: dy = -1, dx = -1; break;
        case 6: dy = -1, dx = 1; break;
        case 7: dy = 1, dx = -1; break;
        case 8: dy = 1, dx = 1; break;
        default: return 0;
    }
    bool bewegt = false;
    if (dy) bewegt |= SchritteAchse(UrsprungY, AnsichtY, Hoehe, 480, 1920, fh, s, dy);
    if (dx) bewegt |= SchritteAchse(UrsprungX, AnsichtX, Breite, 640, 2560, fw, s, dx);
    return bewegt ? 1 : 0;
}

void LadeLandMaske(const char* pfad) {
    LoescheLandMaske();
    const auto bytes = LeseGanz(pfad, 40000);
    uint8_t* maske = LandMaske();
    for (int y = 0; y < MaskeHoehe; ++y)
        for (int x = 0; x < MaskeBreite; ++x) {
            const size_t i = 62u + static_cast<size_t>(479 - y) * 80u + static_cast<size_t>(x / 8);
            if (i >= bytes.size()) continue;
            if (!(bytes[i] & (0x80 >> (x % 8)))) maske[y * MaskeBreite + x] = 1;
        }
}

namespace {

/// One entry line: word word word int word int word int word int.
bool LeseEintrag(Strom* f, ScanPunkt& p) {
    char zeile[160];
    if (!StdZeile(zeile, sizeof zeile, f)) return false;
    char w[4][40];
    int v[4];
    if (std::sscanf(zeile, "%39s %39s %39s %d %39s %d %39s %d %39s %d", w[0], w[1], w[2], &v[0], w[3], &v[1], w[3],
                    &v[2], w[3], &v[3]) == 10)
        p = {v[0], v[1], v[2], v[3]};
    return true;
}

bool Ueberspringe(Strom* f) {
    char zeile[80];
    return StdZeile(zeile, sizeof zeile, f) != nullptr;
}

}  // namespace

void LadeScanTabelle(const char* pfad, const char* name) {
    Strom* f = StdOpen(pfad, "r");
    if (!f) return;
    ScanPunkt* t = ScanTabelleZumFuellen(name);
    Ueberspringe(f);
    for (int bild = 1; bild <= 360; ++bild) {
        ScanPunkt p;
        if (!LeseEintrag(f, p)) break;
        if ((bild - 1) % 6 == 0) {
            const int k = (bild - 1) / 6;  // frame 1 + 6k goes to direction (15 - k) mod 60
            t[((15 - k) % 60 + 60) % 60] = p;
        }
    }
    StdClose(f);
}

void LadeScanGruppen(const char* pfad, const char* name) {
    Strom* f = StdOpen(pfad, "r");
    if (!f) return;
    ScanPunkt* t = ScanTabelleZumFuellen(name);
    for (int i = 0; i < 120; ++i) {
        if (i % 15 == 0 && !Ueberspringe(f)) break;
        if (!LeseEintrag(f, t[i])) break;
    }
    StdClose(f);
}

void LadeScanListe(int n, const char* pfad, const char* name) {
    Strom* f = StdOpen(pfad, "r");
    if (!f) return;
    ScanPunkt* t = ScanTabelleZumFuellen(name);
    Ueberspringe(f);
    for (int i = 0; i < std::min(n, ScanEintraege); ++i)
        if (!LeseEintrag(f, t[i])) break;
    StdClose(f);
}

void LadeAlleScanTabellen() {
    for (const char* n : {"1r", "2r", "3r", "1t", "1tkk", "2t", "2tkk", "3t", "3tkk"})
        LadeScanTabelle((Pfad(SchlachtScanPfad, n) + ".txt").c_str(), n);
    for (const char* n : {"1rk", "2rk", "3rk", "1tk", "2tk", "3tk", "1rs", "2rs", "3rs", "1ts", "2ts", "3ts", "expl"})
        LadeScanGruppen((Pfad(SchlachtScanPfad, n) + ".txt").c_str(), n);
    LadeScanListe(76, (Pfad(SchlachtScanPfad, "schla") + ".txt").c_str(), "schla");
}
