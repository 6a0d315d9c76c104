#include "game/quest/questvariablen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "game/state/neuesspiel.h"
#include "game/state/spielzustand.h"
#include "game/state/texttabelle.h"
#include "game/ui/klickflaechen.h"
#include "game/world/gebaeude.h"
#include "game/world/handel.h"
#include "platform/maschine.h"
#include "scrmodul/core/zeichen.h"
#include "scrmodul/input/maus.h"

namespace {

// Town variables of slots 19-30, in slot order, with their town numbers.
struct Stadtname {
    const char* Name;
    int Stadt;
};
constexpr Stadtname Ansehensstaedte[12] = {
    {"HAMBURG", Hamburg}, {"LONDON", London},         {"EDINBURGH", Edinburgh}, {"ANTWERPEN", Antwerpen},
    {"LEHAVRE", LeHavre}, {"LAROCHELLE", LaRochelle}, {"CADIZ", Cadiz},         {"LACORUNA", LaCoruna},
    {"BAYONNE", Bayonne}, {"ALGIER", Algier},         {"BARCELONA", Barcelona}, {"LISSABON", Lissabon},
};
// Country variables of slots 32-37 with their index into Landespunkte.
constexpr Stadtname Ansehenslaender[6] = {
    {"SPANIEN", 6}, {"PORTUGAL", 5}, {"ENGLAND", 1}, {"NIEDERLANDE", 3}, {"DEUTSCHLAND", 2}, {"FRANKREICH", 4},
};
// Constants of slots 41-52 (town numbers 0..11) and 60-65 (countries 1..6).
constexpr const char* Stadtkonstanten[12] = {"HAMBURG", "EDINBURGH", "LONDON",   "ANTWERPEN", "LEHAVRE",   "LAROCHELLE",
                                             "BAYONNE", "LACORUNA",  "LISSABON", "CADIZ",     "BARCELONA", "ALGIER"};
constexpr const char* Landkonstanten[6] = {"ENGLAND",    "DEUTSCHLAND", "NIEDERLANDE",
                                           "FRANKREICH", "PORTUGAL",    "SPANIEN"};
// Order of the tally after KORIPUNKTE, GELD and the reserved entry.
constexpr const char* Tallystaedte[12] = {"HAMBURG", "EDINBURGH", "LONDON",   "ANTWERPEN", "LEHAVRE",  "LAROCHELLE",
                                          "CADIZ",   "BARCELONA", "LACORUNA", "BAYONNE",   "LISSABON", "ALGIER"};
constexpr const char* Tallylaender[6] = {"ENGLAND", "DEUTSCHLAND", "NIEDERLANDE", "SPANIEN", "PORTUGAL", "FRANKREICH"};

int32_t VorigerZufall = 0;

void Setze(int slot, std::string_view name, int32_t wert) {
    Questvariable[slot].Name.Setze(name);
    Questvariable[slot].Wert = wert;
}
void SetzeText(int slot, std::string_view name, std::string_view wert) {
    Textvariable[slot].Name.Setze(name);
    Textvariable[slot].Wert.Setze(wert);
}
int32_t Wert(int slot) {
    return Questvariable[slot].Wert;
}

int P() {
    return std::clamp<int>(AktuellerSpieler, 0, 3);
}
int T() {
    return std::clamp<int>(AktuelleStadt, 0, 12);
}
int Q() {
    return std::clamp<int>(Questdaten.QuestFuerSpieler, 0, 3);
}

// The country of the current town by the geographic table.
int LandDerStadt() {
    return std::clamp<int32_t>(Landestabelle[T()], 0, 6);
}

template <size_t N, class Tabelle>
std::string_view Namensfeld(const Tabelle& tabelle, int i) {
    if (i < 0 || i >= static_cast<int>(N)) return {};
    return tabelle[i].Sicht();
}

std::string Datumstext(int tag, int monat) {
    const auto name = Namensfeld<12>(Texte.Monatsname, monat);
    return fmt::format("{}. {}", tag, name);
}

int32_t EinheitVon(int g) {
    return std::max<int32_t>(1, Warentypen[g].Einheit);
}

// Binds (frisch) or refreshes every slot.
void BindeAlle(bool frisch) {
    auto& sp = Spielerliste[P()];
    auto& sq = Spielerliste[Q()];
    auto& st = Staedte[T()];
    const int t = T();
    if (frisch) {
        for (int i = 0; i < 10; ++i) Setze(i, fmt::format("MERKER{}", i + 1), 0);
        for (int i = 0; i < 10; ++i) Setze(100 + i, fmt::format("MERKER{}", i + 11), 0);
    }
    Setze(10, "KORIPUNKTE", sp.KoriPunkte);
    Setze(11, "BELOHNUNG", 112);
    Setze(12, "GELD", sp.Geld);
    Setze(13, "SCHIFFSZUSTAND", 100);
    Setze(14, "ANSEHENLAND", sp.Landespunkte[LandDerStadt()]);
    Setze(15, "ANSEHENSTADT", st.AnsehenStadt[P()]);
    Setze(16, "KERKER", sp.Kerkertage[t]);
    Setze(17, "LAND", LandDerStadt());
    Setze(18, "STADT", sp.Standort);
    for (int i = 0; i < 12; ++i)
        Setze(19 + i, fmt::format("ANSEHENSTADT({})", Ansehensstaedte[i].Name),
              Staedte[Ansehensstaedte[i].Stadt].AnsehenStadt[P()]);
    Setze(31, "ZUNFTPRODUKTIVITAET", ZUNFTPRODUKTIVITAET);
    for (int i = 0; i < 6; ++i)
        Setze(32 + i, fmt::format("ANSEHENLAND({})", Ansehenslaender[i].Name),
              sp.Landespunkte[Ansehenslaender[i].Stadt]);
    Setze(40, "DATUMSZAHL", Datumszahl);
    for (int i = 0; i < 12; ++i) Setze(41 + i, Stadtkonstanten[i], i);
    Setze(53, "OFFENESEE", OffeneSee);
    for (int i = 0; i < 6; ++i) Setze(60 + i, Landkonstanten[i], i + 1);
    Setze(110, "KLICKFLAECHE", Questdaten.LetzteKlickflaeche);
    Setze(111, "GEWAEHLTE_ZIELSTADT", sq.Zielstadt);
    Setze(112, "REEDEZEIT", sq.Reedezeit[t]);
    Setze(113, "EREIGNIS_1", st.Nachrichten[0].Art);
    Setze(114, "EREIGNIS_2", st.Nachrichten[1].Art);
    Setze(115, "EREIGNIS_STADT_1", st.Nachrichten[0].Wert);
    Setze(116, "EREIGNIS_STADT_2", st.Nachrichten[1].Wert);
    // Without a free master the manufactory values are 0 and its texts empty.
    const bool meister = GewaehlterMeister >= 0 && GewaehlterMeister < 24;
    const Manufakturmeister leer{};
    const Manufakturmeister& m = meister ? Meister[GewaehlterMeister] : leer;
    Setze(120, "ALTERMFM", meister ? m.ALTERMFM : 0);
    Setze(121, "ANZAHLTAGE", meister ? m.ANZAHLTAGE : 0);
    Setze(122, "PREISMFM", meister ? m.PREISMFM : 0);
    Setze(123, "ZUNFTART", meister ? m.ZUNFTART : 0);
    Setze(124, "LOHNMFM", meister ? m.LOHNMFM : 0);
    Setze(125, "LOHNKNECHTE", meister ? m.LOHNKNECHTE : 0);
    Setze(126, "MANUFAKTURPREIS", meister ? m.MANUFAKTURPREIS : 0);
    Setze(127, "SONDERANGEBOT", GuenstigsteWare(t));
    Setze(128, "LAGERKASSE", HoleMeisterKasse(t, Q()));
    Setze(140, "FREIERRAUMSCHIFFE", sq.FRaum);
    Setze(141, "FREIESGEWICHTSCHIFFE", sq.FKap);
    Setze(142, "ANZAHLSCHIFFEFLOTTE", sq.AktiveSchiffe);
    Setze(143, "ANZAHLSCHIFFE", sq.AktiveSchiffe);
    if (frisch) Setze(144, "PIRATENKAPITAENE", sq.Kapitaene);
    Setze(145, "GESAMTERRAUMSCHIFFE", sq.GRaum);
    Setze(146, "GESAMTESGEWICHTSCHIFFE", sq.Gkap);
    if (!frisch) Setze(147, "PIRATENHUETTE_OK", Questdaten.PiratenhuetteOk);
    Setze(148, "SPIELERZUSTAND", sp.Spielerzustand);
    Setze(149, "KAPITAENE", sp.Kapitaene);
    const auto& kredit = st.Kredite[Q()];
    const auto& vertrag = st.Vertraege[Q()];
    Setze(150, "KREDITRAHMEN", kredit.KREDITRAHMEN);
    Setze(151, "ZINSSATZ", kredit.ZINSSATZ);
    Setze(152, "KREDITDAUER", kredit.KREDITDAUER);
    const int art = vertrag.WARENART >= 0 && vertrag.WARENART < 30 ? vertrag.WARENART : -1;
    Setze(153, "WARENMENGE", art >= 0 ? vertrag.WARENMENGE / EinheitVon(art) : 0);
    Setze(154, "WARENART", vertrag.WARENART);
    Setze(155, "PREIS_WARENTERMIN", vertrag.PREIS_WARENTERMIN);
    Setze(156, "WARENTERMIN_OK", 0);
    Setze(157, "WARENKREDIT_OK", 0);
    Setze(158, "BEIM_HAENDLER_GEN", st.BEIM_HAENDLER_GEN[Q()]);
    Setze(159, "BEIM_HAENDLER_TAG", BEIM_HAENDLER_TAG);
    Setze(160, "WARENTERMIN_AKTIV", vertrag.WARENTERMIN_AKTIV);
    Setze(161, "WARENKREDIT_AKTIV", kredit.WARENKREDIT_AKTIV);
    Setze(162, "LIEFERUNG_WT_AKTIV", vertrag.LIEFERUNG_WT_AKTIV);
    Setze(163, "FECHTSZENE_AUSGANG", Questdaten.FechtszeneAusgang);
    Setze(164, "SPIELENDE", Questdaten.Spielende);
    Setze(165, "BEKANNT_ALS_PIRAT", st.BEKANNT_ALS_PIRAT[P()]);
    Setze(166, "AB_NACH_LONDON", Questdaten.AbNachLondon);
    Setze(167, "KAPERABGABE", Questdaten.Kaperabgabe);
    Setze(168, "GESAMTVORKOMMEN", Questdaten.Gesamtvorkommen);
    Setze(169, "VORGEGEBEN", Questdaten.Vorgegeben);
    Setze(170, "ERFOLGREICH", Questdaten.Erfolgreich);
    Setze(171, "TAGEWERT", Questdaten.Tagewert);
    Setze(172, "GD_ERGEBNIS", Questdaten.GdErgebnis);
    Setze(173, "MA_MITGLIED", sp.MaMitglied);
    Setze(174, "ERG_SEESCHLACHT", sp.AktiveSchiffe > 0 ? 1 : 0);
    Setze(175, "POLITIKVARIABLE", sp.PolPunkte);

    SetzeText(0, "ADJUTANT", "Tobin");
    SetzeText(1, "HAENDLERNAME", Haendlername(t));
    SetzeText(2, "NAMEDESFLAGSCHIFFES", "Gute Fahrt");
    SetzeText(3, "SPIELERNAME", sp.Name.Sicht());
    SetzeText(4, "STADTNAME", st.Name.Sicht());
    SetzeText(5, "FLAGGSCHIFFNAME", sp.Schiffe[0].Name.Sicht());
    SetzeText(10, "NAMEMFM", meister ? m.NAMEMFM.Sicht() : std::string_view{});
    SetzeText(11, "KONFESSIONMFM", meister ? Namensfeld<4>(Texte.Konfessionsname, m.KONFESSIONMFM) : "");
    SetzeText(12, "ZUNFTNAME", meister ? Namensfeld<6>(Texte.ZunftName, m.ZUNFTART) : "");
    SetzeText(13, "EREIGNIS_DATUM_1", Datumstext(st.Nachrichten[0].Monatstag, st.Nachrichten[0].Monat));
    SetzeText(14, "EREIGNIS_DATUM_2", Datumstext(st.Nachrichten[1].Monatstag, st.Nachrichten[1].Monat));
    SetzeText(15, "LIEFERTERMIN", fmt::format("{} {}", Datumstext(vertrag.Tag, vertrag.Monat), vertrag.Jahr));
}

}  // namespace

