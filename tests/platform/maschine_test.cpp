#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/maschine.h"

namespace {

void Polle(int abfragen) {
    for (int i = 0; i < abfragen; ++i) pc::Pumpe();
}

// Every test runs on the scripted host with a 640 x 480 screen, a mouse range of 4 driver units a
// pixel and its own input.
class Maschine : public ::testing::Test {
protected:
    void SetUp() override {
        pc::SetzeSkript("", false);
        pc::SetzeGrafikmodus(640, 480, 8);
        pc::MausReset();
        pc::SetzeMausBereich(640 * 4 - 1, 480 * 4 - 1);
        pc::SetzeMausFenster(0, 640);
        pc::SetzeTimer(0, nullptr);
        pc::SetzeTastaturRoutine(nullptr);
        pc::LeereTastenpuffer();
        Polle(20000);  // what earlier tests queued is delivered
        pc::LeereTastenpuffer();
    }
};

struct Stichprobe {
    int x, y, tasten;
};

/// A screen's loop of `abfragenJePass` mouse polls a pass; its logic looks at the first poll.
std::vector<Stichprobe> Passe(int paesse, int abfragenJePass, bool retraceJePass) {
    std::vector<Stichprobe> gesehen;
    for (int p = 0; p < paesse; ++p) {
        if (retraceJePass) {
            while (pc::ImRetrace()) {
            }
            while (!pc::ImRetrace()) {
            }
        }
        Stichprobe s{};
        pc::HoleMaus(s.x, s.y, s.tasten);
        gesehen.push_back(s);
        for (int i = 1; i < abfragenJePass; ++i) pc::HoleMaus(s.x, s.y, s.tasten);
    }
    return gesehen;
}

TEST_F(Maschine, EinKlickInEinerMillisekundeWirdVonJederArtSchleifeGesehen) {
    struct Schleife {
        const char* name;
        int abfragen;
        bool retrace;
    };
    int x = 100;
    for (const Schleife s : {Schleife{"dozens of polls a pass", 40, false}, Schleife{"one poll a retrace", 1, true},
                             Schleife{"one poll a pass", 1, false}}) {
        x += 10;
        pc::SkriptAnhaengen("move " + std::to_string(x) + " 50\ndown left\nup left\n");
        const auto gesehen = Passe(2000, s.abfragen, s.retrace);
        // A pass sees the pointer arrive, a later one the press there, and then the release.
        std::size_t angekommen = gesehen.size(), gedrueckt = gesehen.size();
        for (std::size_t i = 0; i < gesehen.size(); ++i) {
            if (angekommen == gesehen.size() && gesehen[i].x == x * 4 && gesehen[i].y == 200) angekommen = i;
            if (gedrueckt == gesehen.size() && gesehen[i].tasten == 1) gedrueckt = i;
        }
        ASSERT_LT(gedrueckt, gesehen.size()) << s.name;
        EXPECT_LT(angekommen, gedrueckt) << s.name;
        EXPECT_EQ(gesehen[angekommen].tasten, 0) << s.name;
        EXPECT_EQ(gesehen[gedrueckt].x, x * 4) << s.name;
        EXPECT_EQ(gesehen.back().tasten, 0) << s.name;
    }
}

std::vector<int> Ereignisse;
void MerkeEreignis(int ereignisse, int, int, int) {
    Ereignisse.push_back(ereignisse);
}

TEST_F(Maschine, DieMausroutineHoertJedeAenderungUndMausSetzeKommtNichtZurueck) {
    Ereignisse.clear();
    pc::SetzeMausRoutine(0x1F, MerkeEreignis);
    pc::SkriptAnhaengen("click 10 10\nrclick\n");
    Polle(10000);
    EXPECT_EQ(Ereignisse, (std::vector<int>{1, 2, 4, 8, 16}));

    // The host pointer stays at (10, 10); the program moves the driver elsewhere.
    pc::SetzeMausPosition(2000, 1000);
    Passe(50, 10, false);
    int x, y, tasten;
    pc::HoleMaus(x, y, tasten);
    EXPECT_EQ(x, 2000);
    EXPECT_EQ(y, 1000);
    pc::SetzeMausRoutine(0, nullptr);
}

// A case that ends on a press leaves its release unplayed, or played and not yet taken. Dropping
// the rest of the input leaves both buttons up, and the next case's press is seen at its first poll,
// however short ago the last case's press came.
TEST_F(Maschine, VerworfeneEingabenLassenKeinenKnopfGedrueckt) {
    struct Fall {
        const char* rest;
        int knopf;
    };
    for (const Fall f : {Fall{"down left\nwait 1000\nup left\n", 1}, Fall{"down right\nup right\n", 2}}) {
        pc::SkriptAnhaengen(f.rest);
        int x, y, tasten = 0;
        for (int i = 0; i < 1000 && tasten == 0; ++i) pc::HoleMaus(x, y, tasten);
        ASSERT_EQ(tasten, f.knopf) << f.rest;
        pc::VerwirfEingaben();
        pc::HoleMaus(x, y, tasten);
        EXPECT_EQ(tasten, 0) << f.rest;
        pc::SkriptAnhaengen("down left\nwait 100\nup left\nwait 100\n");
        pc::HoleMaus(x, y, tasten);
        EXPECT_EQ(tasten, 1) << f.rest;
        Polle(10000);
        pc::HoleMaus(x, y, tasten);
        EXPECT_EQ(tasten, 0) << f.rest;
    }
}

TEST_F(Maschine, BreiteBildschirmeNehmenBildkoordinaten) {
    pc::SetzeMausBereich(1920 * 4 - 1, 480 * 4 - 1);
    pc::SetzeMausFenster(600, 1920);
    pc::SkriptAnhaengen("move 1500 479\n");
    Polle(10);
    int x, y, tasten;
    pc::HoleMaus(x, y, tasten);
    EXPECT_EQ(x, 1500 * 4);
    EXPECT_EQ(y, 479 * 4);
}

int Ticks = 0;
void Zaehle() {
    ++Ticks;
}

TEST_F(Maschine, DieVirtuelleUhrGehtMitAbfragenUndWartenUndHoltTicksNach) {
    const uint64_t anfang = pc::Millisekunden();
    for (int i = 0; i < 1000; ++i) pc::Pumpe();  // 1000 polls take 100 ms of virtual time
    EXPECT_NEAR(static_cast<double>(pc::Millisekunden() - anfang), 100.0, 1.0);

    Ticks = 0;
    pc::SetzeTimer(128, Zaehle);
    pc::Warte(1000);
    EXPECT_EQ(Ticks, 128);
    pc::Warte(0);
    for (int i = 0; i < 10000; ++i) pc::Pumpe();  // one more second, in polls
    EXPECT_EQ(Ticks, 256);

    Ticks = 0;
    pc::SetzeTimer(0, Zaehle);  // the BIOS rate of 18.2 Hz
    pc::Warte(10000);
    EXPECT_EQ(Ticks, 182);
    pc::SetzeTimer(0, nullptr);
}

TEST_F(Maschine, DerRetraceKommtSiebzigMalInDerSekunde) {
    const uint64_t anfang = pc::Millisekunden();
    int anfaenge = 0;
    bool vorher = pc::ImRetrace();
    while (pc::Millisekunden() - anfang < 1000) {
        const bool jetzt = pc::ImRetrace();
        anfaenge += jetzt && !vorher;
        vorher = jetzt;
    }
    EXPECT_NEAR(anfaenge, 70, 1);
}

std::vector<uint8_t> Gehoert;
void HoereScancode(uint8_t scancode) {
    Gehoert.push_back(scancode);
}

TEST_F(Maschine, TastenKommenAlsBiosWorteInDenRingUndZurRoutine) {
    Gehoert.clear();
    pc::SetzeTastaturRoutine(HoereScancode);
    pc::SkriptAnhaengen("type aÜ\\\nkey Alt+X\n");
    std::vector<uint16_t> worte;
    bool altGesehen = false;
    for (int i = 0; i < 20000 && worte.size() < 4; ++i) {
        if (const uint16_t wort = pc::NimmTaste()) worte.push_back(wort);
        altGesehen |= (pc::BiosDaten()[0x17] & 0x08) != 0;
    }
    EXPECT_EQ(worte, (std::vector<uint16_t>{0x1E61, 0x1A9A, 0x0C5C, 0x2D00}));
    EXPECT_TRUE(altGesehen);
    pc::Warte(200);
    EXPECT_EQ(pc::BiosDaten()[0x17] & 0x0F, 0);  // no modifier left held
    EXPECT_EQ(Gehoert, (std::vector<uint8_t>{0x1E, 0x9E, 0x1A, 0x9A, 0x0C, 0x8C, 0x2D, 0xAD}));
    pc::SetzeTastaturRoutine(nullptr);
}

// Like the library's keyboard routine: only the oldest unread key stays in the ring.
void BehalteAeltesteTaste(uint8_t scancode) {
    Gehoert.push_back(scancode);
    uint8_t* bios = pc::BiosDaten();
    if (scancode & 0x80 || bios[0x1A] == bios[0x1C]) return;
    const int kopf = bios[0x1A];
    bios[0x1E] = bios[kopf];
    bios[0x1F] = bios[kopf + 1];
    bios[0x1A] = 0x1E;
    bios[0x1C] = 0x20;
}

// Keys typed while the program reads none (a fade, a film) wait for the ring, however long, and
// reach even a routine that keeps one key; beyond what the BIOS ring holds they are dropped.
TEST_F(Maschine, TastenWartenAufDenLeerenRing) {
    pc::SkriptAnhaengen("key a\nkey b\n");
    Polle(1500);
    EXPECT_EQ(pc::NimmTaste(), 0x1E61);
    EXPECT_EQ(pc::NimmTaste(), 0x3062);  // it waited for the ring to empty

    Polle(1000);
    Gehoert.clear();
    pc::SetzeTastaturRoutine(BehalteAeltesteTaste);
    pc::SkriptAnhaengen("key a\nkey b\nkey c\n");
    Polle(20000);
    // a release follows its press by the hold time, and the next press queues behind it
    const auto lies = [] {
        for (int i = 0; i < 1000; ++i)
            if (const uint16_t wort = pc::NimmTaste()) return wort;
        return uint16_t{0};
    };
    EXPECT_EQ(lies(), 0x1E61);
    EXPECT_EQ(lies(), 0x3062);
    EXPECT_EQ(lies(), 0x2E63);
    EXPECT_EQ(lies(), 0);
    EXPECT_EQ(Gehoert, (std::vector<uint8_t>{0x1E, 0x9E, 0x30, 0xB0, 0x2E, 0xAE}));

    std::string viele;
    for (int i = 0; i < 20; ++i) viele += "key 1\n";
    pc::SkriptAnhaengen(viele);
    Polle(20000);
    int angekommen = 0;
    while (lies() == 0x0231) ++angekommen;
    EXPECT_EQ(angekommen, 16);  // the one in the ring and the fifteen that waited
    pc::SetzeTastaturRoutine(nullptr);
}

struct Png {
    int breite = 0, hoehe = 0;
    std::vector<uint8_t> rgb;
    std::array<uint8_t, 3> Pixel(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * breite + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

Png LiesPng(const std::string& pfad) {
    Png bild;
    png_image bildinfo{};
    bildinfo.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&bildinfo, pfad.c_str())) return bild;
    bildinfo.format = PNG_FORMAT_RGB;
    bild.rgb.resize(PNG_IMAGE_SIZE(bildinfo));
    if (!png_image_finish_read(&bildinfo, nullptr, bild.rgb.data(), 0, nullptr)) return bild;
    bild.breite = static_cast<int>(bildinfo.width);
    bild.hoehe = static_cast<int>(bildinfo.height);
    return bild;
}

TEST_F(Maschine, EinFotoZeigtWasDerMonitorZeigt) {
    const std::string pfad =
        std::filesystem::temp_directory_path() / ("kord_foto_" + std::to_string(getpid()) + ".png");
    const uint8_t farben[] = {63, 0, 0, 0, 32, 63, 99, 64, 1};  // 99 and 64 lose the bits above six
    pc::SetzeDac(1, 3, farben);
    uint8_t* speicher = pc::Videospeicher();
    speicher[0] = 1;
    speicher[639 * 1 + 479 * 640] = 2;
    speicher[5] = 3;
    pc::SkriptAnhaengen("shot " + pfad + "\n");
    pc::Warte(10);
    Png bild = LiesPng(pfad);
    ASSERT_EQ(bild.breite, 640);
    ASSERT_EQ(bild.hoehe, 480);
    EXPECT_EQ(bild.Pixel(0, 0), (std::array<uint8_t, 3>{255, 0, 0}));
    EXPECT_EQ(bild.Pixel(639, 479), (std::array<uint8_t, 3>{0, 130, 255}));
    EXPECT_EQ(bild.Pixel(5, 0), (std::array<uint8_t, 3>{142, 0, 4}));
    EXPECT_EQ(bild.Pixel(1, 0), (std::array<uint8_t, 3>{0, 0, 0}));

    // A wide line and a display start: the monitor shows the window from column 640.
    EXPECT_EQ(pc::SetzeZeilenbytes(1920), 1920);
    EXPECT_EQ(pc::SetzeZeilenbytes(9000), 4096);
    pc::SetzeZeilenbytes(1920);
    speicher[700 + 1920 * 2] = 1;
    pc::SetzeAnzeigeStart(640);
    ASSERT_TRUE(pc::Bildschirmfoto(pfad.c_str()));
    EXPECT_EQ(LiesPng(pfad).Pixel(60, 2), (std::array<uint8_t, 3>{255, 0, 0}));

    pc::SetzeBildschirmAn(false);
    ASSERT_TRUE(pc::Bildschirmfoto(pfad.c_str()));
    EXPECT_EQ(LiesPng(pfad).Pixel(60, 2), (std::array<uint8_t, 3>{0, 0, 0}));
    pc::SetzeBildschirmAn(true);

    // Direct colour: 16 bits (5-6-5) and 24 bits (B, G, R).
    pc::SetzeGrafikmodus(320, 200, 16);
    pc::Videospeicher()[0] = 0x00;
    pc::Videospeicher()[1] = 0xF8;
    pc::Videospeicher()[2] = 0xE0;
    pc::Videospeicher()[3] = 0x07;
    ASSERT_TRUE(pc::Bildschirmfoto(pfad.c_str()));
    bild = LiesPng(pfad);
    EXPECT_EQ(bild.breite, 320);
    EXPECT_EQ(bild.Pixel(0, 0), (std::array<uint8_t, 3>{255, 0, 0}));
    EXPECT_EQ(bild.Pixel(1, 0), (std::array<uint8_t, 3>{0, 255, 0}));
    pc::SetzeGrafikmodus(640, 480, 24);
    pc::Videospeicher()[0] = 10;
    pc::Videospeicher()[1] = 20;
    pc::Videospeicher()[2] = 30;
    ASSERT_TRUE(pc::Bildschirmfoto(pfad.c_str()));
    EXPECT_EQ(LiesPng(pfad).Pixel(0, 0), (std::array<uint8_t, 3>{30, 20, 10}));

    pc::SetzeTextmodus();
    ASSERT_TRUE(pc::Bildschirmfoto(pfad.c_str()));
    EXPECT_EQ(LiesPng(pfad).Pixel(0, 0), (std::array<uint8_t, 3>{0, 0, 0}));
    EXPECT_FALSE(pc::Bildschirmfoto("/nonexistent-dir/x.png"));
    std::remove(pfad.c_str());
}

}  // namespace

