// Readers of kori.ini's paths and of the scrambled data files. Every scan stays inside the bytes
// read: a missing "=", ";", ",", "]" or quote ends the value at the end of the file.
#include "game/state/datendateien.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/masken.h"
#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "scrmodul/core/inidatei.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/zeichen.h"
#include "scrmodul/files/dateizugriff.h"

int32_t Aufstiegswerte[21];
int32_t Monatsverbrauch[13][30][13];
int32_t Monatsproduktion[13][30][13];

namespace {

/// A data file read whole and unscrambled into a block of the library's allocator.
class Datenpuffer {
public:
    Datenpuffer(const char* name, int32_t hoechstens = 0) {
        int32_t groesse = DateiLaenge(name);
        if (hoechstens > 0 && groesse > hoechstens) groesse = hoechstens;
        if (groesse < 1) return;
        block_ = static_cast<char*>(ScrmAlloc(groesse + 1));
        std::memset(block_, 0, static_cast<size_t>(groesse) + 1);
        const int gelesen = LeseDateiTeil(name, block_, groesse, 0, DatenMaske);
        laenge_ = gelesen > 0 ? static_cast<size_t>(gelesen) : 0;
    }
    ~Datenpuffer() {
        if (block_) ScrmFree(block_);
    }
    Datenpuffer(const Datenpuffer&) = delete;
    Datenpuffer& operator=(const Datenpuffer&) = delete;
    std::string_view Sicht() const { return {block_ ? block_ : "", laenge_}; }

private:
    char* block_ = nullptr;
    size_t laenge_ = 0;
};

/// White space as the C library's number conversion skips it: blank, tab, line and page breaks.
bool Leerraum(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/// The C library's decimal conversion: white space, a sign, digits; 0 when there is no number.

int32_t Zahl(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && Leerraum(s[i])) ++i;
    bool minus = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) minus = s[i++] == '-';
    int64_t wert = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        if (wert < 10'000'000'000) wert = wert * 10 + (s[i] - '0');
    if (minus) wert = -wert;
    if (wert > INT32_MAX) return INT32_MAX;
    if (wert < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(wert);
}

/// One record of the common syntax: ">KEY ... = value;".
struct Datensatz {
    std::string schluessel;  ///< upper case
    std::string_view rest;   ///< what follows the key up to the "=" (the second word of ANSEHEN)
    std::string wert;        ///< leading blanks skipped, quotes dropped
};

/// Reads the record whose ">" stands at `pos`; `pos` moves behind it.
Datensatz LeseDatensatz(std::string_view text, size_t& pos) {
    Datensatz d;
    size_t i = pos + 1;
    const size_t anfang = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '=' && text[i] != '>') ++i;
    d.schluessel = GrossText(text.substr(anfang, i - anfang));
    const size_t restAnfang = i;
    while (i < text.size() && text[i] != '=' && text[i] != '>') ++i;
    d.rest = text.substr(restAnfang, i - restAnfang);
    if (i < text.size() && text[i] == '=') {
        ++i;
        while (i < text.size() && text[i] == ' ') ++i;
        for (; i < text.size() && text[i] != ';'; ++i)
            if (text[i] != '"') d.wert += text[i];
        if (i < text.size() && text[i] == ';') ++i;
    }
    pos = i;
    return d;
}

/// Walks every record of a file.
template <class F>
void JederDatensatz(std::string_view text, F&& tue) {
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] != '>') {
            ++pos;
            continue;
        }
        tue(LeseDatensatz(text, pos));
    }
}

/// The second word of a record key ("ANSEHEN LONDON"): after blanks, up to the next blank.
std::string ZweitesWort(std::string_view rest) {
    size_t i = 0;
    while (i < rest.size() && rest[i] == ' ') ++i;
    size_t ende = i;
    while (ende < rest.size() && rest[ende] != ' ' && rest[ende] != '\t' && rest[ende] != '\r' && rest[ende] != '\n')
        ++ende;
    return GrossText(rest.substr(i, ende - i));
}

constexpr const char* Stadtworte[12] = {"HAMBURG", "EDINBURGH", "LONDON",   "ANTWERPEN", "LEHAVRE",   "LAROCHELLE",
                                        "BAYONNE", "LACORUNA",  "LISSABON", "CADIZ",     "BARCELONA", "ALGIER"};
constexpr const char* Landworte[7] = {"", "ENGLAND", "DEUTSCHLAND", "HOLLAND", "FRANKREICH", "PORTUGAL", "SPANIEN"};

