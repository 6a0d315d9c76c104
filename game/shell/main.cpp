// kordplay: the trading game.
#include "game/shell/spielstart.h"
#include "game/shell/zugschleife.h"
#include "scrmodul/core/start.h"

int main(int argc, char** argv) {
    const Befehlszeile zeile = LiesBefehlszeile(argc, argv);
    StarteSpiel(zeile);
    if (!RichteSpielEin(zeile)) ScrmFehler(" Programm normal beendet! ");
    Zugschleife();
    return BeendeSpiel();
}
