#include "umgebung.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "game/state/masken.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "platform/maschine.h"

namespace pruefung {

namespace {

class Umgebung : public ::testing::Environment {
public:
    void SetUp() override {
        std::filesystem::current_path(Verzeichnis());
        setenv("KORDAVINE_DRIVE_C", Verzeichnis().c_str(), 1);
        pc::SetzeSkript("", false);
    }
};

const auto* const Angemeldet = ::testing::AddGlobalTestEnvironment(new Umgebung);

}  // namespace

const std::filesystem::path& Verzeichnis() {
    static const std::filesystem::path pfad = [] {
        std::string muster = (std::filesystem::temp_directory_path() / "spielzustand-XXXXXX").string();
        return std::filesystem::path(mkdtemp(muster.data()));
    }();
    return pfad;
}

void SchreibeDatei(const std::string& name, std::string_view inhalt) {
    std::ofstream(Verzeichnis() / name, std::ios::binary)
        .write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

void SchreibeVerschluesselt(const std::string& name, std::string_view inhalt) {
    std::string s(inhalt);
    for (char& c : s) c = static_cast<char>(c ^ DatenMaske);
    SchreibeDatei(name, s);
}

std::vector<uint8_t> LeseDatei(const std::string& name) {
    std::ifstream f(Verzeichnis() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void SchreibeBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    SchreibeDatei(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void BaueNeuesSpiel(int menschen) {
    Spielstand = Spielstandsdaten{};
    Versionstext.Setze("Version V 0.3 066");
    Questpfad.Leere();
    SchreibeDatei("text01.txt",
                  ">Spieler01 \"Ilse Varnholt\"\r\n>Schiffsname01 \"Morgenrot\"\r\n>Schiffsname02 \"Seeschwalbe\"\r\n"
                  ">MA_Schiff01 \"Gilde Eins\"\r\n>London \"London\"\r\n>Nein \"Nein\"\r\n");
    SchreibeDatei("text02.txt", ">WG0001 \"Erste Meldung\"\r\n>WG0178 \"Lange Meldung\"\r\n");
    LadeTexte();
    InitOrtsmedien();
    NeuesSpiel();
    for (int t = 0; t < AnzahlStaedte; ++t) InitStadt(t);
    for (int i = 0; i < AnzahlSpieler12; ++i) InitSpieler(i, menschen);
}

}  // namespace pruefung