int SucheWort(const char* const* worte, int anzahl, const std::string& wort) {
    for (int i = 0; i < anzahl; ++i)
        if (wort == worte[i]) return i;
    return -1;
}

void SetzeAnsehen(const std::string& name, int32_t wert) {
    if (wert <= -1000) return;
    if (name == "KORDAVINE") {
        for (int p = 0; p < AnzahlMenschen; ++p) Spielerliste[p].KoriPunkte = wert;
    } else if (const int land = SucheWort(Landworte + 1, 6, name); land >= 0) {
        for (int p = 0; p < AnzahlMenschen; ++p) Spielerliste[p].Landespunkte[land + 1] = wert;
    } else if (const int stadt = SucheWort(Stadtworte, 12, name); stadt >= 0) {
        for (int p = 0; p < AnzahlMenschen; ++p) Staedte[stadt].AnsehenStadt[p] = wert;
    }
}

/// The value of a path key in a stored-line list: after the key, "=", one blank, up to a blank.
void SuchePfad(const char* liste, const char* schluessel, Text<200>& ziel) {
    for (const char* zeile = liste; *zeile; zeile += std::strlen(zeile) + 1) {
        const char* stelle = std::strstr(zeile, schluessel);
        if (!stelle) continue;
        std::string_view rest(stelle + std::strlen(schluessel));
        size_t i = 0;
        while (i < rest.size() && rest[i] == ' ') ++i;
        if (i >= rest.size() || rest[i] != '=') return;
        ++i;
        while (i < rest.size() && rest[i] == ' ') ++i;
        size_t ende = i;
        while (ende < rest.size() && rest[ende] != ' ' && rest[ende] != '\t') ++ende;
        ziel.Setze(rest.substr(i, ende - i));
        return;
    }
}

void LeseAbschnitt(const char* kopf, const char* schluessel, Text<200>& ziel) {
    static char liste[16384 + 512];
    if (LeseTextDatei(std::span<char>(liste, sizeof liste), "kori.ini", kopf) != 0) return;
    SuchePfad(liste, schluessel, ziel);
}

/// Reads up to `anzahl` comma-separated numbers of a record into `ziel`; missing ones stay.
void LeseZahlenreihe(std::string_view satz, int32_t* ziel, int anzahl) {
    size_t i = 0;
    for (int k = 0; k < anzahl && i < satz.size(); ++k) {
        const size_t ende = std::min(satz.find(',', i), satz.size());
        const std::string_view teil = satz.substr(i, ende - i);
        size_t z = 0;
        while (z < teil.size() && Leerraum(teil[z])) ++z;
        if (z == teil.size() || !(teil[z] == '-' || teil[z] == '+' || (teil[z] >= '0' && teil[z] <= '9'))) return;
        ziel[k] = Zahl(teil);
        i = ende + 1;
    }
}

void LadeSchluesseltext(const char* datei, char*& text, const char* schluessel) {
    text = nullptr;
    const Datenpuffer puffer(datei);
    const std::string_view t = puffer.Sicht();
    const std::string gesucht = GrossText(std::string_view(schluessel).substr(0, 100));
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '>') continue;
        size_t j = i + 1;
        while (j < t.size() && t[j] == ' ') ++j;
        const size_t anfang = j;
        while (j < t.size() && t[j] != ' ' && t[j] != '\r' && j - anfang < 100) ++j;
        if (GrossText(t.substr(anfang, j - anfang)) != gesucht) continue;
        size_t a = t.find('"', j);
        a = a == std::string_view::npos ? t.size() : a + 1;
        const size_t e = std::min(t.find('"', a), t.size());
        const std::string_view inhalt = t.substr(a, e - a);
        char* block = static_cast<char*>(ScrmAlloc(static_cast<int32_t>(inhalt.size() + 10)));
        size_t n = 0;
        for (char c : inhalt) {
            if (c == '\r') continue;
            block[n++] = c == '\n' ? ' ' : c;
        }
        block[n] = '\0';
        text = block;
        return;
    }
}

}  // namespace

void LadeIni() {
    const bool englisch = Sprache.Sicht() == "ENG";
    const bool deutsch = Sprache.Sicht() == "DEU";
    LeseAbschnitt("[SOUNDFILES]", "Soundpfad", Soundpfad);
    if (deutsch || englisch) {
        LeseAbschnitt("[QUESTS]", englisch ? "Questpfad_eng" : "Questpfad_deu", Questpfad);
        LeseAbschnitt("[SAVE]", englisch ? "Savepfad_eng" : "Savepfad_deu", Savepfad);
    }
}

