// kordbau: builds one data file from its readable source. The data build calls it once per file.
//
//   kordbau text QUELLE ZIEL [--lf | --null] [--verwuerfelt] [--hoechstens BYTES]
//                            [--schluesseltext] [--schluessel K1,K2,...] [--schluesselliste DATEI]
//                            [--textlaenge ZEICHEN] [--umbruch-roh] [--texttabelle]
//                            [--saetze K1,K2,...] [--wertlaenge K:N,...] [--abschnitte VON-BIS]
//   kordbau waren QUELLE ZIEL_WAREN ZIEL_BESTAND
//   kordbau schrift REZEPT ZIEL --schriften VERZEICHNIS
//   kordbau bild PNG ZIEL BREITE HOEHE [--palette-wie VORBILD.png:ERSTER-LETZTER] [--gemeinsam PALETTE.pal]
//   kordbau palette PNG ZIEL [--palette-wie VORBILD.png:ERSTER-LETZTER] [--gemeinsam PALETTE.pal]
//   kordbau sprites LISTE ZIEL [--roh]
//   kordbau film LISTE ZIEL
//   kordbau quest QUELLE ZIEL_LGK ZIEL_ASC [--bilder BILD.INI]
//   kordbau kueste KARTE.png MEER.png ORDNER KUERZEL "X,Y X,Y ..."
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/quest/questbau.h"
#include "game/world/regeldaten.h"
#include "tools/ausgabe.h"
#include "tools/bilder.h"
#include "tools/fehler.h"
#include "tools/film.h"
#include "tools/kueste.h"
#include "tools/schrift.h"
#include "tools/textwandlung.h"

namespace {

struct Aufruf {
    std::vector<std::string> Werte;
    std::vector<std::pair<std::string, std::string>> Schalter;

    std::optional<std::string> Schalter1(std::string_view name) const {
        for (const auto& [n, w] : Schalter)
            if (n == name) return w;
        return std::nullopt;
    }
};

bool BrauchtWert(std::string_view schalter) {
    return schalter == "--hoechstens" || schalter == "--schluessel" || schalter == "--textlaenge" ||
           schalter == "--schriften" || schalter == "--schluesselliste" || schalter == "--saetze" ||
           schalter == "--palette-wie" || schalter == "--gemeinsam" || schalter == "--wertlaenge" ||
           schalter == "--abschnitte" || schalter == "--bilder";
}

bool IstSchalter(std::string_view schalter) {
    return schalter == "--lf" || schalter == "--null" || schalter == "--verwuerfelt" ||
           schalter == "--schluesseltext" || schalter == "--umbruch-roh" || schalter == "--texttabelle" ||
           schalter == "--roh";
}

Aufruf Zerlege(int argc, char** argv) {
    Aufruf aufruf;
    for (int i = 2; i < argc; ++i) {
        const std::string wort = argv[i];
        if (wort.starts_with("--")) {
            std::string wert;
            if (!BrauchtWert(wort) && !IstSchalter(wort))
                throw Baufehler("kordbau", 0, fmt::format("unknown option \"{}\"", wort));
            if (BrauchtWert(wort)) {
                if (i + 1 >= argc) throw Baufehler("kordbau", 0, wort + " needs a value");
                wert = argv[++i];
            }
            aufruf.Schalter.emplace_back(wort, wert);
        } else {
            aufruf.Werte.push_back(wort);
        }
    }
    return aufruf;
}

/// "a,b,c" in upper case.
std::set<std::string> Woerter(const std::string& liste) {
    std::set<std::string> woerter;
    for (size_t pos = 0; pos <= liste.size();) {
        size_t komma = liste.find(',', pos);
        if (komma == std::string::npos) komma = liste.size();
        std::string wort = liste.substr(pos, komma - pos);
        for (char& c : wort) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!wort.empty()) woerter.insert(wort);
        pos = komma + 1;
    }
    return woerter;
}

int Zahl(const std::string& text, const char* wofuer) {
    char* ende = nullptr;
    const long wert = std::strtol(text.c_str(), &ende, 10);
    if (text.empty() || *ende || wert < 0 || wert > 1 << 24)
        throw Baufehler("kordbau", 0, fmt::format("{} must be a number, not \"{}\"", wofuer, text));
    return static_cast<int>(wert);
}

void VerlangeWerte(const Aufruf& aufruf, size_t anzahl, const char* form) {
    if (aufruf.Werte.size() != anzahl) throw Baufehler("kordbau", 0, fmt::format("usage: kordbau {}", form));
}

