// Palette cycles.
#include "present/palzyklus.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "scrmodul/core/speicher.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/vesa.h"

namespace {

RgbPalZyklus RgbZyklen[RgbPalAnzahl];
int RgbAnzahl = 0;
RgbPalZyklus* RgbOffen = nullptr;  // the cycle whose data block comes next

PalZyklus PalZyklen[PalAnzahl];
int PalAnzahlGeladen = 0;
PalZyklus* PalOffen = nullptr;

/// Whole-number tokens of a text, split at blanks and the given separators; missing ones read 0.
class Zahlen {
public:
    Zahlen(const char* text, const char* trenner) {
        const std::string t = text ? text : "";
        std::string wort;
        auto ende = [&] {
            if (!wort.empty()) woerter_.push_back(wort);
            wort.clear();
        };
        for (const char c : t) {
            if (static_cast<unsigned char>(c) <= ' ' || std::strchr(trenner, c))
                ende();
            else
                wort += c;
        }
        ende();
    }
    int Nimm() { return pos_ < woerter_.size() ? std::atoi(woerter_[pos_++].c_str()) : 0; }
    int Feld(size_t i, int standard) const { return i < woerter_.size() ? std::atoi(woerter_[i].c_str()) : standard; }

private:
    std::vector<std::string> woerter_;
    size_t pos_ = 0;
};

/// The library's stop has freed every block: the cycles are gone.
void VergissPalZyklen() {
    std::fill(std::begin(RgbZyklen), std::end(RgbZyklen), RgbPalZyklus{});
    std::fill(std::begin(PalZyklen), std::end(PalZyklen), PalZyklus{});
    RgbAnzahl = PalAnzahlGeladen = 0;
    RgbOffen = nullptr;
    PalOffen = nullptr;
}

uint8_t Byte(int wert) {
    return static_cast<uint8_t>(std::clamp(wert, 0, 255));
}

}  // namespace

bool LeseRgbPal(const char* zeile, int erster) {
    if (erster) FreiRgbPal();
    RgbOffen = nullptr;
    if (RgbAnzahl >= RgbPalAnzahl) return false;
    const Zahlen z(zeile, "");
    RgbPalZyklus c;
    c.Behalten1 = z.Feld(2, 0);
    c.Periode = z.Feld(4, 100);
    c.Farben = z.Feld(6, 0);
    c.Bilder = z.Feld(8, 0);
    c.Behalten2 = z.Feld(10, -1);
    c.Behalten3 = z.Feld(12, 0);
    // a cycle without frames or colours would index outside its entries
    if (c.Bilder <= 0 || c.Farben <= 0 || c.Farben > 256 || int64_t{c.Bilder} * c.Farben > 65536) return false;
    MeldeVergessen(VergissPalZyklen);
    c.Eintraege = static_cast<uint8_t*>(ScrmAlloc(4 * c.Bilder * c.Farben + 40));
    std::memset(c.Eintraege, 0, static_cast<size_t>(4 * c.Bilder * c.Farben));
    RgbZyklen[RgbAnzahl] = c;
    RgbOffen = &RgbZyklen[RgbAnzahl];
    return true;
}

void LeseRgbPalFarben(const char* daten) {
    RgbPalZyklus* c = RgbOffen;
    RgbOffen = nullptr;
    if (!c) return;
    Zahlen z(daten, ",;()[]");
    uint8_t basis[256][3] = {};
    std::vector<int> indexe(static_cast<size_t>(c->Farben));
    for (int& i : indexe) i = std::clamp(z.Nimm(), 0, 255);
    for (const int i : indexe)
        for (int k = 0; k < 3; ++k) basis[i][k] = Byte(z.Nimm());
    for (int b = 0; b < c->Bilder; ++b)
        for (int f = 0; f < c->Farben; ++f) {
            uint8_t* e = c->Eintraege + 4 * (b * c->Farben + f);
            const int erstes = z.Nimm();
            if (erstes < 0) {
                const int k = -erstes;
                for (int j = 0; j < 3; ++j) e[j] = k <= 255 ? basis[k][j] : 0;
            } else {
                e[0] = Byte(erstes);
                e[1] = Byte(z.Nimm());
                e[2] = Byte(z.Nimm());
            }
            e[3] = static_cast<uint8_t>(indexe[static_cast<size_t>(f)]);
        }
    ++RgbAnzahl;
}

void RgbPalSchritt() {
    const uint32_t jetzt = UhrStand();
    for (int i = 0; i < RgbAnzahl; ++i) {
        RgbPalZyklus& c = RgbZyklen[i];
        if (static_cast<int64_t>(jetzt) - c.LetzteZeit <= c.Periode) continue;
        c.LetzteZeit = jetzt;
        const uint8_t* bild = c.Eintraege + 4 * c.AktuellesBild * c.Farben;
        for (int f = 0; f < c.Farben; ++f) {
            const uint8_t* e = bild + 4 * f;
            const uint8_t dac[3] = {static_cast<uint8_t>(e[0] >> 2), static_cast<uint8_t>(e[1] >> 2),
                                    static_cast<uint8_t>(e[2] >> 2)};
            SetzeDac(dac, e[3], 1);
        }
        c.AktuellesBild = c.AktuellesBild == 0 ? c.Bilder - 1 : c.AktuellesBild - 1;
    }
}

