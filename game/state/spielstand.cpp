// Save file and quest temporary file: one field list for each, driving writer and reader.
#include "game/state/spielstand.h"

#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <span>
#include <vector>

#include "game/state/masken.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "platform/maschine.h"
#include "scrmodul/core/zeichen.h"
#include "scrmodul/files/dateizugriff.h"

namespace {

/// The quest state as both files hold it, the tally last.
template <class A, class S, class B>
void Questfelder(A& a, S& s, B texte) {
    a(s.Questdaten), a(s.Questicons), a(s.Questvariable), a(s.Textvariable);
    a.Maske(SpielstandMaske);
    a(s.Questspeicher);
    a.Bytes(texte);
    a.Maske(0);
    a(s.Questschnittstelle);
}

/// The save file behind its version text.
template <class A, class S, class B>
void Spielstandfelder(A& a, S& s, B texte) {
    a(s.Spielerliste), a(s.Staedte), a(s.Bauauftraege), a(s.Werftplaetze), a(s.Gebaeudeliste), a(s.Meister);
    a(s.Datumstabelle), a(s.Jahr), a(s.Wochentag), a(s.Monat), a(s.Monatstag), a(s.Datumszahl);
    a(s.AktuellerSpieler), a(s.AktuelleStadt), a(s.Reservebyte15), a(s.Reserve16), a(s.Handelsbyte);
    a(s.Reservebyte18), a(s.Abfahrtsstadt), a(s.Reserve20), a(s.Reserve21), a(s.Reserve22);
    a(s.Jahresverkauf), a(s.Gewinnspalte), a(s.Einkaufspreis), a(s.Questtabelle);
    Questfelder(a, s, texte);
    a(s.Gildenschiffe), a(s.Gildenreserve), a(s.Gildengewinne);
    a(s.MusikAn), a(s.MusikFehlt), a(s.Musiklautstaerke);
    a(s.GeraeuscheAn), a(s.Soundkarte), a(s.AtmosAn), a(s.Aussagentexte), a(s.Tonreserve);
    a(s.Logbuch), a(s.Aufgaben), a(s.AufgabenTermine), a(s.NeueRangfolge), a(s.Rangfolge), a(s.Rangnamen);
    a(s.Titelstand), a(s.Flaschenpost);
}

constexpr size_t Versionsbytes = 100;

std::span<const uint8_t> GespeicherteTexte() {
    return TextBytes().first(TexteImSpielstand);
}

std::string Questdateiname(const char* name) {
    return GrossText(std::string_view(name).substr(0, 9)) + ".TMP";
}

/// The version text of a file's first 100 bytes, never past them.
std::string_view Dateiversion(std::span<const uint8_t> bild) {
    const char* z = reinterpret_cast<const char*>(bild.data());
    size_t n = 0;
    while (n < Versionsbytes - 1 && n < bild.size() && z[n]) ++n;
    return {z, n};
}

std::vector<uint8_t> BaueSpielstand() {
    std::vector<uint8_t> bild(SpielstandGroesse);
    BildSchreiber a(bild);
    a(Versionstext);
    Spielstandfelder(a, static_cast<const Spielstandsdaten&>(Spielstand), GespeicherteTexte());
    if (!a.Ok() || a.Position() != SpielstandGroesse) bild.clear();
    return bild;
}

std::vector<uint8_t> BaueQuestzustand() {
    std::vector<uint8_t> bild(QuestzustandGroesse);
    BildSchreiber a(bild);
    a(Versionstext);
    Questfelder(a, static_cast<const Spielstandsdaten&>(Spielstand), GespeicherteTexte());
    if (!a.Ok() || a.Position() != QuestzustandGroesse) bild.clear();
    return bild;
}

bool InBereich(int wert, int von, int bis) {
    return wert >= von && wert <= bis;
}
bool GueltigerTyp(int typ) {
    return InBereich(typ, 0, AnzahlSchiffstypen - 1) || typ == KeinSchiff;
}

/// A handed-over ship is kept in bytes that older files left zero: no tonnage, no ship.
void OrdneAbgabeschiffe(Spielstandsdaten& s) {
    for (Spieler& p : s.Spielerliste)
        if (p.Abgabeschiff.Tonnage == 0) p.Abgabeschiff.Typ = KeinSchiff;
}

bool QuestzustandGueltig(const Spielstandsdaten& s) {
    return InBereich(s.Questdaten.Questnummer, 0, AnzahlQuests - 1);
}

bool SpielstandGueltig(const Spielstandsdaten& s) {
    if (!InBereich(s.AktuellerSpieler, 0, AnzahlMenschen - 1) || !InBereich(s.AktuelleStadt, 0, AnzahlStaedte - 1))
        return false;
    if (!InBereich(s.Monat, 0, 11) || !InBereich(s.Wochentag, 0, 6)) return false;
    for (const Spieler& p : s.Spielerliste) {
        if (!InBereich(p.Standort, 0, AnzahlStaedte - 1)) return false;
        if (!InBereich(p.Zielstadt, 0, AnzahlStaedte - 1) && p.Zielstadt != OffeneSee) return false;
        for (const SchiffsPlatz& sp : p.Schiffe)
            if (!GueltigerTyp(sp.Typ)) return false;
        if (!GueltigerTyp(p.Abgabeschiff.Typ)) return false;
    }
    return QuestzustandGueltig(s);
}

/// Every buffer of the table ends inside itself, whatever a file laid over it.
void SchliesseTexte() {
#define KORD_TEXT_E(datei, name, kap) Texte.name.Schliesse();
#define KORD_TEXT_L(datei, name, muster, erste, anzahl, kap) \
    for (auto& t : Texte.name) t.Schliesse();
#define KORD_TEXT_N(datei, name, anzahl, kap) KORD_TEXT_L(datei, name, "", 0, anzahl, kap)
    KORD_TEXTE(KORD_TEXT_E, KORD_TEXT_L, KORD_TEXT_N)
#undef KORD_TEXT_E
#undef KORD_TEXT_L
#undef KORD_TEXT_N
}

void UebernimmTexte(std::span<const uint8_t> texte) {
    std::copy(texte.begin(), texte.end(), TextBytes().begin());
    SchliesseTexte();
}

/// Checks the version text; with another version fills the message.
bool VersionPasst(std::span<const uint8_t> bild, const char* art, const char* programm, std::string* meldung) {
    const std::string_view version = Dateiversion(bild);
    if (version == Versionstext.Sicht()) return true;
    if (meldung)
        *meldung = fmt::format("Incorrect version of Kori-{} detected! Save version is '{}' , {} version is '{}'.", art,
                               version, programm, Versionstext.Sicht());
    return false;
}

/// Reads a whole save image over the game, or nothing at all.
Ladeergebnis UebernimmSpielstand(std::span<const uint8_t> bild, std::string* meldung, bool mitTiteln) {
    if (bild.size() < Versionsbytes) return Ladeergebnis::Beschaedigt;
    if (!VersionPasst(bild, "savefile", "program", meldung)) return Ladeergebnis::FalscheVersion;
    if (bild.size() < SpielstandGroesse) return Ladeergebnis::Beschaedigt;

    auto neu = std::make_unique<Spielstandsdaten>(Spielstand);
    std::vector<uint8_t> texte(TexteImSpielstand);
    BildLeser a(bild.subspan(Versionsbytes));
    Spielstandfelder(a, *neu, std::span<uint8_t>(texte));
    OrdneAbgabeschiffe(*neu);
    if (!a.Ok() || !SpielstandGueltig(*neu)) return Ladeergebnis::Beschaedigt;

    if (!mitTiteln) std::copy(std::begin(Titelstand), std::end(Titelstand), std::begin(neu->Titelstand));
    Spielstand = *neu;
    UebernimmTexte(texte);
    return Ladeergebnis::Geladen;
}

/// A host file written beside its target, flushed and renamed over it.

std::vector<uint8_t> LeseHostdatei(const std::string& name, size_t hoechstens) {
    std::vector<uint8_t> bild;
    FILE* f = pc::Oeffne(name.c_str(), "rb");
    if (!f) return bild;
    bild.resize(hoechstens);
    bild.resize(std::fread(bild.data(), 1, hoechstens, f));
    std::fclose(f);
    return bild;
}

/// Whether this run's last write of the quest temporary file succeeded; an older file, maybe of
/// another game, is never read over the state.
bool QuestzustandGeschrieben = false;

}  // namespace