void BaueText(const Aufruf& aufruf) {
    VerlangeWerte(aufruf, 2, "text QUELLE ZIEL [options]");
    const std::string& quelle = aufruf.Werte[0];
    const std::vector<uint8_t> roh = LeseQuelle(quelle);
    const std::string text = NachCp437(std::string_view(reinterpret_cast<const char*>(roh.data()), roh.size()), quelle);

    Textformat format;
    if (aufruf.Schalter1("--lf")) format.Ende = Zeilenende::Lf;
    if (aufruf.Schalter1("--null")) format.Ende = Zeilenende::Null;
    format.Verwuerfelt = aufruf.Schalter1("--verwuerfelt").has_value();
    if (const auto n = aufruf.Schalter1("--hoechstens")) format.HoechstBytes = Zahl(*n, "--hoechstens");

    const auto schluessel = aufruf.Schalter1("--schluessel");
    const auto liste = aufruf.Schalter1("--schluesselliste");
    const bool texttabelle = aufruf.Schalter1("--texttabelle").has_value();
    if (schluessel || liste || texttabelle || aufruf.Schalter1("--schluesseltext")) {
        Schluesselregeln regeln;
        if (schluessel) regeln.Schluessel = Woerter(*schluessel);
        if (liste) LeseSchluesselliste(*liste, regeln);
        if (const auto n = aufruf.Schalter1("--textlaenge")) regeln.HoechstZeichen = Zahl(*n, "--textlaenge");
        // Readers that keep a text's bytes count a CR LF break as two characters.
        if ((texttabelle || aufruf.Schalter1("--umbruch-roh")) && format.Ende == Zeilenende::CrLf)
            regeln.UmbruchZeichen = 2;
        regeln.GleichEndetSchluessel = texttabelle;
        PruefeSchluesseltexte(text, quelle, regeln);
    }
    const auto saetze = aufruf.Schalter1("--saetze");
    const auto wertlaenge = aufruf.Schalter1("--wertlaenge");
    const auto abschnitte = aufruf.Schalter1("--abschnitte");
    if (saetze || wertlaenge || abschnitte) {
        Satzregeln regeln;
        if (saetze) regeln.Schluessel = Woerter(*saetze);
        if (wertlaenge)
            for (const std::string& paar : Woerter(*wertlaenge)) {
                const size_t doppelpunkt = paar.find(':');
                if (doppelpunkt == std::string::npos) throw Baufehler("kordbau", 0, "--wertlaenge needs KEY:N,...");
                regeln.Grenzen[paar.substr(0, doppelpunkt)] = Zahl(paar.substr(doppelpunkt + 1), "--wertlaenge");
            }
        if (abschnitte) {
            const size_t strich = abschnitte->find('-');
            if (strich == std::string::npos) throw Baufehler("kordbau", 0, "--abschnitte needs VON-BIS");
            regeln.AbschnittVon = Zahl(abschnitte->substr(0, strich), "--abschnitte");
            regeln.AbschnittBis = Zahl(abschnitte->substr(strich + 1), "--abschnitte");
        }
        PruefeDatensaetze(text, quelle, regeln);
    }
    SchreibeAusgabe(aufruf.Werte[1], BaueTextdatei(text, quelle, format));
}

void BaueSchriftdatei(const Aufruf& aufruf) {
    VerlangeWerte(aufruf, 2, "schrift REZEPT ZIEL --schriften VERZEICHNIS");
    const FontBauplan plan = BaueSchrift(aufruf.Werte[0], aufruf.Schalter1("--schriften").value_or("/usr/share/fonts"));
    const std::vector<uint8_t> datei = BaueFontDatei(plan);
    if (datei.empty()) throw Baufehler(aufruf.Werte[0], 0, "the library's font writer refuses the glyphs");
    SchreibeAusgabe(aufruf.Werte[1], datei);
}

/// "--palette-wie VORBILD.png:ERSTER-LETZTER": the shared range must match the reference picture.
/// "--gemeinsam PALETTE.pal": the entries the text names must be the picture's.
void PruefePaletteWie(const Aufruf& aufruf, const Indexbild& bild) {
    if (const auto gemeinsam = aufruf.Schalter1("--gemeinsam")) {
        std::vector<int> eintraege;
        const Indexbild vorgabe = LesePalettentext(*gemeinsam, eintraege);
        for (const int i : eintraege) PruefeGemeinsamePalette(bild, aufruf.Werte[0], vorgabe, *gemeinsam, i, i);
    }
    const auto wie = aufruf.Schalter1("--palette-wie");
    if (!wie) return;
    const size_t doppelpunkt = wie->rfind(':');
    const size_t strich = wie->find('-', doppelpunkt == std::string::npos ? 0 : doppelpunkt);
    if (doppelpunkt == std::string::npos || strich == std::string::npos)
        throw Baufehler("kordbau", 0, "--palette-wie needs VORBILD.png:ERSTER-LETZTER");
    const std::string vorbild = wie->substr(0, doppelpunkt);
    PruefeGemeinsamePalette(bild, aufruf.Werte[0], LesePng(vorbild), vorbild,
                            Zahl(wie->substr(doppelpunkt + 1, strich - doppelpunkt - 1), "ERSTER"),
                            Zahl(wie->substr(strich + 1), "LETZTER"));
}