void LadeStartwerte(const char* name) {
    const Datenpuffer puffer(name, 3000);
    JederDatensatz(puffer.Sicht(), [](const Datensatz& d) {
        const int32_t wert = Zahl(d.wert);
        if (d.schluessel == "JAHR") {
            Jahr = wert;
        } else if (d.schluessel == "MONAT") {
            Monat = static_cast<int8_t>(std::clamp(wert - 1, 0, 11));
        } else if (d.schluessel == "MONATSTAG") {
            Monatstag = static_cast<int8_t>(wert);
        } else if (d.schluessel == "GELD") {
            for (int p = 0; p < AnzahlMenschen; ++p) Spielerliste[p].Geld = wert;
        } else if (d.schluessel == "ANSEHEN") {
            SetzeAnsehen(ZweitesWort(d.rest), wert);
        } else if (d.schluessel == "EINWOHNER") {
            const int stadt = SucheWort(Stadtworte, 12, ZweitesWort(d.rest));
            if (stadt >= 0 && wert > 0) Staedte[stadt].Einwohner = wert;
        }
    });
}

void LadeWarenbestand(const char* name) {
    const Datenpuffer puffer(name);
    const std::string_view t = puffer.Sicht();
    size_t pos = 0;
    for (int w = 0; w < AnzahlWaren; ++w) {
        pos = t.find('>', pos);
        if (pos == std::string_view::npos) return;
        ++pos;
        for (int s = 0; s < AnzahlStaedte && pos < t.size(); ++s) {
            const size_t komma = std::min(t.find(',', pos), t.size());
            const std::string_view zahl = t.substr(pos, std::min<size_t>(komma - pos, 100));
            Staedte[s].Warenbestand[w] = Zahl(zahl) * Warentypen[w].Einheit;
            pos = komma + 1;
        }
    }
}

void LadeAufgaben(const char* name) {
    for (Aufgabe& a : Aufgaben) {
        a.BESCHREIBUNG.Leere();
        a.MINDESTVORKOMMENSZAHL = a.HOECHSTVORKOMMENSZAHL = a.MIN_LEERRAUM_ANKUENDIGUNGEN = 0;
        a.MIN_ANKUENDIGUNGSRAUM = a.MAX_ANKUENDIGUNGSRAUM = a.BELASSENSZEITRAUM = 0;
    }
    const Datenpuffer puffer(name);
    const std::string_view t = puffer.Sicht();
    int aufgabe = -1;  // a record outside a section (or in one of a number beyond 0..49) is skipped
    size_t pos = 0;
    while (pos < t.size()) {
        if (t[pos] == '[') {
            const size_t ende = std::min(t.find(']', pos), t.size());
            const int32_t nr = Zahl(t.substr(pos + 1, ende - pos - 1));
            aufgabe = nr >= 0 && nr < 50 ? nr : -1;
            pos = ende;
            continue;
        }
        if (t[pos] != '>') {
            ++pos;
            continue;
        }
        const Datensatz d = LeseDatensatz(t, pos);
        if (aufgabe < 0) continue;
        Aufgabe& a = Aufgaben[aufgabe];
        const int32_t wert = Zahl(d.wert);
        if (d.schluessel == "BESCHREIBUNG")
            a.BESCHREIBUNG.Setze(d.wert);
        else if (d.schluessel == "MINDESTVORKOMMENSZAHL")
            a.MINDESTVORKOMMENSZAHL = wert;
        else if (d.schluessel == "HOECHSTVORKOMMENSZAHL")
            a.HOECHSTVORKOMMENSZAHL = wert;
        else if (d.schluessel == "MIN_LEERRAUM_ANKUENDIGUNGEN")
            a.MIN_LEERRAUM_ANKUENDIGUNGEN = wert;
        else if (d.schluessel == "MIN_ANKUENDIGUNGSRAUM")
            a.MIN_ANKUENDIGUNGSRAUM = wert;
        else if (d.schluessel == "MAX_ANKUENDIGUNGSRAUM")
            a.MAX_ANKUENDIGUNGSRAUM = wert;
        else if (d.schluessel == "BELASSENSZEITRAUM")
            a.BELASSENSZEITRAUM = wert;
        else if (d.schluessel == "DATUM_ANZEIGEN")
            a.DATUM_ANZEIGEN = wert;
    }
}