void QuestVariablenBinden() {
    BindeAlle(true);
    for (auto& icon : Questicons) {
        icon.Name.Setze("_");
        icon.Besitz = 0;
        icon.Beschr.Setze(" ");
        icon.Icondatei.Setze(" ");
    }
}

void QuestVariablenAuffrischen() {
    BindeAlle(false);
}

void QuestVariablenZurueckschreiben() {
    auto& sp = Spielerliste[P()];
    auto& sq = Spielerliste[Q()];
    auto& st = Staedte[T()];
    const int t = T();
    sp.KoriPunkte = Wert(10);
    sp.Geld = Wert(12);
    sp.Kerkertage[t] = Wert(16);
    for (int i = 0; i < 12; ++i) Staedte[Ansehensstaedte[i].Stadt].AnsehenStadt[P()] = Wert(19 + i);
    ZUNFTPRODUKTIVITAET = Wert(31);
    for (int i = 0; i < 6; ++i) sp.Landespunkte[Ansehenslaender[i].Stadt] = Wert(32 + i);
    sq.Reedezeit[t] = Wert(112);
    SetzeMeisterKasse(t, Q(), Wert(128));
    sq.Qkap = Wert(141);
    sq.QRaum = Wert(140);
    Questdaten.PiratenhuetteOk = static_cast<uint8_t>(Wert(147));
    sp.Spielerzustand = Wert(148);
    Questdaten.Spielerzustaende[Q()] = Wert(148);
    sp.Kapitaene = Wert(149);
    auto& kredit = st.Kredite[Q()];
    auto& vertrag = st.Vertraege[Q()];
    kredit.KREDITRAHMEN = Wert(150);
    kredit.ZINSSATZ = Wert(151);
    kredit.KREDITDAUER = Wert(152);
    WARENTERMIN_OK = Wert(156);
    WARENKREDIT_OK = Wert(157);
    st.BEIM_HAENDLER_GEN[Q()] = Wert(158);
    BEIM_HAENDLER_TAG = Wert(159);
    vertrag.WARENTERMIN_AKTIV = static_cast<int8_t>(Wert(160));
    kredit.WARENKREDIT_AKTIV = static_cast<int8_t>(Wert(161));
    Questdaten.FechtszeneAusgang = Wert(163);
    Questdaten.Spielende = Wert(164);
    st.BEKANNT_ALS_PIRAT[P()] = Wert(165);
    Questdaten.AbNachLondon = Wert(166);
    Questdaten.Kaperabgabe = Wert(167);
    Questdaten.GdErgebnis = Wert(172);
    // The task result belongs to the task quest only; another quest's left-over value must not
    // settle or reopen a royal task.
    constexpr int Aufgabenquest = 134;
    if (Questdaten.Questnummer == Aufgabenquest && Questdaten.Aufgabennummer >= 0 && Questdaten.Aufgabennummer < 50)
        AufgabenTermine[P()].Eintraege[Questdaten.Aufgabennummer].Zustand = static_cast<int8_t>(Wert(172));
    sp.MaMitglied = static_cast<int8_t>(Wert(173));
    sp.PolPunkte = Wert(175);
    Textvariable[2].Wert.Setze(sp.Schiffe[0].Name.Sicht());
    Textvariable[3].Wert.Setze(sp.Name.Sicht());
}

