// A screen for the video tests: the scripted machine in VESA mode 101h with a picture block of the
// test's own, and a small linear picture to draw into and compare.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/karte.h"
#include "scrmodul/graphics/schirm.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"

class Videoschirm : public testing::Test {
protected:
    static void SetUpTestSuite() { pc::SetzeSkript("", false); }

    void SetUp() override {
        Karte = KartenModell{};
        Vesa = VesaZustand{};
        Schirm = SchirmZustand{};
        VesaDaten1[0] = VesaDaten2[0] = 0;
        Breitbild = Seitenwechsel = AnzeigeKorrektur = 0;
        ASSERT_EQ(InitVesa(0x101), 0);
        ASSERT_EQ(SetzeVesaModus(0x101), 0);
        Schirm.Videospeicher = Schirm.Sichtpuffer = Schirm.Zeichenpuffer = pc::Videospeicher();
        Schirm.Bilder = block.get();
        Schirm.Hintergrund = block->Hintergrund;
        Schirm.Nebenseite = block->Nebenseite;
        Schirm.Reserve = block->Reserve;
        SetzeScrollZustandZurueck();
        SetzeBreite640();
        SetzeLogBreite();
    }

    std::unique_ptr<BildBlock> block = std::make_unique<BildBlock>();
};

/// A small linear picture as the draw buffer: `breite` x `hoehe` bytes, cleared to `grund`.
struct KleinesBild {
    int Breite, Hoehe;
    std::vector<uint8_t> Pixel;

    KleinesBild(int breite, int hoehe, uint8_t grund = 0)
        : Breite(breite), Hoehe(hoehe), Pixel(static_cast<size_t>(breite * hoehe), grund) {}

    /// Makes this picture the draw buffer, clip rectangle (x0, y0, x1, y1).
    void Zeichnen(int x0, int y0, int x1, int y1) {
        Schirm.SchirmBreite = Schirm.KoordBreite = Schirm.SichtBreite = Schirm.BytesProZeile = Breite;
        Schirm.SchirmHoehe = Schirm.KoordHoehe = Hoehe;
        Schirm.Zeichenpuffer = Pixel.data();
        Schirm.Linear = 1;
        Schirm.BankOffset = 0;
        Schirm.ClipX0 = x0;
        Schirm.ClipY0 = y0;
        Schirm.ClipX1 = x1;
        Schirm.ClipY1 = y1;
    }

    uint8_t& operator()(int x, int y) { return Pixel[static_cast<size_t>(y * Breite + x)]; }
};
