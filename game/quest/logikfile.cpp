#include "game/quest/logikfile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "game/quest/questbuehne.h"
#include "game/quest/questtext.h"
#include "game/quest/questvariablen.h"
#include "game/state/masken.h"
#include "game/state/spielstand.h"
#include "game/state/spielzustand.h"
#include "game/world/seeschlacht.h"
#include "platform/maschine.h"
#include "present/klaenge.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/zeichen.h"
#include "scrmodul/files/dateizugriff.h"

int LogikZeilenende(int p) {
    while (p < Logikgroesse && Logikzeichen(p) != '\0') ++p;
    return std::min(p, Logikgroesse);
}

int UeberspringeLeer(int p) {
    while (p < Logikgroesse && Logikzeichen(p) == ' ') ++p;
    return p;
}

std::string LiesBis(int& p, const char* grenzen, size_t hoechstens) {
    std::string wort;
    while (p < Logikgroesse) {
        const char c = Logikzeichen(p);
        if (c == '\0' || std::strchr(grenzen, c) != nullptr) break;
        if (wort.size() < hoechstens) wort += c;
        ++p;
    }
    return wort;
}

namespace {

char* Puffer() {
    return Questspeicher.Logikpuffer.z;
}

// Behind the first blank of the line and the blanks after it.
int NachBefehl(int p) {
    while (p < Logikgroesse && Logikzeichen(p) != ' ' && Logikzeichen(p) != '\0') ++p;
    return UeberspringeLeer(p);
}

// Reads a word up to a blank, a zero byte or one of `grenzen`, at most `hoechstens` characters,
// upper-cased; the position ends on the character that stopped it.
std::string LiesWort(int& p, const char* grenzen, size_t hoechstens) {
    std::string wort;
    while (p < Logikgroesse) {
        const char c = Logikzeichen(p);
        if (c == '\0' || c == ' ' || std::strchr(grenzen, c) != nullptr) break;
        if (wort.size() < hoechstens) wort += Gross(c);
        ++p;
    }
    return wort;
}

// The value of an operand of a condition: a number, a variable or an expression.
int64_t Operandenwert(const std::string& wort) {
    if (!wort.empty() && IstZahlanfang(wort[0])) return std::strtoll(wort.c_str(), nullptr, 10);
    const int slot = ErsteVariable(wort);
    if (slot >= 0) return Questvariable[slot].Wert;
    return WertVonAusdruck(wort);
}

void LeereIcons() {
    for (auto& icon : Questicons) {
        icon.Brushdatei.Leere();
        icon.Name.Leere();
        icon.Beschr.Leere();
        icon.Icondatei.Leere();
        icon.Besitz = 0;
    }
}

// Skips the command's line when the stage has no routine for it.
int Zeilenrest(int p) {
    return LogikZeilenende(p);
}

}  // namespace

char Logikzeichen(int position) {
    return position >= 0 && position < Logikgroesse ? Puffer()[position] : '\0';
}

bool IstZahlanfang(char c) {
    return (c >= '0' && c <= '9') || (c != '\0' && std::strchr("\"#-+/=<>!$%&(){}[]?,@|;:^", c) != nullptr);
}

int SucheMarke(const std::string& name) {
    const std::string gesucht = GrossText(name);
    for (int p = 0; p < Logikgroesse - 1; ++p) {
        if (Logikzeichen(p) != '#' || Logikzeichen(p + 1) != '1') continue;
        const char c2 = Logikzeichen(p + 2);
        if (c2 != ' ' && c2 != '\0') continue;
        int q = UeberspringeLeer(p + 2);
        const std::string wort = LiesWort(q, "", 80);
        if (wort == gesucht) return q;
        p = q > p ? q - 1 : p;
    }
    return Logikgroesse;
}

