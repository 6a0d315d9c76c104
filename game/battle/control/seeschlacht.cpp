#include "game/battle/control/seeschlacht.h"

#include <algorithm>
#include <cstdio>

#include "platform/maschine.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/timer.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/palette.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"
#include "scrmodul/input/tastatur.h"

namespace {
int FarbeFuer(int flotte) {
    switch (flotte) {
        case 0: return 2;
        case 1: return 3;
        case 4: return 6;
        default: return 5;
    }
}
bool GueltigeFlotte(int f) {
    return f >= 0 && f < FlottenAnzahl;
}
}  // namespace

Seeschlacht::Seeschlacht(int ort, int flotte1, int flotte2) : Ort(ort), FlotteSpieler{flotte1, flotte2} {
    AlleSchiffe().clear();
    // A double click of the left button opens the lower deck or a ship's information box.
    SetzeDoppelklick(300, MausLinks);
}

Seeschlacht::~Seeschlacht() {
    ClearSeeschlacht();
    if (SchirmEingerichtet) {
        // Every later screen runs with the pointer drawn by the pictures again, in its own font.
        for (int i = 0; i < 32; ++i) {
            SetzeHelle(-8 * i);
            WarteRetrace(1);
        }
        BildschirmAus();  // left dark: the game's next screen switches it on
        MausVerstecken();
        SetzeMausModus(0);
        NumLockAus();
        SetzeFont(AlterFont);  // also when there was none: the battle's fonts are freed below
        for (RlesSet** set : {&LadenSprites, &GameSprites, &WinkelSprites}) {
            if (*set) FreiBrush(*set);
            *set = nullptr;
        }
        for (FontKopf*& f : Fonts) {
            if (f) ScrmFree(f);
            f = nullptr;
        }
        if (Tafelfont) ScrmFree(Tafelfont);
        Tafelfont = nullptr;
    }
}

int Seeschlacht::FarbeZuFlotte(int farbe) {
    switch (farbe) {
        case 2: return 0;
        case 3: return 1;
        case 6: return 4;
        default: return KeineFlotte;
    }
}

SchlachtObjekt* Seeschlacht::AddObjekt(std::unique_ptr<SchlachtObjekt> o) {
    SchlachtObjekt* roh = o.get();
    if (!roh) return nullptr;
    Objektliste.push_back(std::move(o));
    SortiereObjekte();
    return roh;
}

std::unique_ptr<SchlachtObjekt> Seeschlacht::RemoveObjekt(SchlachtObjekt* o) {
    auto it = std::find_if(Objektliste.begin(), Objektliste.end(), [o](const auto& p) { return p.get() == o; });
    if (it == Objektliste.end()) return nullptr;
    std::unique_ptr<SchlachtObjekt> heraus = std::move(*it);
    Objektliste.erase(it);
    return heraus;
}

void Seeschlacht::DeleteObjekte() {
    while (!Objektliste.empty()) Objektliste.pop_back();
}

void Seeschlacht::SetSpieler1(int flotte, const char* name) {
    FlotteSpieler[0] = flotte;
    NamenKopie[0] = name ? name : "";
    SpielerName[0] = name ? NamenKopie[0].c_str() : nullptr;
}

void Seeschlacht::SetSpieler2(int flotte, const char* name) {
    FlotteSpieler[1] = flotte;
    NamenKopie[1] = name ? name : "";
    SpielerName[1] = name ? NamenKopie[1].c_str() : nullptr;
}

void Seeschlacht::SetComputerSpieler(int flotte, const char* name) {
    FlotteComputerSpieler = flotte;  // the ships themselves: the bridge fills fleet 4
    NamenKopie[2] = name ? name : "";
    ComputerName = name ? NamenKopie[2].c_str() : nullptr;
}

void Seeschlacht::LeereTastaturPuffer() {
    LeereTastenpuffer();
}

void Seeschlacht::NumLockAn() {
    pc::SetzeNumLock(true);
}

void Seeschlacht::NumLockAus() {
    pc::SetzeNumLock(false);
}

void Seeschlacht::SchwarzePalette() {
    const uint8_t schwarz[768] = {};
    pc::SetzeDac(0, 256, schwarz);
}

