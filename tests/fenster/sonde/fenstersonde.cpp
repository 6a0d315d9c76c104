// The program that the window test drives: the library on the window host, with a picture of four
// colour bars, a click to report, a line to edit, a change after a still while, and then nothing
// but polls until it is closed.
#include <cstdint>
#include <cstdio>

#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/textkasten.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"
#include "tests/hilfe/testfont.h"

namespace {

// Palette entries 1 to 4 of the bars, DAC values (0..63).
constexpr uint8_t Farben[] = {0, 0, 0, 63, 0, 0, 0, 63, 0, 0, 0, 63, 63, 63, 0, 63, 63, 63};

void ZeichneBalken() {
    uint8_t* schirm = pc::Videospeicher();
    for (int y = 240; y < 480; ++y)
        for (int x = 0; x < 640; ++x) schirm[y * 640 + x] = static_cast<uint8_t>(1 + x / 160);
}

void Melde(const char* text) {
    std::printf("%s\n", text);
    std::fflush(stdout);
}

}  // namespace

int main() {
    if (testfont::Schreibe("testfont") != 0) return 3;
    ScrmInit(0, nullptr);
    SetzeDac(Farben, 0, 6);
    MausVerstecken();  // the pointer keeps the screen under it: draw beneath it only while it is away
    ZeichneBalken();
    MausZeigen();
    FontKopf* font = LadeFont("testfont");
    if (!font) return 4;
    SetzeFont(font);
    SetzeTextFarbe(5);
    Melde("bereit");

    while (!(MausTasten() & 1)) {
    }
    std::printf("klick %d %d\n", MausX(), MausY());
    std::fflush(stdout);
    while (MausTasten() & 1) {
    }

    const char* text = Eingabezeile(nullptr, 20, 200, 300, 20, 0, 0, -1);
    std::printf("text");
    for (const char* c = text; c && *c; ++c) std::printf(" %02x", static_cast<unsigned char>(*c));
    std::printf("\n");
    std::fflush(stdout);

    // A picture that stood still for a while, then a change of its pixels alone, without input or
    // a new palette: the window must show it all the same.
    const uint64_t still = pc::Millisekunden() + 1500;
    while (pc::Millisekunden() < still) MausTasten();
    uint8_t* schirm = pc::Videospeicher();
    for (int y = 20; y < 60; ++y)
        for (int x = 400; x < 600; ++x) schirm[y * 640 + x] = 3;
    Melde("neu");

    for (;;) MausTasten();  // closing the window ends the program here
}