int QuestBedingung(int position) {
    int p = NachBefehl(position);
    std::string a = LiesWort(p, "<>=", 25);
    p = UeberspringeLeer(p);
    const char op = Logikzeichen(p);
    if (op != '\0') ++p;
    auto naechstes = [&p]() {
        p = UeberspringeLeer(p);
        return LiesWort(p, "", 25);
    };
    std::string b = naechstes();
    naechstes();  // the word the form requires between the value and the label
    const std::string marke = naechstes();
    a = WandleAnsehenstadt(a);
    b = WandleAnsehenstadt(b);
    bool wahr = false;
    if (a == "INVENT" || a == "PASSAGIER") {
        for (const auto& icon : Questicons)
            if (icon.Name.Sicht() == b) wahr = icon.Besitz == 1;
    } else {
        const int64_t x = Operandenwert(a), y = Operandenwert(b);
        wahr = (op == '=' && x == y) || (op == '>' && x > y) || (op == '<' && x < y);
    }
    return wahr ? p : SucheMarke(marke);
}

namespace {

int Stop(int p) {
    const int zeile = LogikZeilenende(p);
    p = UeberspringeLeer(p);
    const std::string marke = LiesWort(p, "", 900);
    while (p < zeile && Logikzeichen(p) != '>' && Logikzeichen(p) != ':') ++p;
    if (p >= zeile) return zeile;  // no condition: the line does nothing
    if (Logikzeichen(p) == '>') {
        p = UeberspringeLeer(p + 1);
        const std::string a = LiesWort(p, "><=!", 25);
        p = UeberspringeLeer(p);
        const char c = Logikzeichen(p);
        if (c != '\0') ++p;
        p = UeberspringeLeer(p);
        const std::string b = LiesWort(p, "", 25);
        Questdaten.Sofort = 0;
        if ((a == "STADT" || b == "STADT") && Logikzeichen(p) == ' ') {
            p = UeberspringeLeer(p);
            if (LiesWort(p, "", 71) == "SOFORT") Questdaten.Sofort = 1;
        }
        Questdaten.Stopoperand1.Setze(a);
        Questdaten.Stopoperand2.Setze(b);
        Questdaten.Stopvergleich = static_cast<unsigned char>(c);
        Questdaten.Stopart = 1;
    } else {
        p = UeberspringeLeer(p + 1);
        Questdaten.Klickflaeche.Setze(LiesWort(p, "", 900));
        Questdaten.Stopoperand1.Setze(" ");
        Questdaten.Stopoperand2.Setze(" ");
        Questdaten.Stopart = 2;
    }
    const int ziel = SucheMarke(marke);
    Questdaten.PositionLogikfile = ziel;
    Questdaten.Fortsetzen = 1;
    Questspeicher.Stopmerker = 1;
    return ziel;
}

int Ziel(int p) {
    p = UeberspringeLeer(p);
    const std::string wort = LiesWort(p, "", 25);
    if (wort == "OFFENESEE") {
        Questdaten.Seetage = 0;
        p = UeberspringeLeer(p);
        if (Logikzeichen(p) == '+' || Logikzeichen(p) == '-') {
            const std::string zahl = LiesWort(p, "", 71);
            Questdaten.Seetage = static_cast<int32_t>(std::strtol(zahl.c_str(), nullptr, 10));
        }
    }
    const int slot = ErsteVariable(wort);
    if (slot >= 0) {
        const int32_t wert = Questvariable[slot].Wert;
        Questdaten.NaechstesZiel = wert;
        // Only a town can be a destination.
        if (wert != 15 && wert >= 0 && wert <= 12)
            Spielerliste[std::clamp<int>(AktuellerSpieler, 0, 3)].Zielstadt = static_cast<int8_t>(wert);
    }
    return p;
}

int Seeschlacht(int p) {
    p = UeberspringeLeer(p);
    const std::string wort = LiesWort(p, "=", 25);
    int32_t schiffe = 0;
    if (Logikzeichen(p) == '=') ++p;
    if (wort == "AS") schiffe = static_cast<int32_t>(std::strtol(LiesWort(p, "", 11).c_str(), nullptr, 10));
    const int q = std::clamp<int>(Questdaten.QuestFuerSpieler, 0, 3);
    Schlachtvorgabe.Gegnerzahl = schiffe;
    Schlachtvorgabe.Staerke[0] = ZufallOhneWiederholung(100);
    Schlachtvorgabe.Staerke[1] = ZufallOhneWiederholung(100);
    Schlachtvorgabe.Gegnernation = 6;
    Schlachtvorgabe.SchlachtOrt = 15;
    // The battle works on the game state: hand it the quest's changes and read back its result.
    QuestVariablenZurueckschreiben();
    if (Buehne.Seeschlacht) Buehne.Seeschlacht(q);
    Schlachtvorgabe.Gegnerzahl = 0;
    QuestVariablenAuffrischen();
    const int slot = ErsteVariable("ERG_SEESCHLACHT");
    if (slot >= 0) Questvariable[slot].Wert = Spielerliste[q].AktiveSchiffe > 0 ? 1 : 0;
    return p;
}

int Schiffsabgabe(int p) {
    p = UeberspringeLeer(p);
    QuestVariablenZurueckschreiben();
    if (Buehne.Schiffsabgabe) Buehne.Schiffsabgabe(std::clamp<int>(Questdaten.QuestFuerSpieler, 0, 3));
    QuestVariablenAuffrischen();
    return p;
}

// MINIMUM: the quest player's floor bytes of the named towns or countries.
void SetzeUntergrenze(const std::string& name, int8_t wert) {
    auto& s = Spielerliste[std::clamp<int>(Questdaten.QuestFuerSpieler, 0, 3)];
    if (name.find("ANSEHENSTADT(") != std::string::npos) {
        for (int t = 0; t <= 12; ++t)
            if (name.find(QuestStadtwort(t)) != std::string::npos) s.ErholungStadt[t] = wert;
    }
    if (name.find("ANSEHENLAND(") != std::string::npos) {
        static constexpr const char* Laender[7] = {"ALGERIEN",   "ENGLAND",  "DEUTSCHLAND", "NIEDERLANDE",
                                                   "FRANKREICH", "PORTUGAL", "SPANIEN"};
        for (int c = 0; c < 7; ++c)
            if (name.find(Laender[c]) != std::string::npos) s.ErholungLand[c] = wert;
    }
}

void Zuweisung(const std::string& name, int p, int zeile) {
    // The operator belongs to this line.
    while (p < zeile && !std::strchr("=+-*/M", Logikzeichen(p))) ++p;
    if (p >= zeile) return;
    char op = Logikzeichen(p);
    std::string wert;
    if (op == 'M') {
        const std::string mwort = LiesWort(p, "", 40);
        if (mwort == "MINIMUM" && Logikzeichen(p) == ' ') {
            int q = UeberspringeLeer(p);
            const std::string zahl = LiesWort(q, "", 11);
            SetzeUntergrenze(name, static_cast<int8_t>(std::strtol(zahl.c_str(), nullptr, 10)));
        }
        op = '=';
        wert = mwort == "MINIMUM" ? "-1000" : mwort == "MAXIMUM" ? "1000" : "";
    } else {
        ++p;
        wert = WandleAnsehenstadt(LiesWort(p, "", 39));
    }
    bool dezimal = false;
    int64_t s = 0;
    double d = 0;
    if (!wert.empty() && IstZahlanfang(wert[0])) {
        if (wert.find('.') != std::string::npos) {
            dezimal = true;
            d = std::strtod(wert.c_str(), nullptr);
        } else {
            s = std::strtoll(wert.c_str(), nullptr, 10);
        }
    } else if (wert.rfind("RANDOM(", 0) == 0) {
        s = QuestZufall(static_cast<int32_t>(std::strtol(wert.c_str() + 7, nullptr, 10)));
    } else {
        const int slot = ErsteVariable(wert);
        s = slot >= 0 ? Questvariable[slot].Wert : WertVonAusdruck(wert);
    }
    const int slot = ErsteVariable(name);
    if (slot >= 0) {
        int32_t& v = Questvariable[slot].Wert;
        const int64_t alt = v;
        double neu = 0;
        const double x = dezimal ? d : static_cast<double>(s);
        switch (op) {
            case '=': neu = x; break;
            case '+': neu = alt + x; break;
            case '-': neu = alt - x; break;
            case '*': neu = alt * x; break;
            case '/':
                if (x == 0) return;
                if (dezimal) {
                    neu = alt / x;
                } else {
                    const int64_t ganz = alt / s;  // whole numbers divide whole
                    neu = static_cast<double>(ganz);
                }
                break;
            default: return;
        }
        // 0 times an overflowing decimal gives no number: the variable keeps its value.
        if (std::isnan(neu)) return;
        v = static_cast<int32_t>(std::clamp(std::trunc(neu), double{INT32_MIN}, double{INT32_MAX}));
        ZaehleAenderung(name, op == '=' ? v : static_cast<int32_t>(v - alt));
    } else {
        WarenZuweisung(name, static_cast<int32_t>(dezimal ? d : s), op);
    }
}

}  // namespace