SchlachtObjekt* Seeschlacht::AddSchiffToFlotte(std::unique_ptr<SchlachtObjekt> o, int flotte, int flaggschiff) {
    SchlachtObjekt* roh = o.get();
    if (!roh) return nullptr;
    roh->SetKartenFarbe(FarbeFuer(flotte));
    roh->SetWind(WindRichtung, WindStaerke);
    AddObjekt(std::move(o));
    if (GueltigeFlotte(flotte) && roh->GetTyp() != TypKugel) {
        auto* s = static_cast<Schiff*>(roh);
        Flotten[flotte].push_back(s);
        ++FlottenZaehler[flotte][roh->GetTyp()];
        AlleSchiffe().push_back(s);
        if (flaggschiff) {
            Flaggschiffe[flotte] = s;
            s->SetFlaggschiff(1);
        }
    }
    return roh;
}

void Seeschlacht::RemoveSchiff(SchlachtObjekt* o, int flotte) {
    auto* s = o->GetTyp() != TypKugel ? static_cast<Schiff*>(o) : nullptr;
    if (s) {
        for (auto& f : Flaggschiffe)
            if (f == s) f = nullptr;
        // Every fleet list, not only the named one: a ship lives in exactly one, and none may keep it.
        for (int i = 0; i < FlottenAnzahl; ++i) {
            auto it = std::find(Flotten[i].begin(), Flotten[i].end(), s);
            if (it == Flotten[i].end()) continue;
            Flotten[i].erase(it);
            const bool freigelassen = std::find(FreieSchiffe.begin(), FreieSchiffe.end(), s) != FreieSchiffe.end();
            if (!freigelassen && FlottenZaehler[i][o->GetTyp()] > 0) --FlottenZaehler[i][o->GetTyp()];
        }
        (void)flotte;
        std::erase(FreieSchiffe, s);
        std::erase(AlleSchiffe(), s);
        for (Schiff* andere : AlleSchiffe()) andere->VergissSchiff(s);
        VergissInBedienung(s);
        for (auto& obj : Objektliste)
            if (obj->GetTyp() == TypKugel) static_cast<Kanonenkugel*>(obj.get())->VergissSchuetze(s);
    }
}

void Seeschlacht::WechsleFlotte(Schiff* s, int neu) {
    if (!GueltigeFlotte(neu)) return;
    const int alt = FindeFlotte(s);  // the fleet that holds it, whatever its earlier owners
    if (alt != KeineFlotte) {
        std::erase(Flotten[alt], s);
        // A released ship no longer counts in its fleet: it was subtracted when it was let go.
        if (!s->IstAusserGefecht() && FlottenZaehler[alt][s->GetTyp()] > 0) --FlottenZaehler[alt][s->GetTyp()];
    }
    for (auto& f : Flaggschiffe)
        if (f == s) f = nullptr;
    Flotten[neu].push_back(s);
    ++FlottenZaehler[neu][s->GetTyp()];
    // A ship taken by boarding has its new owner already: its previous owner stays the one it had.
    if (s->GetBesitzer() != neu) s->SetBesitzer(neu);
    s->SetKartenFarbe(FarbeFuer(neu));
    // Ships that aimed at it as an enemy now look for another.
    for (Schiff* a : AlleSchiffe()) {
        if (a->GetZielSchiff() != s || a->GetBesitzer() != neu) continue;
        const int feind = a->GetKartenFarbe() == 3 ? 0 : (a->GetKartenFarbe() == 2 ? 1 : FlotteSpieler[0]);
        a->WaehleNeuesZiel(s, GueltigeFlotte(feind) ? Flotten[feind] : std::vector<Schiff*>{});
    }
}

void Seeschlacht::GebeSchiffFrei(Schiff* s, int flotte) {
    if (!GueltigeFlotte(flotte)) return;
    for (auto& f : Flaggschiffe)
        if (f == s) f = nullptr;
    const int b = s->GetBesitzerByte();
    if (GueltigeFlotte(b) && FlottenZaehler[b][s->GetTyp()] > 0) --FlottenZaehler[b][s->GetTyp()];
    if (std::find(FreieSchiffe.begin(), FreieSchiffe.end(), s) == FreieSchiffe.end()) FreieSchiffe.push_back(s);
}