void FreiRgbPal() {
    for (int i = 0; i < RgbAnzahl; ++i) ScrmFree(RgbZyklen[i].Eintraege);
    std::fill(std::begin(RgbZyklen), std::end(RgbZyklen), RgbPalZyklus{});
    RgbAnzahl = 0;
    RgbOffen = nullptr;
}

bool LesePal(const char* zeile, int erster) {
    if (erster) FreiPal();
    PalOffen = nullptr;
    if (PalAnzahlGeladen >= PalAnzahl) return false;
    const Zahlen z(zeile, "");
    PalZyklus c;
    c.Behalten = z.Feld(4, 0);
    c.ErsterIndex = std::clamp(z.Feld(6, 0), 0, 255);
    c.Farben = std::min(z.Feld(7, 0), PalFarben);
    c.Schritte = z.Feld(9, 0);
    // no colours or no steps would divide by zero in the ramp
    if (c.Farben <= 0 || c.Schritte <= 0 || c.Schritte > 1024) return false;
    PalZyklen[PalAnzahlGeladen] = c;
    PalOffen = &PalZyklen[PalAnzahlGeladen];
    return true;
}

void LesePalFarben(const char* daten) {
    PalZyklus* c = PalOffen;
    PalOffen = nullptr;
    if (!c) return;
    Zahlen z(daten, ",;");
    for (int i = 0; i < c->Farben * 3; ++i) c->Liste[i] = Byte(z.Nimm());
    ++PalAnzahlGeladen;
}

void VerlaufFarben(const uint8_t* farben, uint8_t* verlauf, int anzahl, int schritte) {
    if (anzahl <= 0 || schritte <= 0) return;
    for (int i = 0; i < anzahl; ++i) {
        const uint8_t* jetzt = farben + 3 * i;
        const uint8_t* naechste = farben + 3 * ((i + 1) % anzahl);
        for (int k = 0; k < 3; ++k) {
            const int32_t d = ((naechste[k] - jetzt[k]) * 65536) / schritte;
            int32_t wert = jetzt[k] * 65536;
            for (int s = 0; s < schritte; ++s, wert += d)
                verlauf[3 * (i * schritte + s) + k] = static_cast<uint8_t>(wert >> 18);
        }
    }
}

void SetzePalAusschnitt(const uint8_t* verlauf, uint8_t* puffer, int anzahl, int position, int schritte, int erster) {
    const int laenge = anzahl * schritte;
    if (laenge <= 0) return;
    for (int i = 0; i < anzahl; ++i) {
        const int e = ((position + i * schritte) % laenge + laenge) % laenge;
        std::memcpy(puffer + 3 * i, verlauf + 3 * e, 3);
    }
    SetzeDac(puffer, erster, anzahl);
}

void InitPal() {
    MeldeVergessen(VergissPalZyklen);
    for (int i = 0; i < PalAnzahlGeladen; ++i) {
        PalZyklus& c = PalZyklen[i];
        c.Ausgabe = static_cast<uint8_t*>(ScrmAlloc(48));
        c.Verlauf = static_cast<uint8_t*>(ScrmAlloc(c.Schritte * 48));
        VerlaufFarben(c.Liste, c.Verlauf, c.Farben, c.Schritte);
        c.Position = c.Farben * c.Schritte - 1;
        c.Tempo = -1;
    }
}

void PalSchritt() {
    for (int i = 0; i < PalAnzahlGeladen; ++i) {
        PalZyklus& c = PalZyklen[i];
        if (!c.Verlauf || !c.Ausgabe) continue;
        const int laenge = c.Farben * c.Schritte;
        SetzePalAusschnitt(c.Verlauf, c.Ausgabe, c.Farben, c.Position, c.Schritte, c.ErsterIndex);
        c.Position += c.Tempo;
        if (c.Tempo < 0 && c.Position <= 0) c.Position = laenge - 1;
        if (c.Tempo > 0 && c.Position >= laenge) c.Position = laenge - 1;
    }
}

void FreiPal() {
    for (int i = 0; i < PalAnzahl; ++i) {
        ScrmFree(PalZyklen[i].Verlauf);
        ScrmFree(PalZyklen[i].Ausgabe);
    }
    std::fill(std::begin(PalZyklen), std::end(PalZyklen), PalZyklus{});
    PalAnzahlGeladen = 0;
    PalOffen = nullptr;
}

const RgbPalZyklus* HoleRgbPal(int& anzahl) {
    anzahl = RgbAnzahl;
    return RgbZyklen;
}
const PalZyklus* HolePal(int& anzahl) {
    anzahl = PalAnzahlGeladen;
    return PalZyklen;
}