std::string Spielstanddatei(int slot) {
    return GrossText(fmt::format("{}save00{}.sav", Savepfad.Sicht(), slot));
}

bool SpeichereSpielstand(const char* name) {
    const std::vector<uint8_t> bild = BaueSpielstand();
    if (bild.empty()) return false;
    const int n = static_cast<int>(bild.size());
    return SchreibeDateiSicher(GrossText(name).c_str(), bild.data(), n, 0) == n;
}

Ladeergebnis LadeSpielstand(const char* name, std::string* meldung) {
    const std::string datei = GrossText(name);
    const int laenge = DateiLaenge(datei.c_str());
    if (laenge < 0) return Ladeergebnis::NichtDa;
    std::vector<uint8_t> bild(std::min<size_t>(static_cast<size_t>(laenge), SpielstandGroesse));
    if (!bild.empty()) {
        const int gelesen = LeseDateiTeil(datei.c_str(), bild.data(), static_cast<int32_t>(bild.size()), 0, 0);
        bild.resize(gelesen > 0 ? static_cast<size_t>(gelesen) : 0);
    }
    return UebernimmSpielstand(bild, meldung, true);
}

// Code page 437: 0x81 is the "ue" umlaut.
const char* const Schreibfehlertext =
    "Auf Laufwerk C konnte nicht gespeichert werden: es ist voll oder schreibgesch\x81tzt. Der letzte "
    "Spielstand bleibt erhalten.";