int32_t WertVonVariable(std::string_view name) {
    int32_t wert = 0;
    for (const auto& v : Questvariable)
        if (!v.Name.Leer() && v.Name.Sicht() == name) wert = v.Wert;
    return wert;
}

int ErsteVariable(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < 300; ++i)
        if (Questvariable[i].Name.Sicht() == name) return i;
    return -1;
}

int ErsteTextvariable(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < 20; ++i)
        if (Textvariable[i].Name.Sicht() == name) return i;
    return -1;
}

bool IstZahlzeichen(std::string_view text) {
    return !text.empty() && (text[0] == '-' || (text[0] >= '0' && text[0] <= '9'));
}

int32_t ZahlOderNull(std::string_view text) {
    int64_t wert = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        wert = std::min<int64_t>(wert * 10 + (c - '0'), INT32_MAX);
    }
    return static_cast<int32_t>(wert);
}

const char* QuestStadtwort(int32_t stadt) {
    static constexpr const char* Woerter[13] = {"HAMBURG",    "EDINBURGH", "LONDON",   "ANTWERPEN", "LEHAVRE",
                                                "LAROCHELLE", "BAYONNE",   "LACORUNA", "LISSABON",  "CADIZ",
                                                "BARCELONA",  "ALGIER",    "IRLAND"};
    return stadt >= 0 && stadt <= 12 ? Woerter[stadt] : nullptr;
}