int QuestZuweisung(int position) {
    const int zeile = LogikZeilenende(position);
    int p = NachBefehl(position);
    std::string name = LiesWort(p, "=", 80);
    name = WandleAnsehenstadt(name);
    const int t = std::clamp<int>(AktuelleStadt, 0, 12);
    if (name == "ANSEHENSTADT") {
        for (int i = 41; i <= 53; ++i)
            if (Questvariable[i].Wert == t && !Questvariable[i].Name.Leer()) {
                name = "ANSEHENSTADT(" + std::string(Questvariable[i].Name.Sicht()) + ")";
                break;
            }
    } else if (name == "ANSEHENLAND") {
        for (int i = 60; i <= 65; ++i)
            if (Questvariable[i].Wert == Staedte[t].Land && !Questvariable[i].Name.Leer()) {
                name = "ANSEHENLAND(" + std::string(Questvariable[i].Name.Sicht()) + ")";
                break;
            }
    }
    if (name == "STOP") {
        p = Stop(p);
    } else if (name == "ENDE") {
        Questspeicher.Stopmerker = 1;
        Questdaten.PositionLogikfile = 0;
        Questdaten.Fortsetzen = 0;
        Questdaten.Status = 0;
    } else if (name == "ZIEL") {
        p = Ziel(p);
    } else if (name == "SEESCHLACHT") {
        p = Seeschlacht(p);
    } else if (name == "FECHTSZENE") {
        if (Buehne.Fechtszene) Buehne.Fechtszene();
    } else if (name == "SCHIFFSABGABE") {
        p = Schiffsabgabe(p);
    } else {
        Zuweisung(name, p, zeile);
        const int geld = ErsteVariable("GELD");
        if (geld >= 0 && Questvariable[geld].Wert < 0) Questvariable[geld].Wert = 0;
    }
    // A jump (STOP) goes to its label; everything else goes on behind this line.
    return name == "STOP" ? p : std::max(p, zeile);
}