bool SchreibfehlerMelden(bool geschrieben) {
    static bool gemeldet = false;
    if (geschrieben) {
        gemeldet = false;
        return false;
    }
    if (gemeldet) return false;
    gemeldet = true;
    return true;
}

bool SpeichereQuestZustand(const char* name) {
    const std::vector<uint8_t> bild = BaueQuestzustand();
    QuestzustandGeschrieben = !bild.empty() && pc::ErsetzeDatei(Questdateiname(name), bild);
    return QuestzustandGeschrieben;
}

Ladeergebnis LadeQuestZustand(const char* name, std::string* meldung) {
    if (!QuestzustandGeschrieben) return Ladeergebnis::NichtDa;
    const std::vector<uint8_t> bild = LeseHostdatei(Questdateiname(name), QuestzustandGroesse);
    if (bild.empty()) return Ladeergebnis::NichtDa;
    if (bild.size() < Versionsbytes) return Ladeergebnis::Beschaedigt;
    if (!VersionPasst(bild, "tempfile", "programm", meldung)) return Ladeergebnis::FalscheVersion;
    if (bild.size() < QuestzustandGroesse) return Ladeergebnis::Beschaedigt;

    auto neu = std::make_unique<Spielstandsdaten>(Spielstand);
    std::vector<uint8_t> texte(TexteImSpielstand);
    BildLeser a(std::span<const uint8_t>(bild).subspan(Versionsbytes));
    Questfelder(a, *neu, std::span<uint8_t>(texte));
    if (!a.Ok() || !QuestzustandGueltig(*neu)) return Ladeergebnis::Beschaedigt;

    Questdaten = neu->Questdaten;
    std::copy(std::begin(neu->Questicons), std::end(neu->Questicons), std::begin(Questicons));
    std::copy(std::begin(neu->Questvariable), std::end(neu->Questvariable), std::begin(Questvariable));
    std::copy(std::begin(neu->Textvariable), std::end(neu->Textvariable), std::begin(Textvariable));
    Questspeicher = neu->Questspeicher;
    std::copy(std::begin(neu->Questschnittstelle), std::end(neu->Questschnittstelle), std::begin(Questschnittstelle));
    UebernimmTexte(texte);
    return Ladeergebnis::Geladen;
}

bool SpeichereSpielstandDirekt(const char* name) {
    const std::vector<uint8_t> bild = BaueSpielstand();
    return !bild.empty() && pc::ErsetzeDatei(GrossText(name), bild);
}

Ladeergebnis LadeSpielstandDirekt(const char* name, std::string* meldung) {
    const std::string datei = GrossText(name);
    if (!pc::Existiert(datei)) return Ladeergebnis::NichtDa;
    return UebernimmSpielstand(LeseHostdatei(datei, SpielstandGroesse), meldung, false);
}
