#include "game/screens/gebaeudeaufrufe.h"

#include "game/quest/logikfile.h"
#include "game/screens/gilde.h"
#include "game/screens/kontorbuch.h"
#include "game/screens/lagerschirm.h"
#include "game/screens/schiffsabgabe.h"
#include "game/screens/stadtansicht.h"
#include "game/screens/stadtseiten.h"
#include "game/screens/taverne.h"
#include "game/screens/warenauswahl.h"
#include "game/screens/werftschirme.h"
#include "game/world/spielerschnittstelle.h"

void BindeGebaeudeschirme() {
    Gebaeudeaufrufe.Werft = Werftbildschirm;
    Gebaeudeaufrufe.Kerker = Kerkerschirm;
    Gebaeudeaufrufe.Lager = LagerSchirm;
    Gebaeudeaufrufe.Taverne = TavernenSchirm;
    Gebaeudeaufrufe.Rathaus = Rathausschirm;
    Gebaeudeaufrufe.Kirche = Kirchenschirm;
    Gebaeudeaufrufe.Gesandtschaft = [](int stadt, int spieler) { Gesandtschaftsaushang(spieler, stadt); };
    Gebaeudeaufrufe.Gilde = Gildenschirm;
    Gebaeudeaufrufe.Kontorbuch = Kontorbuch;
    Schnittstelle.Warenauswahl = Warenauswahl;
    Schnittstelle.SchiffsRueckgabe = SchiffsRueckgabe;
    Schiffsabgaberoutine = SchiffAbgeben;
    LeereAbgabeschiffe();
}
