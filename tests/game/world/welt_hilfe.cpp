#include "welt_hilfe.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "game/state/datendateien.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/world/chronik.h"
#include "game/world/spielerschnittstelle.h"
#include "platform/maschine.h"

namespace welttest {

namespace {

/// Data files are read from a scratch directory on the scripted host.
class Umgebung : public ::testing::Environment {
public:
    void SetUp() override {
        std::string muster = (std::filesystem::temp_directory_path() / "welt-XXXXXX").string();
        const std::filesystem::path pfad(mkdtemp(muster.data()));
        std::filesystem::current_path(pfad);
        setenv("KORDAVINE_DRIVE_C", pfad.c_str(), 1);
        pc::SetzeSkript("", false);
    }
};

const auto* const Angemeldet = ::testing::AddGlobalTestEnvironment(new Umgebung);

}  // namespace

std::vector<std::string> Meldungen;
std::vector<int> Meldungsnummern;

void NeueWelt(int menschen, unsigned saat) {
    // The goods' built-in values, as before any test loaded a goods table.
    static const auto grundpreise = std::to_array(Grundpreis);
    static const auto faktoren = std::to_array(Warenfaktor);
    std::ranges::copy(grundpreise, Grundpreis);
    std::ranges::copy(faktoren, Warenfaktor);
    std::memset(Monatsverbrauch, 0, sizeof Monatsverbrauch);
    std::memset(Monatsproduktion, 0, sizeof Monatsproduktion);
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