std::string WandleAnsehenstadt(std::string text) {
    const auto a = text.find("ANSEHENSTADT(");
    if (a == std::string::npos) return text;
    const auto auf = a + 12;
    const auto zu = text.find(')', auf + 1);
    const std::string x = text.substr(auf + 1, zu == std::string::npos ? std::string::npos : zu - auf - 1);
    const int slot = ErsteVariable(x);
    // IRLAND has no variable of its own; it is the town 12.
    const char* wort = QuestStadtwort(x == "IRLAND" ? 12 : slot >= 0 ? Questvariable[slot].Wert : 0);
    if (!wort) return text;
    return text.substr(0, auf + 1) + wort + (zu == std::string::npos ? ")" : text.substr(zu));
}

namespace {

// The good of "KEY[arg]": the last variable of that name, else the leading number; -1 outside 0..29.
int WareAusArgument(std::string_view text) {
    const auto auf = text.find('[');
    if (auf == std::string_view::npos) return 0;
    std::string arg;
    for (size_t i = auf + 1; i < text.size() && arg.size() < 40 && text[i] != ']' && text[i] != ' '; ++i)
        arg += Gross(text[i]);
    const int32_t g = ErsteVariable(arg) >= 0 ? WertVonVariable(arg) : ZahlOderNull(arg);
    return g >= 0 && g < 30 ? g : -1;
}

}  // namespace

