// Ini lines, sections of stored lines and sections of text files.
#include "scrmodul/core/inidatei.h"

#include <cstring>

#include "scrmodul/core/zeichen.h"
#include "scrmodul/files/dateizugriff.h"

namespace {

constexpr int TextzeileLaenge = 150;
constexpr size_t TextabschnittMax = 16000;

bool IstLeer(unsigned char c) {
    return c <= 32;
}

void Schliesse(std::span<char> ziel, size_t belegt) {
    if (belegt < ziel.size()) ziel[belegt] = '\0';
}

}  // namespace

bool HaengeZeileAn(std::span<char> ziel, size_t& belegt, const char* zeile) {
    const size_t laenge = std::strlen(zeile);
    if (belegt + laenge + 2 > ziel.size()) return false;
    std::memcpy(ziel.data() + belegt, zeile, laenge + 1);
    belegt += laenge + 1;
    ziel[belegt] = '\0';
    return true;
}

bool GleichOhneFall(const char* a, const char* b) {
    for (;; ++a, ++b) {
        if (Klein(*a) != Klein(*b)) return false;
        if (!*a) return true;
    }
}

char* LeseIniZeile(char* puffer, int n, Strom* datei) {
    if (n < 2) return nullptr;  // no room for a single byte: nothing could ever be read
    for (;;) {
        if (!Dateizugriff.LeseZeile(puffer, n, datei)) return nullptr;
        if (char* kommentar = std::strchr(puffer, ';')) *kommentar = '\0';

        size_t ende = std::strlen(puffer);
        while (ende > 0 && IstLeer(static_cast<unsigned char>(puffer[ende - 1]))) --ende;
        puffer[ende] = '\0';
        size_t anfang = 0;
        while (anfang < ende && IstLeer(static_cast<unsigned char>(puffer[anfang]))) ++anfang;
        if (anfang == ende) continue;
        std::memmove(puffer, puffer + anfang, ende - anfang + 1);
        return puffer;
    }
}

int SucheAbschnitt(std::span<char> ziel, const char* liste, const char* kopf) {
    const char* zeile = liste;
    while (*zeile && !GleichOhneFall(zeile, kopf)) zeile += std::strlen(zeile) + 1;
    if (!*zeile) return 1;

    size_t belegt = 0;
    Schliesse(ziel, 0);
    if (!HaengeZeileAn(ziel, belegt, zeile)) return 0;
    for (zeile += std::strlen(zeile) + 1; *zeile && *zeile != '['; zeile += std::strlen(zeile) + 1)
        if (!HaengeZeileAn(ziel, belegt, zeile)) break;
    return 0;
}

int LeseTextDatei(std::span<char> ziel, const char* datei, const char* kopf) {
    Strom* strom = Dateizugriff.Oeffnen(datei, "rt");
    if (!strom) return -1;

    char zeile[TextzeileLaenge];
    size_t belegt = 0;
    bool kopfGespeichert = false;
    for (;;) {
        if (!LeseIniZeile(zeile, sizeof zeile, strom)) {
            Dateizugriff.Schliessen(strom);
            return -2;
        }
        // While searching, the line just read stands at the start of the destination.
        belegt = 0;
        Schliesse(ziel, 0);
        kopfGespeichert = HaengeZeileAn(ziel, belegt, zeile);
        if (GleichOhneFall(zeile, kopf)) break;
    }
    for (size_t i = 0; i < belegt; ++i) ziel[i] = Gross(ziel[i]);

    while (kopfGespeichert && belegt <= TextabschnittMax && LeseIniZeile(zeile, sizeof zeile, strom)) {
        const size_t laenge = std::strlen(zeile);
        if (zeile[0] == '[' && zeile[laenge - 1] == ']') break;
        if (!HaengeZeileAn(ziel, belegt, zeile)) break;
    }
    Dateizugriff.Schliessen(strom);
    return 0;
}
