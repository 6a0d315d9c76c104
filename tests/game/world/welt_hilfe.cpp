#include "welt_hilfe.h"

#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/world/chronik.h"
#include "game/world/spielerschnittstelle.h"
#include "platform/maschine.h"

namespace welttest {

std::vector<std::string> Meldungen;
std::vector<int> Meldungsnummern;

void NeueWelt(int menschen, unsigned saat) {
    pc::SetzeZufallsSaat(saat);
    Spielstand = Spielstandsdaten{};
    NeuesSpiel();
    for (int t = 0; t < AnzahlStaedte; ++t) InitStadt(t);
    for (int i = 0; i < AnzahlSpieler12; ++i) InitSpieler(i, menschen);
    LoescheNachrichten();
    Meldungen.clear();
    Meldungsnummern.clear();
    Schnittstelle = Spielerschnittstelle{};
    Schnittstelle.Meldung = [](const char* text) { Meldungen.emplace_back(text); };
    Schnittstelle.ZeigeMeldungNr = [](int n) { Meldungsnummern.push_back(n); };
}

}  // namespace welttest