Schiff* Seeschlacht::FindSchiff(int id) const {
    const auto& alle = AlleSchiffe();
    for (auto it = alle.rbegin(); it != alle.rend(); ++it)
        if ((*it)->GetAktiveId() == id) return *it;
    return nullptr;
}

void Seeschlacht::MacheFlaggschiff(Schiff* s) {
    const int f = FindeFlotte(s);
    if (f == KeineFlotte || Flaggschiffe[f]) return;
    Flaggschiffe[f] = s;
    s->SetFlaggschiff(1);
}

int Seeschlacht::FindeFlotte(const Schiff* s) const {
    for (int i = 0; i < FlottenAnzahl; ++i)
        if (std::find(Flotten[i].begin(), Flotten[i].end(), s) != Flotten[i].end()) return i;
    return KeineFlotte;
}

void Seeschlacht::ClearSeeschlacht() {
    for (auto& f : Flaggschiffe) f = nullptr;
    AlleSchiffe().clear();
    for (auto& f : Flotten) f.clear();
    FreieSchiffe.clear();
    DeleteObjekte();
}

double Seeschlacht::GetKampfkraftFlotte(int f) const {
    if (!GueltigeFlotte(f)) return 0.0;
    double k = 0.0;
    for (const Schiff* s : Flotten[f]) k += s->GetKampfkraftSchiff();
    return k;
}

double Seeschlacht::GetKampfkraftBesatzungen(int f) const {
    if (!GueltigeFlotte(f)) return 0.0;
    double k = 0.0;
    for (const Schiff* s : Flotten[f]) k += s->GetKampfkraftBesatzung();
    return k;
}

int Seeschlacht::IstSchlachtZuEnde() const {
    int n = 0;
    for (const Schiff* s : Flaggschiffe)
        if (s && !(s->IstGestrandet() && s->GetAnimBild() >= 13)) ++n;
    return n < 2;
}

void Seeschlacht::UpdateWind() {
    if (Windzaehler != 500) {
        ++Windzaehler;
        return;
    }
    WindRichtung = SchlachtZufall() % 2 ? (WindRichtung + 1) % 8 : (WindRichtung + 7) % 8;
    WindStaerke = SchlachtZufall() % 10;
    Windzaehler = 0;
    for (auto& o : Objektliste) o->SetWind(WindRichtung, WindStaerke);
}

void Seeschlacht::SortiereObjekte() {
    std::stable_sort(Objektliste.begin(), Objektliste.end(),
                     [](const auto& a, const auto& b) { return a->GetSortSchluessel() < b->GetSortSchluessel(); });
}

namespace {
int Ergebniscode(int flotte) {
    switch (flotte) {
        case 0: return 1;
        case 1: return 2;
        case 4: return 3;
        default: return 0;
    }
}
}  // namespace

void Seeschlacht::ShowSchlachtEnde(int gefluechtet) {
    Beendet = true;
    GefluechteterSpieler = gefluechtet;
    const int p1 = GueltigeFlotte(FlotteSpieler[0]) ? FlotteSpieler[0] : -1;
    const int p2 = GueltigeFlotte(FlotteSpieler[1]) ? FlotteSpieler[1] : -1;
    const int computer = FlotteComputer;
    int sieger = -1, verlierer = -1;
    if (gefluechtet >= 0) {
        if (p2 < 0)
            sieger = gefluechtet == p1 ? computer : p1, verlierer = gefluechtet == p1 ? p1 : computer;
        else if (p1 < 0)
            sieger = gefluechtet == p2 ? computer : p2, verlierer = gefluechtet == p2 ? p2 : computer;
        else
            sieger = gefluechtet == p2 ? p1 : p2, verlierer = gefluechtet == p2 ? p2 : p1;
    } else {
        for (int f = 0; f < FlottenAnzahl && sieger < 0; ++f) {
            const Schiff* s = Flaggschiffe[f];
            if (s && !(s->IstGestrandet() && s->GetAnimBild() >= 13)) sieger = f;
        }
        // Both flagships gone in one frame: no winner, and no screens to show.
        if (sieger < 0) {
            AusgangSieger = AusgangVerlierer = 0;
            return;
        }
        if (p2 < 0)
            verlierer = sieger == computer ? p1 : computer;
        else if (p1 < 0)
            verlierer = sieger == computer ? p2 : computer;
        else
            verlierer = sieger == p2 ? p1 : p2;
    }
    AusgangSieger = Ergebniscode(sieger);
    AusgangVerlierer = Ergebniscode(verlierer);
    SiegerFlotte = sieger;
    VerliererFlotte = verlierer;
    // The decision list: the winner's ships that can still sail, then the loser's that can.
    Ersatzkapitaene = 0;
    auto aufnehmen = [this](Schiff* s) {
        // A ship that has run aground or begun to sink since cannot be found again: leave it out.
        if (s->GetAktiveId() == -1) return;
        if (std::find(FreieSchiffe.begin(), FreieSchiffe.end(), s) == FreieSchiffe.end()) FreieSchiffe.push_back(s);
    };
    if (GueltigeFlotte(sieger))
        for (Schiff* s : Flotten[sieger])
            if (!s->IstAusserGefecht() && s->IstManoevrierfaehig()) {
                Ersatzkapitaene += s->GetErsatzkapitaene();
                aufnehmen(s);
            }
    if (GueltigeFlotte(verlierer))
        for (Schiff* s : Flotten[verlierer])
            if (s->IstManoevrierfaehig() && !s->IstAusserGefecht()) aufnehmen(s);
    std::erase_if(FreieSchiffe, [](Schiff* s) { return s->GetAktiveId() == -1; });
    ZeigeEndBildschirme();
}

