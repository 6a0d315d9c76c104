// Overlay labels.
#include "present/einblendung.h"

#include <algorithm>

#include "present/schmu.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/input/maus.h"

namespace {
Einblendung Tafel[EinblendungAnzahl];
int Gezaehlt = 0;

void ZeichneSlot(Einblendung& e) {
    SetzeFont(e.Font);
    SetzeTextFarbe(e.Farbe);
    if (!e.Text) {
        // erased in the slot's own font, so that the background comes back over the label's height;
        // an outline reaches one pixel beyond the glyphs' cells on every side
        e.Benutzt = 0;
        SchreibeTextUmriss(e.Y, e.X, e.Breite, "", Linksbuendig, 1, e.Umriss & 0xFF);
        if (e.Umriss != -1)
            for (int d : {-1, 1}) SchreibeTextUmriss(e.Y + d, e.X - 1, e.Breite + 2, "", Linksbuendig, 1, 0);
    } else if (e.Umriss == -1) {
        SchreibeText(e.Y, e.X, e.Breite, e.Text, Linksbuendig, 0);
    } else {
        SchreibeTextUmriss(e.Y, e.X, e.Breite, e.Text, Linksbuendig, 0, e.Umriss);
    }
}
}  // namespace

const char* NeueEinblendung(int y, int x, int breite, const char* text, int flag, int umriss) {
    if (Gezaehlt == 0 && HookSuche(SchmuTakt) < 0) HookDazu(ZeichneEinblendungen);
    if (flag == EinblendungWeg) {
        for (int i = 0; i < Gezaehlt; ++i)
            if (Tafel[i].Text == text && text) {
                Tafel[i].Text = nullptr;
                break;
            }
        return nullptr;
    }
    if (!text) return nullptr;
    for (int i = 0; i < Gezaehlt; ++i)
        if (Tafel[i].Text == text) return text;
    int slot = -1;
    for (int i = 0; i < Gezaehlt && slot < 0; ++i)
        if (!Tafel[i].Text && !Tafel[i].Benutzt) slot = i;
    if (slot < 0) {
        if (Gezaehlt >= EinblendungAnzahl) return nullptr;
        slot = Gezaehlt++;
    }
    Einblendung& e = Tafel[slot];
    e = Einblendung{};
    e.Breite = breite;
    e.X = x;
    e.Y = y;
    e.Text = text;
    e.Font = HoleFont();
    e.Farbe = static_cast<int16_t>(HoleTextFarbe());
    e.Umriss = static_cast<int16_t>(umriss);
    e.Benutzt = 1;
    return text;
}

void ZeichneEinblendungen() {
    FontKopf* font = HoleFont();
    const int farbe = HoleTextFarbe();
    for (int i = 0; i < Gezaehlt; ++i)
        if (Tafel[i].Benutzt) ZeichneSlot(Tafel[i]);
    SetzeFont(font);
    SetzeTextFarbe(farbe);
}

void LoescheEinblendungen() {
    for (int i = 0; i < Gezaehlt; ++i) Tafel[i].Text = nullptr;
    ZeichneEinblendungen();
    std::fill(std::begin(Tafel), std::end(Tafel), Einblendung{});
    HookWeg(ZeichneEinblendungen);
    Gezaehlt = 0;
}

void SetzeEinblendung(int slot, const int32_t worte[8], int farbe, int umriss) {
    if (slot < 0 || slot >= EinblendungAnzahl || !worte) return;
    Einblendung& e = Tafel[slot];
    e.Wort1 = worte[0];
    e.Wort2 = worte[1];
    e.Breite = worte[2];
    e.Wort3 = worte[3];
    e.X = worte[4];
    e.Y = worte[5];
    e.Farbe = static_cast<int16_t>(farbe);
    e.Umriss = static_cast<int16_t>(umriss);
    Gezaehlt = std::max(Gezaehlt, slot + 1);
}

void ListeEinblendungen(uint8_t* puffer, int n) {
    for (int i = 0; puffer && i < std::min(n, EinblendungAnzahl); ++i) puffer[i] = Tafel[i].Benutzt;
}

const Einblendung* HoleEinblendungen(int& gezaehlt) {
    gezaehlt = Gezaehlt;
    return Tafel;
}