int32_t WertVonAusdruck(std::string_view text) {
    const int t = T();
    auto& sp = Spielerliste[P()];
    if (text.find("WAREHAUS[") != std::string_view::npos) {
        const int g = WareAusArgument(text.substr(text.find("WAREHAUS[")));
        return g < 0 ? 0 : sp.Lagerbestand[t][g] / EinheitVon(g);
    }
    if (text.find("WARESCHIFF[") != std::string_view::npos) {
        const int g = WareAusArgument(text.substr(text.find("WARESCHIFF[")));
        return g < 0 ? 0 : sp.Ladung[g] / EinheitVon(g);
    }
    if (text.find("WARE[") != std::string_view::npos) {
        const int g = WareAusArgument(text.substr(text.find("WARE[")));
        return g < 0 ? 0 : Staedte[t].Warenbestand[g] / EinheitVon(g);
    }
    if (text.find("WARENPREIS[") != std::string_view::npos) {
        const int g = WareAusArgument(text.substr(text.find("WARENPREIS[")));
        return g < 0 ? 0 : Staedte[t].Preis[g];
    }
    const auto a = text.find("ANSEHENSTADT(");
    if (a != std::string_view::npos) {
        const std::string gewandelt = WandleAnsehenstadt(std::string(text.substr(a)));
        const auto zu = gewandelt.find(')');
        const std::string name = gewandelt.substr(0, zu == std::string::npos ? std::string::npos : zu + 1);
        // A word without a variable already became HAMBURG; a town number outside 0..12 names
        // no standing and reads as 0, as does IRLAND.
        return WertVonVariable(name);
    }
    return 0;
}