namespace {

int AbbruchSignal = 0;
void MerkeAbbruch(int signal) {
    AbbruchSignal = signal;
}

TEST_F(Maschine, UnterbrechungRuftDieAbbruchroutine) {
    AbbruchSignal = 0;
    pc::SetzeAbbruchRoutine(MerkeAbbruch);
    std::raise(SIGINT);
    pc::Pumpe();
    EXPECT_EQ(AbbruchSignal, pc::SignalAbbruch);
    pc::SetzeAbbruchRoutine(nullptr);
}

TEST_F(Maschine, HaeltUndStartetInEinemProzess) {
    const uint64_t vorher = pc::Millisekunden();
    pc::Stoppe();
    EXPECT_FALSE(pc::IstGrafikmodus());
    pc::Starte();
    EXPECT_TRUE(pc::IstSkripthost());
    EXPECT_GE(pc::Millisekunden(), vorher);  // the virtual clock runs on
    pc::SetzeGrafikmodus(640, 480, 8);
    EXPECT_TRUE(pc::IstGrafikmodus());
}

TEST_F(Maschine, DieSaatLegtDieTageszeitFest) {
    setenv("KORDAVINE_SEED", "4711", 1);
    EXPECT_EQ(pc::Tageszeit(), 4711u);
    unsetenv("KORDAVINE_SEED");
    EXPECT_LT(pc::Tageszeit(), 86400u);
}

}  // namespace
