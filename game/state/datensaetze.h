// The game's records: merchants, towns, buildings, masters, goods, quests and the records of the
// rules that a save file carries, each with the field list of its packed byte image.
//
// Offsets in the comments are byte offsets of the packed image (the save file's layout); in memory
// the records are ordinary aligned structs.
#pragma once

#include <cstdint>

#include "game/state/bytebild.h"

// ---------------------------------------------------------------------------------------------
// Numbers that mean something.

inline constexpr int AnzahlSpieler12 = 12;    ///< merchants: 0..3 human players, 4..11 computer
inline constexpr int AnzahlMenschen = 4;      ///< human player slots
inline constexpr int AnzahlStaedte = 13;      ///< towns, Irland the last
inline constexpr int AnzahlLaender = 7;       ///< countries, 0 = none
inline constexpr int AnzahlWaren = 30;        ///< kinds of goods
inline constexpr int AnzahlSchiffstypen = 7;  ///< ship types 0..6
inline constexpr int AnzahlGebaeude = 124;
inline constexpr int AnzahlMeister = 24;
inline constexpr int AnzahlQuests = 200;
inline constexpr int Niemand = 100;      ///< owner fields: nobody
inline constexpr int KeinSchiff = 8;     ///< ship type of an empty slot
inline constexpr int OffeneSee = 15;     ///< destination: the open sea
inline constexpr int FreieMeldung = -1;  ///< free slot of a message queue

enum StadtNr : int8_t {
    Hamburg,
    Edinburgh,
    London,
    Antwerpen,
    LeHavre,
    LaRochelle,
    Bayonne,
    LaCoruna,
    Lissabon,
    Cadiz,
    Barcelona,
    Algier,
    Irland,
};

enum LandNr : int8_t { KeinLand, England, Deutschland, Niederlande, Frankreich, Portugal, Spanien };

/// Ship types by their place in the shipyard's list; names come from the text table.
enum SchiffstypNr : int8_t { Typ1, Typ2, Typ3, Typ4, Typ5, Typ6, Typ7, TypKein = KeinSchiff };

/// Goods are numbered 0..29; their names come from the text table.
using WareNr = int;

// ---------------------------------------------------------------------------------------------
// Merchants.

/// One ship slot of a merchant, 76 bytes.
struct SchiffsPlatz {
    int8_t Typ = KeinSchiff;  ///< 0..6, 8 empty
    int32_t Tonnage = 0;      ///< cargo capacity, kg
    int32_t Tonnage2 = 0;
    int32_t Seemeilen = 0;  ///< distance since the last wear step
    int32_t SZ = 0;         ///< sails, percent
    int32_t RZ = 0;         ///< hull, percent
    Text<21> Name;
    int8_t Ort = 0;
    int32_t Matr = 0;  ///< crew
    int8_t Flo = 0;    ///< 1 = sails with the fleet
    int8_t Fla = 0;
    int8_t Verw = 0;  ///< 0 trade, 1 converted, 3 in a dock
    int32_t Bewaffnung[6]{};
    int8_t Reserve74 = 0;
    int8_t Reserve75 = 0;
};

template <class A, Satz<SchiffsPlatz> R>
constexpr void Felder(A& a, R& s) {
    a(s.Typ), a(s.Tonnage), a(s.Tonnage2), a(s.Seemeilen), a(s.SZ), a(s.RZ), a(s.Name), a(s.Ort);
    a(s.Matr), a(s.Flo), a(s.Fla), a(s.Verw), a(s.Bewaffnung), a(s.Reserve74), a(s.Reserve75);
}