void Seeschlacht::UebernimmSchiff(Schiff* s) {
    if (!GueltigeFlotte(SiegerFlotte) || std::find(FreieSchiffe.begin(), FreieSchiffe.end(), s) == FreieSchiffe.end())
        return;
    if (s->GetBesitzer() == SiegerFlotte) {
        if (!s->IstAusserGefecht() && FlottenZaehler[SiegerFlotte][s->GetTyp()] > 0)
            --FlottenZaehler[SiegerFlotte][s->GetTyp()];
        s->GibAuf();
        std::erase(FreieSchiffe, s);
        ++Ersatzkapitaene;
    } else if (Ersatzkapitaene > 0) {
        WechsleFlotte(s, SiegerFlotte);
        std::erase(FreieSchiffe, s);
        --Ersatzkapitaene;
    }
}

void Seeschlacht::WarteAufTick() {
    // One frame per tick of the battle clock: every count of frames in the rules is then a count of ticks.
    if (!Takt || GetTick() < 0) return;
    // A frame that finds its tick already come started late; a measurement reads each one.
    if (GetTick() != LetzterTick) pc::MeldeMesswert("spaeter_frame_tick", GetTick());
    while (GetTick() == LetzterTick) pc::Warte(std::max(1, MsBisSchlachtTick()));
    LetzterTick = GetTick();
}

void Seeschlacht::BlendeZoom(bool aus) {
    for (int i = 0; i < (aus ? 32 : 33); ++i) {
        SetzeHelle(aus ? -8 * i : -256 + 8 * i);
        WarteRetrace(1);
    }
}

namespace {
/// A line for a measurement that follows the battle from outside: "NAME_ID value".
void MeldeSchiff(const char* was, const Schiff& s, long long wert) {
    char name[48];
    std::snprintf(name, sizeof name, "%s_%d", was, s.GetId());
    pc::MeldeMesswert(name, wert);
}
}  // namespace

void Seeschlacht::EntferneObjekt(size_t i) {
    SchlachtObjekt* o = Objektliste[i].get();
    // The ships that aimed at it choose their next target before every reference to it is dropped.
    if (o->GetTyp() != TypKugel) {
        auto* s = static_cast<Schiff*>(o);
        MeldeSchiff("verloren", *s, GetTick());
        for (Schiff* a : AlleSchiffe()) {
            if (a == s) continue;
            const bool zielte = a->GetZielSchiff() == s;
            if (a->GetKartenFarbe() == 2)
                a->WaehleNeuesZiel(s, Flotten[1]);
            else if (a->GetKartenFarbe() == 3)
                a->WaehleNeuesZiel(s, Flotten[0]);
            else if (zielte && GueltigeFlotte(FlotteSpieler[0]))
                a->WaehleNeuesZiel(s, Flotten[FlotteSpieler[0]]);
            // The new target's id, or -1 for a ship that now holds its place.
            if (zielte) MeldeSchiff("neues_ziel", *a, a->GetZielSchiff() ? a->GetZielSchiff()->GetId() : -1);
        }
    }
    RemoveSchiff(o, FarbeZuFlotte(o->GetKartenFarbe()));
    RemoveObjekt(o);  // and deleted here
}

