#include "game/ui/schnittstelle.h"

#include <string_view>

#include "game/state/spielzustand.h"
#include "game/ui/meldung.h"
#include "game/ui/werftmeldung.h"
#include "game/world/spielerschnittstelle.h"

namespace {

void Werftmeldung(const char* schluessel, int32_t wert) {
    const std::string_view s = schluessel ? schluessel : "";
    if (s == "WG0003")
        WerftMeldungWG0003();
    else if (s == "WG0005")
        WerftMeldungWG0005();
    else if (s == "WG0008")
        WerftMeldungWG0008();
    else if (s == "WG0009")
        WerftMeldungWG0009();
    else if (s == "WG0010")
        WerftMeldungWG0010();
    else if (s == "Bauauftrag")
        ZeigeBauauftrag(AktuellerSpieler);
    else if (s == "Werftplatz")
        ZeigeWerftplatz(AktuelleStadt, wert);
}

}  // namespace

void FuelleBoxen(Spielerschnittstelle& schnittstelle) {
    schnittstelle.Meldung = [](const char* text) { Meldung(text); };
    schnittstelle.ZeigeMeldungNr = [](int n) { ZeigeMeldungNr(n); };
    schnittstelle.FrageJaNein = [](const char* text) {
        int8_t antwort = 0;
        return FrageJaNein(text, &antwort) == 1;
    };
    schnittstelle.FrageJaNeinFarbig = [](const char* text) {
        int8_t antwort = 0;
        return FrageJaNeinFarbig(text, &antwort) == 1;
    };
    schnittstelle.Werftmeldung = Werftmeldung;
    schnittstelle.WerftInfo = [](const int32_t fehlend[5], int32_t geld) {
        ZeigeWerftInfo(fehlend[0], fehlend[1], fehlend[2], fehlend[3], fehlend[4], geld);
    };
}
