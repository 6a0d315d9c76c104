// The memory report: its lines on standard output, and on screen where the window stands.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>

#include "platform/maschine.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"
#include "umgebung.h"

namespace {

using ::testing::HasSubstr;

class Bericht : public kern_test::Arbeitsordner {
protected:
    void TearDown() override {
        while (ScrmExit() != 0) {
        }
        Arbeitsordner::TearDown();
    }
};

TEST_F(Bericht, ZaehltDieBloeckeAufDerAusgabe) {
    ScrmInit(0, nullptr);
    const int bloecke = SpeicherZaehlen();
    void* block = ScrmAlloc(1000);
    const std::string summe = std::to_string(SpeicherGesamt() + 1000);

    ::testing::internal::CaptureStdout();
    SpeicherBericht(BerichtAufAusgabe);
    const std::string text = ::testing::internal::GetCapturedStdout();
    EXPECT_THAT(text,
                HasSubstr("\n____________MEM___________\nLargest available block (bytes):                      "));
    EXPECT_THAT(text, HasSubstr(fmt::format("ScrmSpeicherBloecke: {:6}  ScrmSpeicher:            {:>12} Byte\n"
                                            "____________ENDE__________\n\n",
                                            bloecke + 1, summe)));
    ScrmFree(block);
}

TEST_F(Bericht, StehtImSichtbarenTeilEinesBreitenSchirms) {
    ScrmInit(StartBreitbild, nullptr);
    ASSERT_EQ(Breitbild, 1);
    SetzeBreite1920();
    SetzeLogBreite();
    SetzeScrollPos(640, 0);
    ScrollHalt();
    uint8_t* zeile = pc::Videospeicher() + 5 * Schirm.BytesProZeile;
    std::fill_n(zeile, 1920, uint8_t{0x33});

    pc::SkriptAnhaengen("wait 100\nrclick\n");
    SpeicherBericht(BerichtAufSchirm);
    EXPECT_EQ(zeile[639], 0x33) << "left of the window nothing is drawn";
    EXPECT_EQ(zeile[640], SchirmFarbe(7));
    EXPECT_EQ(zeile[1279], SchirmFarbe(7));
    EXPECT_EQ(zeile[1280], 0x33);
}

}  // namespace