void Seeschlacht::BewegeObjekte(int seite, bool mitEntern) {
    // Objects: update and draw, tactics, contacts.
    const bool menschen = GueltigeFlotte(FlotteSpieler[0]) || GueltigeFlotte(FlotteSpieler[1]);
    std::vector<SchlachtObjekt*> reihe;
    reihe.reserve(Objektliste.size());
    for (auto& o : Objektliste) reihe.push_back(o.get());
    for (size_t k = 0; k < reihe.size(); ++k) {
        SchlachtObjekt* o = reihe[k];
        auto it = std::find_if(Objektliste.begin(), Objektliste.end(), [o](const auto& p) { return p.get() == o; });
        if (it == Objektliste.end()) continue;
        o->SetZoom(Zoom);
        o->SetAusschnitt(AnsichtX, AnsichtY);
        if (!o->DrawObjekt(seite)) {
            EntferneObjekt(static_cast<size_t>(it - Objektliste.begin()));
            continue;
        }
        if (o->GetTyp() != TypKugel) {
            const auto* s = static_cast<const Schiff*>(o);
            if (s->GetAktiveId() == -1 &&
                std::find(GemeldeteWracks.begin(), GemeldeteWracks.end(), s) == GemeldeteWracks.end()) {
                GemeldeteWracks.push_back(s);
                MeldeSchiff("wrack", *s, GetTick());
            }
        }
        const bool mensch = o == Flaggschiff(FlotteSpieler[0]) || o == Flaggschiff(FlotteSpieler[1]);
        if (menschen && !mensch) {
            // A salvo joins the list at once and flies and draws in this frame, after the others.
            if (auto salve = o->UpdateTaktik(AlleSchiffe())) {
                MeldeSchiff("salve", *static_cast<Schiff*>(o), GetTick());
                reihe.push_back(AddSchiffToFlotte(std::move(salve), KeineFlotte, 0));
            }
        }
        if (o->GetTyp() != TypKugel) {
            // Contacts in the order of the object list, by depth: the first one touched is boarded.
            if (mitEntern) {
                std::vector<Schiff*> schiffe;
                schiffe.reserve(Objektliste.size());
                for (auto& p : Objektliste)
                    if (p->GetTyp() != TypKugel) schiffe.push_back(static_cast<Schiff*>(p.get()));
                static_cast<Schiff*>(o)->PruefeEntern(schiffe);
            }
        } else {
            for (auto& anderes : Objektliste)
                if (anderes.get() != o) o->Kollidiert(anderes.get());
        }
    }
}

void Seeschlacht::WeicheAlleAus() {
    // Avoidance for every ship no human steers.
    for (size_t i = 0; i < AlleSchiffe().size(); ++i) {
        Schiff* s = AlleSchiffe()[i];
        if (s == Flaggschiff(FlotteSpieler[0]) || s == Flaggschiff(FlotteSpieler[1])) continue;
        s->WeicheAus(AlleSchiffe());
    }
}

void Seeschlacht::RotiereWasserFarben() {
    struct Bereich {
        int Erste, Anzahl, Verzug;
    };
    static constexpr Bereich bereiche[3] = {{224, 6, 2}, {230, 3, 4}, {233, 3, 8}};
    if (!Zeichnen) return;
    for (int i = 0; i < 3; ++i) {
        if (Wasserverzug[i] > 0) {
            --Wasserverzug[i];
            continue;
        }
        Wasserphase[i] = Wasserphase[i] == 0 ? bereiche[i].Anzahl - 1 : Wasserphase[i] - 1;
        RotierePalette(bereiche[i].Erste, bereiche[i].Anzahl, Wasserphase[i] + 1, 1);
        RotierePalette(bereiche[i].Erste, bereiche[i].Anzahl, Wasserphase[i] + 1, 0);
        RotierePalette(bereiche[i].Erste, bereiche[i].Anzahl, Wasserphase[i] + 1, 0);
        Wasserverzug[i] = bereiche[i].Verzug;
    }
}