/// One merchant, 8204 bytes.
struct Spieler {
    int32_t KoriPunkte = 0;  ///< the queen's favour
    int32_t Handel = 0;
    int32_t Standwert = 0;
    int32_t PolPunkte = 0;
    int32_t Landespunkte[7]{};
    int8_t AktiveSchiffe = 0;
    SchiffsPlatz Schiffe[5];
    int32_t Kapitaene = 0;
    int8_t Wappen = Niemand;
    int32_t Geld = 0;
    int32_t Ladung[30]{};  ///< kg
    uint8_t Reserve554[5]{};
    int8_t MaMitglied = 0;
    int32_t FKap = 0, Gkap = 0, FRaum = 0, GRaum = 0, Qkap = 0, QRaum = 0;
    int32_t Spielerzustand = 0;
    int32_t Reisetage = 0;
    int32_t Reserve592 = 0;
    int8_t Standort = London;
    int8_t Zielstadt = London;
    int32_t GesLagerkapazitaet[13]{};
    int32_t FreieGesLagerkapazitaet[13]{};
    int32_t Lagerbestand[13][30]{};  ///< kg
    Text<21> Name;
    int8_t Flottenort = London;
    int8_t Spielerstatus = 1;  ///< 0 human in play, 1 computer or out, 2 first turn to come
    // A handed-over ship and its return countdown live in bytes that were reserved (offset 2285),
    // so that saving and loading keep them; a tonnage of 0 in the file means none held.
    SchiffsPlatz Abgabeschiff;
    int32_t Rueckgabetage = 0;
    uint8_t Reserve2365[180]{};
    uint8_t Reserve2545[260]{};
    uint8_t Reserve2805[48]{};
    int32_t Kerkertage[13]{};
    int32_t Kerkerquest = 0;
    int32_t Reedezeit[13]{};
    int8_t Rang = 0;
    int8_t Reserve2962 = 0;
    int32_t Meldungsliste[13][100]{};
    int8_t ErholungStadt[13]{};
    int8_t ErholungLand[7]{};
    int8_t Reserve8183 = 0;
    int32_t Beutegeld = 0;
    int32_t Proviantstand = 0;
    int32_t Kapertage = 0;
    int32_t Reserve8196 = 0;
    int32_t Ortscode = -1;
};

template <class A, Satz<Spieler> R>
constexpr void Felder(A& a, R& s) {
    a(s.KoriPunkte), a(s.Handel), a(s.Standwert), a(s.PolPunkte), a(s.Landespunkte), a(s.AktiveSchiffe);
    a(s.Schiffe), a(s.Kapitaene), a(s.Wappen), a(s.Geld), a(s.Ladung), a(s.Reserve554), a(s.MaMitglied);
    a(s.FKap), a(s.Gkap), a(s.FRaum), a(s.GRaum), a(s.Qkap), a(s.QRaum), a(s.Spielerzustand);
    a(s.Reisetage), a(s.Reserve592), a(s.Standort), a(s.Zielstadt), a(s.GesLagerkapazitaet);
    a(s.FreieGesLagerkapazitaet), a(s.Lagerbestand), a(s.Name), a(s.Flottenort), a(s.Spielerstatus);
    a(s.Abgabeschiff), a(s.Rueckgabetage), a(s.Reserve2365), a(s.Reserve2545), a(s.Reserve2805);
    a(s.Kerkertage), a(s.Kerkerquest), a(s.Reedezeit), a(s.Rang), a(s.Reserve2962), a(s.Meldungsliste);
    a(s.ErholungStadt), a(s.ErholungLand), a(s.Reserve8183), a(s.Beutegeld), a(s.Proviantstand);
    a(s.Kapertage), a(s.Reserve8196), a(s.Ortscode);
}

// ---------------------------------------------------------------------------------------------
// Towns.

/// A money lender's offer to one human player, 13 bytes.
struct Kreditangebot {
    int32_t KREDITRAHMEN = 0, KREDITDAUER = 0, ZINSSATZ = 0;
    int8_t WARENKREDIT_AKTIV = 0;
};
template <class A, Satz<Kreditangebot> R>
constexpr void Felder(A& a, R& k) {
    a(k.KREDITRAHMEN), a(k.KREDITDAUER), a(k.ZINSSATZ), a(k.WARENKREDIT_AKTIV);
}

/// A delivery contract of one human player, 26 bytes.
struct Liefervertrag {
    int32_t WARENART = 0, WARENMENGE = 0;  ///< good, kg
    int32_t Tag = 0, Monat = 0, Jahr = 0;  ///< due date, month 0..11
    int32_t PREIS_WARENTERMIN = 0;
    int8_t WARENTERMIN_AKTIV = 0, LIEFERUNG_WT_AKTIV = 0;
};
template <class A, Satz<Liefervertrag> R>
constexpr void Felder(A& a, R& l) {
    a(l.WARENART), a(l.WARENMENGE), a(l.Tag), a(l.Monat), a(l.Jahr), a(l.PREIS_WARENTERMIN);
    a(l.WARENTERMIN_AKTIV), a(l.LIEFERUNG_WT_AKTIV);
}

/// A chronicle entry of a town, 220 bytes; an empty text marks a free entry.
struct Stadtnachricht {
    Text<200> Inhalt;
    int32_t Tageszahl = 0;  ///< `Datumszahl` when written
    int32_t Art = 0, Wert = 0;
    int32_t Monatstag = 0, Monat = 0;
};
template <class A, Satz<Stadtnachricht> R>
constexpr void Felder(A& a, R& n) {
    a(n.Inhalt), a(n.Tageszahl), a(n.Art), a(n.Wert), a(n.Monatstag), a(n.Monat);
}