int InventarAendern(int position) {
    const int zeile = LogikZeilenende(position);
    int p = NachBefehl(position);
    const std::string art = LiesWort(p, "=", 30);
    while (p < zeile && Logikzeichen(p) != '+' && Logikzeichen(p) != '-') ++p;
    if (p >= zeile) return zeile;
    const char zeichen = Logikzeichen(p++);
    const std::string name = LiesWort(p, "=", 40);
    if (art == "INVENT" || art == "PASSAGIER")
        for (auto& icon : Questicons)
            if (icon.Name.Sicht() == name) icon.Besitz = zeichen == '+' ? 1 : 0;
    return p;
}

int DefiniereInventar(int position) {
    int zeile = LogikZeilenende(position);
    while (zeile < Logikgroesse - 1) {
        int p = UeberspringeLeer(zeile + 1);
        if (Logikzeichen(p) == '#') break;
        const std::string wort = LiesWort(p, "[", 10);
        if (wort != "INVENT" || Logikzeichen(p) != '[') break;
        const int naechste = LogikZeilenende(p);
        ++p;
        std::string zahl;
        while (p < naechste && Logikzeichen(p) != ']' && zahl.size() < 5) zahl += Logikzeichen(p++);
        const long i = zahl.empty() ? -1 : std::strtol(zahl.c_str(), nullptr, 10);
        while (p < naechste && Logikzeichen(p) != '=') ++p;
        if (i >= 0 && i < 30 && p < naechste) {
            ++p;
            auto& icon = Questicons[i];
            icon.Name.Setze(LiesWort(p, ",", 25));
            icon.Besitz = 0;
            if (Logikzeichen(p) == ',') {
                ++p;
                std::string beschr;
                while (p < naechste && Logikzeichen(p) != ',' && beschr.size() < 25) beschr += Logikzeichen(p++);
                while (p < naechste && Logikzeichen(p) != ',') ++p;
                icon.Beschr.Setze(beschr);
                if (Logikzeichen(p) == ',') {
                    ++p;
                    icon.Icondatei.Setze(LiesWort(p, ",", 25));
                    if (Buehne.LadeQuesticon) Buehne.LadeQuesticon(icon);
                }
            }
        }
        zeile = naechste;
    }
    // On the zero byte before the line that ended the block: the run goes on with that line.
    return zeile;
}

