// The memory report: the host's free-memory information and the block table, on screen or on
// standard output.
#include <fmt/format.h>

#include <cstdio>
#include <string>

#include "scrmodul/core/dpmi.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"

namespace {

struct Berichtszeile {
    const char* Etikett;
    uint32_t DpmiSpeicherInfo::*Wert;
};

constexpr Berichtszeile Zeilen[] = {
    {"Largest available block (bytes):", &DpmiSpeicherInfo::GroessterBlock},
    {"Maximum unlocked page allocation:", &DpmiSpeicherInfo::MaxUngesperrtSeiten},
    {"Pages that can be allocated and locked:", &DpmiSpeicherInfo::MaxGesperrtSeiten},
    {"Total linear address space including allocated pages:", &DpmiSpeicherInfo::LinearerAdressraumSeiten},
    {"Number of free pages available:", &DpmiSpeicherInfo::FreieSeiten},
    {"Number of physical pages not in use:", &DpmiSpeicherInfo::FreiePhysischeSeiten},
    {"Total physical pages managed by host:", &DpmiSpeicherInfo::PhysischeSeitenGesamt},
    {"Free linear address space (pages):", &DpmiSpeicherInfo::FreierAdressraumSeiten},
    {"Size of paging/file partition (pages):", &DpmiSpeicherInfo::AuslagerungSeiten},
};

constexpr uint16_t TasteEsc = 0x011B;
constexpr int RechteTaste = 2;
constexpr int Hintergrundfarbe = 7, Schriftfarbe = 1;
constexpr int AusrichtungLinks = 0, AusrichtungRechts = 2;

void ZeigeAufSchirm(const DpmiSpeicherInfo& info, int bloecke, int64_t gesamt) {
    // On a scrolled wide screen the report belongs where the window stands, which is also the area
    // that the caller saves and restores.
    const int x0 = HoleScrollPos();
    const int zeilenabstand = FontHoehe() + 2;
    MausVerstecken();
    FuelleRechteck(x0, 0, 640, 480, Hintergrundfarbe);
    const int alteFarbe = HoleTextFarbe();
    SetzeTextFarbe(Schriftfarbe);
    SchreibeText(30, x0 + 10, 500, "____________MEM___________", AusrichtungLinks, 0);
    int y = 30;
    for (const Berichtszeile& zeile : Zeilen) {
        y += zeilenabstand;
        SchreibeText(y, x0 + 10, 500, zeile.Etikett, AusrichtungLinks, 0);
        SchreibeText(y, x0 + 510, 125, fmt::format("{}", info.*zeile.Wert).c_str(), AusrichtungRechts, 0);
    }
    y += zeilenabstand;
    const std::string summe = fmt::format("ScrmSpeicherBloecke: {:6}  ScrmSpeicher: {:12} Byte", bloecke, gesamt);
    SchreibeText(y, x0 + 10, 630, summe.c_str(), AusrichtungLinks, 0);
    SetzeTextFarbe(alteFarbe);

    TastenStatus();  // a key pressed before the report does not close it
    MausZeigen();
    while (MausTasten() & RechteTaste) {
    }
    while (!(MausTasten() & RechteTaste) && (TastenStatus() & 0xFFFF) != TasteEsc) {
    }
}

void GibAus(const DpmiSpeicherInfo& info, int bloecke, int64_t gesamt) {
    std::printf("\n____________MEM___________\n");
    for (const Berichtszeile& zeile : Zeilen)
        std::printf("%-54s%12lu\n", zeile.Etikett, static_cast<unsigned long>(info.*zeile.Wert));
    std::printf("ScrmSpeicherBloecke: %6d  ScrmSpeicher:            %12lld Byte\n", bloecke,
                static_cast<long long>(gesamt));
    std::printf("____________ENDE__________\n\n");
}

}  // namespace

void SpeicherBericht(int wohin) {
    DpmiSpeicherInfo info{};
    HoleFreienSpeicher(&info);
    const int bloecke = SpeicherZaehlen();
    const int64_t gesamt = SpeicherGesamt();
    if (wohin & BerichtAufSchirm) ZeigeAufSchirm(info, bloecke, gesamt);
    if (wohin & BerichtAufAusgabe) GibAus(info, bloecke, gesamt);
}