/// A ship put up for sale in the town's shipyard, 29 bytes.
struct Schiffsverkauf {
    int32_t Tonnage = 0, SZ = 0, RZ = 0, Typ = KeinSchiff;
    int32_t Wert = 0, Besitzer = Niemand, Tage = 0;
    int8_t Verw = 0;
};
template <class A, Satz<Schiffsverkauf> R>
constexpr void Felder(A& a, R& v) {
    a(v.Tonnage), a(v.SZ), a(v.RZ), a(v.Typ), a(v.Wert), a(v.Besitzer), a(v.Tage), a(v.Verw);
}

/// One town, 2559 bytes.
struct Stadt {
    int8_t Reserve0 = 0;
    int32_t Einwohner = 0;
    int32_t Warenbestand[30]{};  ///< kg
    int32_t Produktion[30]{};
    int32_t Verbrauch[30]{};
    int32_t Preis[30]{};         ///< the town sells at this price per unit
    int32_t Ankaufspreis[30]{};  ///< the town buys at this price per unit
    int32_t Land = 0;
    int8_t Konfession[3]{};  ///< percent
    Text<21> Name;
    int32_t AnsehenStadt[12]{};
    int8_t Reserve681 = 0, Reserve682 = 0, Reserve683 = 0;
    int32_t Wohlstand = 0;
    uint8_t Reserve688[16]{};
    int8_t AmtVergeben = 0, Amtsinhaber = 0, Amtsklasse = 0;
    int32_t Krisenwerte[11]{};
    int32_t Krisenzaehler = 0;
    int32_t Versteigerungszaehler = -1;
    int32_t BEIM_HAENDLER_GEN[4]{};
    int32_t BEKANNT_ALS_PIRAT[4]{};
    // Accounts per human player, kept by the quarterly and yearly reckoning.
    int32_t Quartalsgrenze[4]{};
    int32_t Quartalszins[4]{};          ///< a rate in percent
    int32_t Vorjahreseinlagen[4][4]{};  ///< [quarter][player]
    int32_t Einlagen[4][4]{};           ///< [quarter][player]
    int32_t Stadtkonto[4]{};
    Kreditangebot Kredite[4];
    Liefervertrag Vertraege[4];
    Stadtnachricht Nachrichten[6];  ///< 0 the newest
    Schiffsverkauf Verkauf[4];
};
template <class A, Satz<Stadt> R>
constexpr void Felder(A& a, R& s) {
    a(s.Reserve0), a(s.Einwohner), a(s.Warenbestand), a(s.Produktion), a(s.Verbrauch), a(s.Preis);
    a(s.Ankaufspreis), a(s.Land), a(s.Konfession), a(s.Name), a(s.AnsehenStadt), a(s.Reserve681);
    a(s.Reserve682), a(s.Reserve683), a(s.Wohlstand), a(s.Reserve688), a(s.AmtVergeben), a(s.Amtsinhaber);
    a(s.Amtsklasse), a(s.Krisenwerte), a(s.Krisenzaehler), a(s.Versteigerungszaehler), a(s.BEIM_HAENDLER_GEN);
    a(s.BEKANNT_ALS_PIRAT), a(s.Quartalsgrenze), a(s.Quartalszins), a(s.Vorjahreseinlagen), a(s.Einlagen),
        a(s.Stadtkonto);
    a(s.Kredite), a(s.Vertraege), a(s.Nachrichten), a(s.Verkauf);
}

// ---------------------------------------------------------------------------------------------
// Buildings, masters, goods, quests.

/// A warehouse for sale or owned, 24 bytes.
struct Gebaeude {
    int8_t Besitzer = Niemand;
    int8_t Verkaeufer = Niemand;
    int32_t NutzKapazitaet = 0;  ///< litres: capacity x condition / 100
    int32_t Kapazitaet = 0;      ///< litres
    int32_t Zustand = 0;         ///< percent
    int8_t Zurueckgehalten = 0;  ///< 1 = not offered for sale or auction
    int32_t Reparatur = 0;       ///< condition points pending
    int32_t Reparaturtage = 0;
    int8_t Stadt = 0;
};
template <class A, Satz<Gebaeude> R>
constexpr void Felder(A& a, R& g) {
    a(g.Besitzer), a(g.Verkaeufer), a(g.NutzKapazitaet), a(g.Kapazitaet), a(g.Zustand);
    a(g.Zurueckgehalten), a(g.Reparatur), a(g.Reparaturtage), a(g.Stadt);
}