void SchalteOptionen(int ab, const std::string& schalter) {
    int kopf = -1;
    for (int p = std::max(ab, 0); p < Logikgroesse - 2; ++p) {
        const bool zeilenanfang = p == 0 || Logikzeichen(p - 1) == '\0';
        if (zeilenanfang && Logikzeichen(p) == '#' && (Logikzeichen(p + 1) == '7' || Logikzeichen(p + 1) == '2') &&
            Logikzeichen(p + 2) == ' ') {
            kopf = p;
            break;
        }
    }
    if (kopf < 0) return;
    const int ende = LogikZeilenende(kopf);
    // Each toggle is a sign and the two characters behind it, which must stand behind a sign of
    // the header (for one-character ids the second is the blank or the line's end).
    for (size_t k = 0; k + 3 <= schalter.size(); k += 3) {
        const char zeichen = schalter[k], a = schalter[k + 1], b = schalter[k + 2];
        bool gefunden = false;
        for (int p = kopf; p + 1 <= ende; ++p) {
            const char c = Logikzeichen(p);
            if ((c == '+' || c == '-') && Logikzeichen(p + 1) == a && Logikzeichen(p + 2) == b) {
                Puffer()[p] = zeichen;
                gefunden = true;
                break;
            }
        }
        if (!gefunden) return;
    }
}

int OptionenSchalten(int position) {
    const int zeile = LogikZeilenende(position);
    int p = NachBefehl(position);
    const std::string marke = LiesWort(p, "", 80);
    std::string schalter;
    if (Logikzeichen(p) == ' ')
        for (; p < zeile && schalter.size() < 12; ++p)
            if (Logikzeichen(p) == '+' || Logikzeichen(p) == '-') {
                schalter += Logikzeichen(p);
                schalter += Logikzeichen(p + 1);
                schalter += Logikzeichen(p + 2);
            }
    const int ziel = SucheMarke(marke);
    if (!schalter.empty()) SchalteOptionen(ziel, schalter);
    return ziel;
}

namespace {

// Commands between two looks at the machine's events.
constexpr int PollAbstand = 64;

// One command at the position; returns where the run goes on (before its step of one).
int Befehl(int p, bool& ende) {
    const char c1 = Logikzeichen(p + 1), c2 = Logikzeichen(p + 2);
    auto rufe = [p](int (*routine)(int)) { return routine ? routine(p) : Zeilenrest(p); };
    if (c1 == '7' && c2 == ' ') return rufe(Buehne.DialogAuswahl);
    if (c1 == '2' && c2 == ' ') return rufe(Buehne.KlickflaechenAuswahl);
    if (c1 == '6' && (c2 == ' ' || c2 == '\0')) return Buehne.ZeigeAussage ? Buehne.ZeigeAussage(p, 1) : Zeilenrest(p);
    if (c1 == '8' && (c2 == ' ' || c2 == '\0')) return Buehne.ZeigeAussage ? Buehne.ZeigeAussage(p, 2) : Zeilenrest(p);
    if (c1 == '2' && c2 == '0') return OptionenSchalten(p);
    if (c1 == '1' && c2 == '0') {
        if (Logikzeichen(p + 4) == 'E' && Logikzeichen(p + 5) == 'N' && Logikzeichen(p + 6) == 'D') ende = true;
        return QuestZuweisung(p);
    }
    if (c1 == '1' && c2 == '1') return InventarAendern(p);
    if (c1 == '1' && c2 == '2') return DefiniereInventar(p);
    if (c1 == '4' && c2 == ' ') return rufe(Buehne.ZeigeBildOderAnim);
    if (c1 == '3' && c2 == ' ') return QuestBedingung(p);
    if (c1 == '5' && c2 == ' ') return rufe(Buehne.ZufallsAussage);
    return p;
}

}  // namespace