void Seeschlacht::Moewe() {
    // Now and then a seagull.
    if (SchlachtZufall() % 30 == 0 && SchlachtKlangAktiv == 1) {
        if (SchlachtSoundTabelle[8].Anzahl == 0) InitSchlachtSound(8);
        PlaySchlachtSound(8);
    }
}

bool Seeschlacht::Frame() {
    WarteAufTick();
    if (Zoom == 4) {
        ZeigeFlottenUebersicht();
        if (Zeichnen) LadeSchlachtKarte();
    } else if (Zeichnen) {
        SetzeZeichenSeite(SchlachtZeichenseite);
        DrawSchlachtKarte();
    }
    const int seite = SchlachtZeichenseite;
    // Boarding resolution and outcomes.
    const int f2 = FlotteSpieler[1] == KeineFlotte ? -1 : FlotteSpieler[1];
    const int f1 = FlotteSpieler[0] == KeineFlotte ? -1 : FlotteSpieler[0];
    for (size_t i = 0; i < Objektliste.size(); ++i)
        if (Objektliste[i]->GetTyp() != TypKugel)
            Objektliste[i]->UpdateEntern(f2, SpielerName[1], f1, SpielerName[0], GameSprites, 14);
    for (size_t i = 0; i < Objektliste.size(); ++i) {
        if (Objektliste[i]->GetTyp() == TypKugel) continue;
        auto* s = static_cast<Schiff*>(Objektliste[i].get());
        switch (s->GetEnterAusgang()) {
            case 1:
                WechsleFlotte(s, s->GetEnterPartnerBesitzer());
                s->BeendeEntern();
                break;
            case 2:
                GebeSchiffFrei(s, s->GetEnterPartnerBesitzer());
                s->BeendeEntern();
                break;
            case 3: s->BeendeEntern(); break;
            default: break;
        }
    }
    RotiereWasserFarben();
    // Human flagships: one that left the world has fled; the view follows one nearing the edge.
    for (int p = 0; p < 2; ++p) {
        Schiff* fs = Flaggschiff(FlotteSpieler[p]);
        if (!fs) continue;
        if (!fs->IstInWelt()) {
            ShowSchlachtEnde(FlotteSpieler[p]);
            return false;
        }
        if (Zoom <= 2 && fs->IstSchrittZeit()) {
            fs->SetZoom(Zoom);
            fs->SetAusschnitt(AnsichtX, AnsichtY);
            const int d = fs->GetRandRichtung(KantenAbstand);
            Karte.AnsichtX = AnsichtX, Karte.AnsichtY = AnsichtY;
            if (Karte.ScrollSchlachtKarte(d, 1, Zoom)) {
                AnsichtX = Karte.AnsichtX, AnsichtY = Karte.AnsichtY;
                for (auto& o : Objektliste) {
                    o->FolgeSchritt(fs->GetSchrittIntervall());
                    o->SetAusschnitt(AnsichtX, AnsichtY);
                }
            }
        }
    }
    PruefeFlaggschiffAbstand();
    BewegeObjekte(seite, true);
    WeicheAlleAus();
    if (Zeichnen) DrawSchlachtStatus();
    Moewe();
    // The players' input; either may ask for the lower deck, after which the map is loaded again.
    if (BearbeiteMausSpieler1() == 2 && Zeichnen) {
        ShowUnterdeck(FlotteSpieler[0], Flaggschiff(FlotteSpieler[0]));
        LadeSchlachtKarte();
    }
    const int taste = PruefeTaste() ? HoleTaste() : 0;
    LeereTastaturPuffer();
    if (BearbeiteTastenSpieler2(taste) == 2 && Zeichnen) {
        ShowUnterdeck(FlotteSpieler[1], Flaggschiff(FlotteSpieler[1]));
        LadeSchlachtKarte();
    }
    // A zoom change fades the screen out before the frame it shows and in after it.
    if (ZoomBlende == 1 && Zeichnen) BlendeZoom(true);
    if (IstSchlachtZuEnde()) {
        ShowSchlachtEnde(-1);
        return false;
    }
    // The lower deck may have loaded the map again on another page: show the page drawn now.
    if (Zeichnen) SetzeSichtSeite(SchlachtZeichenseite);
    if (ZoomBlende == 1) {
        if (Zeichnen) BlendeZoom(false);
        ZoomBlende = 0;
    } else if (ZoomBlende > 1) {
        --ZoomBlende;
    }
    SchlachtZeichenseite ^= 1;
    SortiereObjekte();
    UpdateWind();
    ++Frames;
    return true;
}