void LadeAufstiegswerte(const char* name) {
    static constexpr const char* schluessel[21] = {"A1",
                                                   "A2",
                                                   "A3",
                                                   "B1",
                                                   "B2",
                                                   "B3",
                                                   "C1",
                                                   "C2",
                                                   "C3",
                                                   "D1",
                                                   "D2",
                                                   "D3",
                                                   "AUFSTEIGSFAKTOR_I_ZU_II",
                                                   "AUFSTEIGSFAKTOR_I_ZU_III",
                                                   "AUFSTEIGSFAKTOR_II_ZU_III",
                                                   "MINDERFAKTOR1",
                                                   "MINDER_ANFORDERUNGEN_II",
                                                   "MINDER_ANFORDERUNGEN_III",
                                                   "ANFORDERUNG_I",
                                                   "ANFORDERUNG_II",
                                                   "ANFORDERUNG_III"};
    for (int32_t& w : Aufstiegswerte) w = 0;
    const Datenpuffer puffer(name);
    JederDatensatz(puffer.Sicht(), [](const Datensatz& d) {
        for (int i = 0; i < 21; ++i)
            if (d.schluessel == schluessel[i]) Aufstiegswerte[i] = Zahl(d.wert);
    });
}

void LadeWarentabelle() {
    const Datenpuffer puffer("waren.txt");
    const std::string_view t = puffer.Sicht();
    // Records in file order: per town 30 consumption and 30 production rows, then 30 factors and
    // 30 base prices.
    constexpr int Monatssaetze = 13 * 60;
    constexpr int Saetze = Monatssaetze + 60;
    int satz = 0;
    size_t pos = 0;
    while (satz < Saetze) {
        pos = t.find('>', pos);
        if (pos == std::string_view::npos) break;
        const size_t ende = std::min(t.find(';', pos), t.size());
        const std::string_view inhalt = t.substr(pos + 1, std::min<size_t>(ende - pos - 1, 90));
        pos = ende;
        if (satz < Monatssaetze) {
            const int stadt = satz / 60, zeile = satz % 60;
            int32_t* ziel = zeile < 30 ? Monatsverbrauch[stadt][zeile] : Monatsproduktion[stadt][zeile - 30];
            LeseZahlenreihe(inhalt, ziel, 12);
        } else if (satz < Monatssaetze + 30) {
            LeseZahlenreihe(inhalt, &Warenfaktor[satz - Monatssaetze], 1);
        } else {
            LeseZahlenreihe(inhalt, &Grundpreis[satz - Monatssaetze - 30], 1);
        }
        ++satz;
    }
    for (Stadt& s : Staedte)
        for (int w = 0; w < AnzahlWaren; ++w) s.Preis[w] = Grundpreis[w];
}

void LadeWarentabelleAlt(const char* name) {
    std::vector<char> text;
    const int groesse = DateiLaenge(name);
    if (groesse < 1) return;
    text.resize(static_cast<size_t>(groesse));
    text.resize(static_cast<size_t>(std::max(LeseDateiTeil(name, text.data(), groesse, 0, 0), 0)));
    const std::string_view t(text.data(), text.size());
    // One record a line in the order of waren.txt; numbers separated by blanks.
    size_t pos = 0;
    for (int satz = 0; satz < 13 * 60 + 60 && pos < t.size(); ++satz) {
        const size_t ende = std::min(t.find('\n', pos), t.size());
        std::string zeile;
        for (char c : t.substr(pos, ende - pos)) {
            const bool trenner = c == ' ' || c == '\t' || c == '\r';
            if (!trenner)
                zeile += c;
            else if (!zeile.empty() && zeile.back() != ',')
                zeile += ',';
        }
        pos = ende + 1;
        if (satz < 13 * 60) {
            const int stadt = satz / 60, reihe = satz % 60;
            LeseZahlenreihe(zeile, reihe < 30 ? Monatsverbrauch[stadt][reihe] : Monatsproduktion[stadt][reihe - 30],
                            12);
        } else if (satz < 13 * 60 + 30) {
            LeseZahlenreihe(zeile, &Warenfaktor[satz - 13 * 60], 1);
        } else {
            LeseZahlenreihe(zeile, &Grundpreis[satz - 13 * 60 - 30], 1);
        }
    }
}

void LadeUrkundentext(const char* datei, char*& text, const char* schluessel) {
    LadeSchluesseltext(datei, text, schluessel);
}
void LadeStadtgeschichte(const char* datei, char*& text, const char* schluessel) {
    LadeSchluesseltext(datei, text, schluessel);
}
void LadeFlaschenpost(const char* datei, char*& text, const char* schluessel) {
    LadeSchluesseltext(datei, text, schluessel);
}