void FuehreLogikpufferAus() {
    int p = 0;
    Questspeicher.Stopmerker = 0;
    if (Questdaten.Fortsetzen == 1 && Questdaten.Status == 1)
        p = std::clamp<int32_t>(Questdaten.PositionLogikfile, 0, Logikgroesse);
    if (Buehne.VorDemLauf) Buehne.VorDemLauf();
    bool ende = false;
    int befehle = 0;
    while (p < Logikgroesse && !ende && Questspeicher.Stopmerker == 0) {
        // One command per pass: the next one is read from where this one left.
        if (Logikzeichen(p) == '#') {
            p = std::max(Befehl(p, ende), 0);
            // A file whose labels loop for ever must still let the abort key and the window's
            // close end the program.
            if (++befehle % PollAbstand == 0) {
                pc::Pumpe();
                if (AbbruchFlag) ScrmFehler("ProgrammAbbruch");
            }
        }
        ++p;
    }
    if (Buehne.NachDemLauf) Buehne.NachDemLauf();
    if (Questdaten.Status == 0 && Questdaten.Fortsetzen == 0) LeereIcons();
    if (Buehne.NachDemEnde) Buehne.NachDemEnde();
}

void FuehreLogikfileAus(const char* lgk, const char* asc) {
    if (Questdaten.Fortsetzen == 0) std::memset(Puffer(), 0, Logikgroesse);
    Questspeicher.AscName.Setze(asc ? asc : "");
    MarkiereQuesttextUngelesen();
    LoescheSprecher();
    if (Questdaten.Fortsetzen == 0 && lgk) {
        const std::string pfad = std::string(Questpfad.Sicht()) + lgk;
        LadeAnkerdatei(pfad.c_str());
        // Unreadable: the buffer stays empty and the run finds nothing.
        LeseDateiTeil(pfad.c_str(), Puffer(), Logikgroesse, 0, DatenMaske);
    }
    if (Questdaten.Fortsetzen == 1 && Questdaten.Status == 1 && Buehne.LadeQuesticon)
        for (auto& icon : Questicons) Buehne.LadeQuesticon(icon);
    FuehreLogikpufferAus();
}

void FuehreQuestDurch() {
    if (Questdaten.Status != 1) return;
    const int8_t vorher = AktuellerSpieler;
    AktuellerSpieler = static_cast<int8_t>(std::clamp<int32_t>(Questdaten.QuestFuerSpieler, 0, 3));
    if (Questdaten.Fortsetzen == 0)
        QuestVariablenBinden();
    else
        QuestVariablenAuffrischen();
    const int nr = std::clamp<int32_t>(Questdaten.Questnummer, 0, 199);
    FuehreLogikfileAus(Questtabelle[nr].Lgk.c_str(), Questtabelle[nr].Asc.c_str());
    QuestVariablenZurueckschreiben();
    Questdaten.Status = 0;
    AktuellerSpieler = vorher;
    // An episode interrupted a waiting quest: that one comes back as it was, but an end of the
    // game the episode decided stays decided.
    if (Questdaten.Episode == 2) {
        const int32_t spielende = Questdaten.Spielende;
        Questdaten.Episode = 0;
        LadeQuestZustand("QUEST");
        if (spielende == 1) Questdaten.Spielende = 1;
    }
}