void Seeschlacht::SetzeZoomUndAnsicht() {
    if (Zoom < 0 || Zoom > 4) Zoom = 0;
    // The map may not be loaded yet: the view is placed on the map's fixed size, nothing is drawn.
    BildZustand = Zoom < 3 ? 1 : 0;
    Karte.NeuZeichnen = Zoom < 3;
    Karte.UrsprungX = Karte.UrsprungY = 0;
    ZoomBlende = 0;
    if (Zoom >= 3) {
        AnsichtX = AnsichtY = 0;
        if (Zoom == 3) Karte.SetSchlachtAusschnitt(0, 0, 3);
        return;
    }
    Schiff* a = Flaggschiff(FlotteSpieler[0]);
    Schiff* b = Flaggschiff(FlotteSpieler[1]);
    if (!a && !b) return;
    int w, h;
    KartenFenster(Zoom, w, h);
    int mx = a ? a->GetX() : b->GetX(), my = a ? a->GetY() : b->GetY();
    if (a && b) {
        if (std::abs(a->GetX() - b->GetX()) >= 2 * w - AnsichtsRand ||
            std::abs(a->GetY() - b->GetY()) >= 2 * h - AnsichtsRand) {
            if (Zoom > 0) --Zoom;  // once, without centring; the distance test below raises it again
            PruefeFlaggschiffAbstand();
            return;
        }
        mx = (a->GetX() + b->GetX()) >> 1;
        my = (a->GetY() + b->GetY()) >> 1;
    }
    if (mx > w) AnsichtX = mx - w;
    if (my > h) AnsichtY = my - h;
    Karte.SetSchlachtAusschnitt(AnsichtX, AnsichtY, Zoom);
    AnsichtX = Karte.AnsichtX;
    AnsichtY = Karte.AnsichtY;
    PruefeFlaggschiffAbstand();
}

void Seeschlacht::PruefeFlaggschiffAbstand() {
    Schiff* a = Flaggschiff(FlotteSpieler[0]);
    Schiff* b = Flaggschiff(FlotteSpieler[1]);
    if (Zoom >= 3 || !a || !b) return;
    int w, h;
    KartenFenster(Zoom, w, h);
    if (std::abs(a->GetX() - b->GetX()) <= 2 * w - AnsichtsRand &&
        std::abs(a->GetY() - b->GetY()) <= 2 * h - AnsichtsRand)
        return;
    ++Zoom;
    if (Zoom == 3) {
        AnsichtX = AnsichtY = 0;
        Karte.SetSchlachtAusschnitt(0, 0, 3);
    } else {
        KartenFenster(Zoom, w, h);
        const int mx = (a->GetX() + b->GetX()) >> 1, my = (a->GetY() + b->GetY()) >> 1;
        if (mx > w) AnsichtX = mx - w;
        if (my > h) AnsichtY = my - h;
        Karte.SetSchlachtAusschnitt(AnsichtX, AnsichtY, Zoom);
        AnsichtX = Karte.AnsichtX, AnsichtY = Karte.AnsichtY;
    }
    if (Zeichnen) DrawSchlachtKarte();  // draws nothing while the map is not loaded
    ZoomBlende = 1;
}

int Seeschlacht::RunSeeschlacht(int frames) {
    SetzeZoomUndAnsicht();
    if (Zeichnen) LadeSchlachtKarte();
    // The first frame draws on the page not shown; a key typed before the battle does nothing in it.
    SchlachtZeichenseite ^= 1;
    LeereTastaturPuffer();
    if (Objektliste.empty()) return 0;
    for (auto& o : Objektliste) o->SetWind(WindRichtung, WindStaerke);
    for (int n = 0; frames < 0 || n < frames; ++n)
        if (!Frame()) return 0;
    return 0;
}