void BaueBild(const Aufruf& aufruf) {
    VerlangeWerte(aufruf, 4, "bild PNG ZIEL BREITE HOEHE");
    const Indexbild bild = LesePng(aufruf.Werte[0]);
    PruefePaletteWie(aufruf, bild);
    SchreibeAusgabe(aufruf.Werte[1], BaueBilddatei(bild, aufruf.Werte[0], Zahl(aufruf.Werte[2], "BREITE"),
                                                   Zahl(aufruf.Werte[3], "HOEHE")));
}

void BauePalette(const Aufruf& aufruf) {
    VerlangeWerte(aufruf, 2, "palette PNG ZIEL");
    const Indexbild bild = LesePng(aufruf.Werte[0]);
    PruefePaletteWie(aufruf, bild);
    SchreibeAusgabe(aufruf.Werte[1], SechsBitPalette(bild));
}

void BaueSprites(const Aufruf& aufruf) {
    VerlangeWerte(aufruf, 2, "sprites LISTE ZIEL [--roh]");
    SchreibeAusgabe(aufruf.Werte[1], BaueSpriteSet(aufruf.Werte[0], aufruf.Schalter1("--roh").has_value()));
}

/// The goods table of the rules expanded into the monthly table and the start stock, both scrambled.
void BaueWaren(const Aufruf& aufruf) {
    VerlangeWerte(aufruf, 3, "waren QUELLE ZIEL_WAREN ZIEL_BESTAND");
    const std::string& quelle = aufruf.Werte[0];
    const std::vector<uint8_t> roh = LeseQuelle(quelle);
    const std::string text = NachCp437(std::string_view(reinterpret_cast<const char*>(roh.data()), roh.size()), quelle);
    Warenquelle waren;
    std::string fehler;
    if (!LiesWarenquelle(text, waren, fehler)) throw Baufehler(quelle, 0, fehler);
    const Textformat format{Zeilenende::CrLf, true};
    SchreibeAusgabe(aufruf.Werte[1], BaueTextdatei(BaueWarentabelle(waren), quelle, format));
    SchreibeAusgabe(aufruf.Werte[2], BaueTextdatei(BaueWarenbestand(waren), quelle, format));
}

void BaueFilmdatei(const Aufruf& aufruf) {
    VerlangeWerte(aufruf, 2, "film LISTE ZIEL");
    SchreibeAusgabe(aufruf.Werte[1], BaueFilmAusListe(aufruf.Werte[0]));
}

/// A quest source: its scrambled logic file and its text file, after the quest builder's checks;
/// with --bilder the pictures it shows must be places of that location list and its items' icons
/// brush entries of it.
void BaueQuestdateien(const Aufruf& aufruf) {
    VerlangeWerte(aufruf, 3, "quest QUELLE ZIEL_LGK ZIEL_ASC [--bilder BILD.INI]");
    const std::string& quelle = aufruf.Werte[0];
    const std::vector<uint8_t> roh = LeseQuelle(quelle);
    const std::string text = NachCp437(std::string_view(reinterpret_cast<const char*>(roh.data()), roh.size()), quelle);
    std::set<std::string> bilder, pinsel;
    if (const auto liste = aufruf.Schalter1("--bilder")) {
        const std::vector<uint8_t> roh = LeseQuelle(*liste);
        const std::string ini =
            NachCp437(std::string_view(reinterpret_cast<const char*>(roh.data()), roh.size()), *liste);
        bilder = BildnamenAusBildIni(ini);
        pinsel = PinselnamenAusBildIni(ini);
    }
    Questbau bau;
    const bool mitListe = aufruf.Schalter1("--bilder").has_value();
    if (!BaueQuest(text, quelle, bau, mitListe ? &bilder : nullptr, mitListe ? &pinsel : nullptr)) {
        std::string alle;
        for (const std::string& f : bau.Fehler) alle += (alle.empty() ? "" : "\n") + f;
        throw std::runtime_error(alle);
    }
    SchreibeAusgabe(aufruf.Werte[1], bau.Logik);
    SchreibeAusgabe(aufruf.Werte[2], bau.Texte);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 2)
            throw Baufehler("kordbau", 0,
                            "usage: kordbau text|schrift|bild|palette|sprites|film|waren|quest|kueste ...");
        const std::string_view art = argv[1];
        const Aufruf aufruf = Zerlege(argc, argv);
        if (art == "text") {
            BaueText(aufruf);
        } else if (art == "schrift") {
            BaueSchriftdatei(aufruf);
        } else if (art == "bild") {
            BaueBild(aufruf);
        } else if (art == "palette") {
            BauePalette(aufruf);
        } else if (art == "sprites") {
            BaueSprites(aufruf);
        } else if (art == "waren") {
            BaueWaren(aufruf);
        } else if (art == "film") {
            BaueFilmdatei(aufruf);
        } else if (art == "quest") {
            BaueQuestdateien(aufruf);
        } else if (art == "kueste") {
            BaueKuestendateien(aufruf.Werte);
        } else {
            throw Baufehler("kordbau", 0, fmt::format("unknown kind \"{}\"", art));
        }
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "%s\n", fehler.what());
        return 1;
    }
    return 0;
}