void WarenZuweisung(std::string_view text, int32_t n, char op) {
    QuestVariablenZurueckschreiben();
    const int t = T();
    auto& sp = Spielerliste[P()];
    const bool schiff = text.find("WARESCHIFF[") != std::string_view::npos;
    const bool haus = !schiff && sp.GesLagerkapazitaet[t] > 0 && text.find("WAREHAUS[") != std::string_view::npos;
    const int g = (schiff || haus) ? WareAusArgument(text.substr(text.find('['))) : -1;
    if (g >= 0 && (op == '=' || op == '+' || op == '-')) {
        const int64_t E = EinheitVon(g);
        const int64_t R = std::max<int32_t>(1, Warentypen[g].Volumen);
        int64_t e = n;
        if (schiff) {
            const int64_t alt = sp.Ladung[g];
            // '=' may use the free room plus what the old amount of this good frees.
            if (op == '=') e = std::min({e, (sp.FRaum + alt / E * R) / R, (sp.FKap + alt) / E});
            if (op == '+') e = std::min({e, int64_t{sp.FRaum} / R, int64_t{sp.FKap} / E});
            if (op == '-') e = std::min(e, alt / E);
            if (e > 0) {
                if (op == '=') {
                    sp.FKap += static_cast<int32_t>(alt);
                    sp.FRaum += static_cast<int32_t>(alt / E * R);
                    sp.Ladung[g] = 0;
                }
                const int32_t kg = static_cast<int32_t>(e * E), raum = static_cast<int32_t>(e * R);
                if (op == '-') {
                    sp.Ladung[g] -= kg, sp.FKap += kg, sp.FRaum += raum;
                    Staedte[t].Warenbestand[g] += kg;
                } else {
                    sp.Ladung[g] += kg, sp.FKap -= kg, sp.FRaum -= raum;
                }
            }
        } else if (haus) {
            auto& bestand = sp.Lagerbestand[t][g];
            auto& frei = sp.FreieGesLagerkapazitaet[t];
            if (op == '=') e = std::min(e, (int64_t{frei} + bestand) / E);
            if (op == '+') e = std::min(e, int64_t{frei} / E);
            if (op == '-') e = std::min(e, int64_t{bestand} / E);
            if (e > 0) {
                if (op == '=') frei += bestand, bestand = 0;
                const int32_t kg = static_cast<int32_t>(e * E);
                if (op == '-') {
                    bestand -= kg, frei += kg;
                    Staedte[t].Warenbestand[g] += kg;
                } else {
                    bestand += kg, frei -= kg;
                }
            }
        }
    }
    QuestVariablenAuffrischen();
}

void ZaehleAenderung(std::string_view name, int32_t d) {
    auto add = [&](int i) { Questschnittstelle[i] += d; };
    if (name == "KORIPUNKTE") return add(0);
    if (name == "GELD") return add(1);
    for (int i = 0; i < 12; ++i)
        if (name == fmt::format("ANSEHENSTADT({})", Tallystaedte[i])) return add(3 + i);
    for (int i = 0; i < 6; ++i)
        if (name == fmt::format("ANSEHENLAND({})", Tallylaender[i])) return add(15 + i);
}

