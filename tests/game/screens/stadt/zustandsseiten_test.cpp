// The state pages offered for a look at one merchant and one town: the quest block shows the
// merchant's quest locks, which only the four human players have.
#include <gtest/gtest.h>

#include <string>

#include "game/screens/stadtansicht.h"
#include "game/state/spielzustand.h"

namespace {

TEST(Zustandsseiten, QuestblockZeigtDieSperrenDerMenschen) {
    Spielstand = Spielstandsdaten{};
    Questdaten.Questsperren[1][5] = 1;
    Questdaten.Questsperren[1][8] = 1;
    const struct {
        int Spieler;
        const char* Zeile;  ///< the locks' line of the quest page; empty: none
    } Faelle[] = {{1, "Sperren 00000100100000000000"}, {0, "Sperren 00000000000000000000"}, {5, ""}};
    for (const auto& f : Faelle) {
        const auto seiten = Zustandsseiten(f.Spieler, London);
        ASSERT_EQ(seiten.size(), 3u) << f.Spieler;
        std::string gefunden;
        for (const std::string& zeile : seiten[1])
            if (zeile.starts_with("Sperren")) gefunden = zeile;
        EXPECT_EQ(gefunden, f.Zeile) << f.Spieler;
    }
    EXPECT_TRUE(Zustandsseiten(12, London).empty());
}

}  // namespace