/// A manufactory master for hire, 86 bytes; record k belongs to town k / 2.
struct Manufakturmeister {
    int8_t Besitzer = Niemand;
    int8_t Stadt = 0;
    int8_t Gekauft = 0;
    int32_t Arbeiter = 0;  ///< workers of the manufactory
    int32_t MANUFAKTURPREIS = 0;
    int32_t Kasse = 0;  ///< LAGERKASSE
    int32_t ANZAHLTAGE = 0;
    int32_t PREISMFM = 0;
    Text<40> NAMEMFM;
    int8_t KONFESSIONMFM = 0;
    int32_t ALTERMFM = 0;
    int32_t Motivation = 0;
    int8_t ZUNFTART = 0;
    int32_t Platzbedarf = 0;  ///< warehouse space the manufactory takes
    int8_t Zustandsbyte = 0;
    int32_t LOHNKNECHTE = 0;
    int32_t LOHNMFM = 0;
};
template <class A, Satz<Manufakturmeister> R>
constexpr void Felder(A& a, R& m) {
    a(m.Besitzer), a(m.Stadt), a(m.Gekauft), a(m.Arbeiter), a(m.MANUFAKTURPREIS), a(m.Kasse);
    a(m.ANZAHLTAGE), a(m.PREISMFM), a(m.NAMEMFM), a(m.KONFESSIONMFM), a(m.ALTERMFM), a(m.Motivation);
    a(m.ZUNFTART), a(m.Platzbedarf), a(m.Zustandsbyte), a(m.LOHNKNECHTE), a(m.LOHNMFM);
}

/// One kind of goods, 52 bytes (not saved; rebuilt at every start).
struct WarenTyp {
    int32_t Volumen = 0;  ///< litres per unit
    int32_t Einheit = 1;  ///< kg per unit
    Text<40> Masseeinheit;
    int8_t Icon = 0;  ///< sprite in waren.bru
    uint8_t Reserve49[3]{};
};
template <class A, Satz<WarenTyp> R>
constexpr void Felder(A& a, R& w) {
    a(w.Volumen), a(w.Einheit), a(w.Masseeinheit), a(w.Icon), a(w.Reserve49);
}

/// One quest of the quest table, 30 bytes; number -1 = done.
struct QuestEintrag {
    int32_t Nummer = 0;
    Text<13> Lgk;
    Text<13> Asc;
};
template <class A, Satz<QuestEintrag> R>
constexpr void Felder(A& a, R& q) {
    a(q.Nummer), a(q.Lgk), a(q.Asc);
}

/// One entry of the location media table (not saved).
struct Ortsmedium {
    Text<13> Bild;
    Text<13> Klang;  ///< "DUMMY.WAV" = no sound
};

// ---------------------------------------------------------------------------------------------
// Records of the rules that the save file carries.

/// A shipyard build order, 39 bytes; 5 per town.
struct Bauauftrag {
    int32_t Bautage = 0;
    int32_t Abholtage = 0;
    int8_t Besitzer = Niemand;
    int8_t Typ = KeinSchiff;
    int32_t Restpreis = 0;
    int32_t Tonnage = 0;  ///< 0 = the place is free
    Text<21> Name;
};
template <class A, Satz<Bauauftrag> R>
constexpr void Felder(A& a, R& b) {
    a(b.Bautage), a(b.Abholtage), a(b.Besitzer), a(b.Typ), a(b.Restpreis), a(b.Tonnage), a(b.Name);
}

/// A shipyard dock, 59 bytes; 3 per town.
struct Werftplatz {
    int32_t Rumpftage = 0;
    int32_t Segeltage = 0;
    int32_t Liegetage = 0;
    int8_t Besitzer = Niemand;
    int32_t Slot = -1;
    int8_t Typ = KeinSchiff;
    int32_t Reserve18 = 0;
    int32_t Mannschaft = 0;
    int32_t AlteVerw = -1;
    Text<21> Name;
    int32_t Reserve51[2]{};
};
template <class A, Satz<Werftplatz> R>
constexpr void Felder(A& a, R& w) {
    a(w.Rumpftage), a(w.Segeltage), a(w.Liegetage), a(w.Besitzer), a(w.Slot), a(w.Typ), a(w.Reserve18);
    a(w.Mannschaft), a(w.AlteVerw), a(w.Name), a(w.Reserve51);
}