int32_t ZufallOhneWiederholung(int32_t n) {
    if (n <= 1) {
        VorigerZufall = 1;
        return 1;
    }
    int64_t r = 0;
    do {
        r = (static_cast<int64_t>(pc::Zufallszahl()) + 1) * n / 32767;
        r = std::clamp<int64_t>(r, 1, n);
    } while (r == VorigerZufall);
    VorigerZufall = static_cast<int32_t>(r);
    return VorigerZufall;
}

int32_t QuestZufall(int32_t n) {
    if (n <= 0) return 0;
    const int64_t r = static_cast<int64_t>(pc::Zufallszahl()) * n / 32767;
    return static_cast<int32_t>(std::min<int64_t>(r, n));
}

int PruefeQuestBedingung() {
    if (Questdaten.Fortsetzen != 1) return 0;
    if (Questdaten.Stopart == 1) {
        auto wert = [](std::string_view op) -> int64_t {
            if (IstZahlzeichen(op)) return std::atoll(std::string(op).c_str());
            return WertVonVariable(op);
        };
        const int64_t a = wert(Questdaten.Stopoperand1.Sicht()), b = wert(Questdaten.Stopoperand2.Sicht());
        switch (static_cast<char>(Questdaten.Stopvergleich)) {
            case '>': return a > b;
            case '<': return a < b;
            case '=': return a == b;
            case '!': return a != b;
            default: return 0;
        }
    }
    if (Questdaten.Stopart == 2) {
        Questdaten.Klickflaeche.Schliesse();
        const std::string name(Questdaten.Klickflaeche.Sicht());
        if (name.empty() || name[0] != '(') {
            Text<1000> kopie;
            kopie.Setze(name);
            return KlickflaecheGetroffen(kopie) == 1 && MausTasten() != 0;
        }
        Questdaten.LetzteKlickflaeche = KlickflaecheAusListe(name);
        return Questdaten.LetzteKlickflaeche != -1 && MausTasten() != 0;
    }
    return 0;
}

int KlickflaecheAusListe(std::string_view liste) {
    size_t i = 0;
    while (i < liste.size() && liste[i] == '(') ++i;
    for (int nummer = 1; i < liste.size() && i < 500; ++nummer) {
        while (i < liste.size() && liste[i] == ' ') ++i;
        Text<91> eintrag;
        std::string wort;
        while (i < liste.size() && liste[i] != ',' && liste[i] != ')' && wort.size() < 90) wort += Gross(liste[i++]);
        while (i < liste.size() && liste[i] != ',' && liste[i] != ')') ++i;  // an over-long item
        eintrag.Setze(wort);
        if (i < liste.size()) ++i;  // the separator
        if (KlickflaecheGetroffen(eintrag) == 1) return nummer;
        if (i >= liste.size() || liste[i] == ')') break;
    }
    return -1;
}

void LoescheQuestSchnittstelle() {
    for (int i = 0; i < 21; ++i)
        if (i != 2) Questschnittstelle[i] = 0;
}

void MerkeQuestSchnittstelle(int spieler) {
    if (spieler < 0 || spieler > 3) return;
    const auto& s = Spielerliste[spieler];
    Questschnittstelle[0] = s.KoriPunkte;
    Questschnittstelle[1] = s.Geld;
    for (int i = 0; i < 12; ++i) {
        int stadt = 0;
        for (int k = 0; k < 12; ++k)
            if (std::strcmp(Stadtkonstanten[k], Tallystaedte[i]) == 0) stadt = k;
        Questschnittstelle[3 + i] = Staedte[stadt].AnsehenStadt[spieler];
    }
    for (int i = 0; i < 6; ++i) {
        int land = 1;
        for (int k = 0; k < 6; ++k)
            if (std::strcmp(Landkonstanten[k], Tallylaender[i]) == 0) land = k + 1;
        Questschnittstelle[15 + i] = s.Landespunkte[land];
    }
}

void LoescheQuesticonBesitz() {
    for (auto& icon : Questicons) icon.Besitz = 0;
}