/// A guild venture, 89 bytes.
struct Gildenschiff {
    Text<40> Name;
    int8_t Art = 0;
    int32_t Tag = 0, Monat = 0, Jahr = 0;  ///< departure
    int32_t AnzeigeTage = 0;
    int32_t Reisetage = 0;
    int32_t Risiko = 0;  ///< 0..4
    int32_t Einlagen[4]{};
    int32_t Zielklasse = 0;  ///< 0..9
    int32_t Zustand = 0;     ///< 4 open, 1 at sea, 3 lost, 0 paid out
};
template <class A, Satz<Gildenschiff> R>
constexpr void Felder(A& a, R& g) {
    a(g.Name), a(g.Art), a(g.Tag), a(g.Monat), a(g.Jahr), a(g.AnzeigeTage), a(g.Reisetage), a(g.Risiko);
    a(g.Einlagen), a(g.Zielklasse), a(g.Zustand);
}

/// The message in a bottle, 12 bytes.
struct FlaschenpostSatz {
    int32_t Textnummer = 0;  ///< at most 17
    int32_t Tage = 0;
    int8_t Stadt = London;
    uint8_t Reserve9[3]{};
};
template <class A, Satz<FlaschenpostSatz> R>
constexpr void Felder(A& a, R& f) {
    a(f.Textnummer), a(f.Tage), a(f.Stadt), a(f.Reserve9);
}

/// A royal task of aufgaben.txt, 78 bytes.
struct Aufgabe {
    Text<50> BESCHREIBUNG;
    int32_t MINDESTVORKOMMENSZAHL = 0, HOECHSTVORKOMMENSZAHL = 0, MIN_LEERRAUM_ANKUENDIGUNGEN = 0;
    int32_t MIN_ANKUENDIGUNGSRAUM = 0, MAX_ANKUENDIGUNGSRAUM = 0, BELASSENSZEITRAUM = 0, DATUM_ANZEIGEN = 0;
};
template <class A, Satz<Aufgabe> R>
constexpr void Felder(A& a, R& t) {
    a(t.BESCHREIBUNG), a(t.MINDESTVORKOMMENSZAHL), a(t.HOECHSTVORKOMMENSZAHL), a(t.MIN_LEERRAUM_ANKUENDIGUNGEN);
    a(t.MIN_ANKUENDIGUNGSRAUM), a(t.MAX_ANKUENDIGUNGSRAUM), a(t.BELASSENSZEITRAUM), a(t.DATUM_ANZEIGEN);
}

/// One scheduled task of a player, 18 bytes.
struct Termin {
    int8_t Aufgabe = 0;
    int32_t Tag = 0, Monat = 0, Jahr = 0;
    int32_t Ankuendigungstage = 0;
    int8_t Zustand = 0;  ///< 0 open, 1 done, 2 failed
};
template <class A, Satz<Termin> R>
constexpr void Felder(A& a, R& t) {
    a(t.Aufgabe), a(t.Tag), a(t.Monat), a(t.Jahr), a(t.Ankuendigungstage), a(t.Zustand);
}

/// A human player's task list, 901 bytes.
struct AufgabenTermin {
    int8_t Stadt = 0;
    Termin Eintraege[50];
};
template <class A, Satz<AufgabenTermin> R>
constexpr void Felder(A& a, R& t) {
    a(t.Stadt), a(t.Eintraege);
}

/// A human player's title, 9 bytes.
struct Titel {
    int32_t Stufe = 0;
    int32_t Verluste = 0;
    int8_t Stadt = -1;
};
template <class A, Satz<Titel> R>
constexpr void Felder(A& a, R& t) {
    a(t.Stufe), a(t.Verluste), a(t.Stadt);
}

/// One entry of the saved date table that no rule reads, 6 bytes.
struct Datumseintrag {
    int32_t Jahr = 0;
    int8_t A = 0, B = 0;
};
template <class A, Satz<Datumseintrag> R>
constexpr void Felder(A& a, R& d) {
    a(d.Jahr), a(d.A), a(d.B);
}

static_assert(PackGroesse<SchiffsPlatz>() == 76);
static_assert(PackGroesse<Kreditangebot>() == 13 && PackGroesse<Liefervertrag>() == 26);
static_assert(PackGroesse<Stadtnachricht>() == 220 && PackGroesse<Schiffsverkauf>() == 29);
static_assert(PackGroesse<Gebaeude>() == 24 && PackGroesse<Manufakturmeister>() == 86);
static_assert(PackGroesse<WarenTyp>() == 52 && PackGroesse<QuestEintrag>() == 30);
static_assert(PackGroesse<Bauauftrag>() == 39 && PackGroesse<Werftplatz>() == 59);
static_assert(PackGroesse<Gildenschiff>() == 89 && PackGroesse<FlaschenpostSatz>() == 12);
static_assert(PackGroesse<Aufgabe>() == 78 && PackGroesse<AufgabenTermin>() == 901);
static_assert(PackGroesse<Titel>() == 9 && PackGroesse<Datumseintrag>() == 6);
