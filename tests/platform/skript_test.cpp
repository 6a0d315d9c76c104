#include <gtest/gtest.h>

#include "platform/maschine.h"
#include "platform/skript.h"

namespace {

using pc::intern::LiesSkript;
using pc::intern::Skriptschritt;
using Art = Skriptschritt::Art;

std::vector<Skriptschritt> Gelesen(std::string_view text) {
    std::vector<Skriptschritt> schritte;
    const auto fehler = LiesSkript(text, 1, schritte);
    EXPECT_FALSE(fehler) << text << ": " << fehler.value_or("");
    return schritte;
}

TEST(Skript, LiestJedenBefehl) {
    struct Fall {
        const char* zeile;
        std::vector<Art> arten;
    };
    const Fall faelle[] = {
        {"wait 250", {Art::Warten}},
        {"  # only a comment", {}},
        {"", {}},
        {"move 1500 200   # picture coordinates", {Art::Bewegen}},
        {"click 10 20", {Art::Bewegen, Art::Warten, Art::Knopf, Art::Warten, Art::Knopf, Art::Warten}},
        {"rclick", {Art::Warten, Art::Knopf, Art::Warten, Art::Knopf, Art::Warten}},
        {"down left", {Art::Knopf}},
        {"up right", {Art::Knopf}},
        {"up", {Art::Knopf}},
        {"key Enter", {Art::Taste, Art::Taste, Art::Warten}},
        {"key alt+x", {Art::Taste, Art::Taste, Art::Warten}},
        {"key #", {Art::Taste, Art::Taste, Art::Warten}},
        {"key ü", {Art::Taste, Art::Taste, Art::Warten}},
        {"type Hü #",
         {Art::Taste, Art::Taste, Art::Warten, Art::Taste, Art::Taste, Art::Warten, Art::Taste, Art::Taste, Art::Warten,
          Art::Taste, Art::Taste, Art::Warten}},
        {"shot out/bild.png", {Art::Foto}},
    };
    for (const Fall& f : faelle) {
        std::vector<Art> arten;
        for (const Skriptschritt& s : Gelesen(f.zeile)) arten.push_back(s.art);
        EXPECT_EQ(arten, f.arten) << f.zeile;
    }
}

TEST(Skript, GibtTastenAlsBiosWorte) {
    struct Fall {
        const char* name;
        uint16_t wort;
    };
    const Fall faelle[] = {{"Esc", 0x011B}, {"enter", 0x1C0D}, {"Backspace", 0x0E08}, {"Left", 0x4BE0},
                           {"F12", 0x8600}, {"Alt+X", 0x2D00}, {"Alt+1", 0x7800},     {"Space", 0x3920},
                           {"z", 0x157A},   {"Y", 0x2C59},     {"ü", 0x1A81},         {"\\", 0x0C5C}};
    for (const Fall& f : faelle) {
        const auto schritte = Gelesen(std::string("key ") + f.name);
        ASSERT_EQ(schritte.size(), 3u) << f.name;
        EXPECT_EQ(schritte[0].taste.wort, f.wort) << f.name;
        EXPECT_EQ(schritte[1].taste.scancode & 0x80, 0x80) << f.name;  // then the release
    }
    const auto f11 = Gelesen("key F11");
    EXPECT_EQ(f11[0].taste.scancode, 0x57);
}

TEST(Skript, NenntDieZeileEinesFehlers) {
    struct Fall {
        const char* text;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"wait", "1: wait needs milliseconds"},
        {"wait 10\nwait -5", "2: wait needs milliseconds"},
        {"wait 10ms", "1: wait needs milliseconds"},
        {"move 10", "1: move needs X and Y"},
        {"click 1 2 3", "1: click needs X and Y"},
        {"rclick 5 5", "1: rclick takes nothing"},
        {"down", "1: down needs left or right"},
        {"up middle", "1: up takes left or right"},
        {"key Ctrl+C", "1: unknown key 'Ctrl+C'"},
        {"key", "1: unknown key ''"},
        {"key a b", "1: key takes one name"},
        {"type", "1: type needs a text"},
        {"type 日本", "1: type: a character outside code page 437"},
        {"shot", "1: shot needs a file name"},
        {"\n\njump 3", "3: unknown command 'jump'"},
    };
    for (const Fall& f : faelle) {
        std::vector<Skriptschritt> schritte;
        EXPECT_EQ(LiesSkript(f.text, 1, schritte).value_or("(good)"), f.meldung) << f.text;
    }
}

TEST(SkriptDeathTest, EineSchlechteZeileEndetMitStatusZwei) {
    EXPECT_EXIT(
        {
            pc::SetzeSkript("wait 5\nwiat 5\n", true);
            pc::Starte();
        },
        ::testing::ExitedWithCode(2), "script:2: unknown command 'wiat'");
}

TEST(SkriptDeathTest, EinSkriptDasAusgehtEndetMitStatus99) {
    EXPECT_EXIT(
        {
            pc::SetzeSkript("wait 50\nkey a\n", true);
            for (;;) pc::Pumpe();
        },
        ::testing::ExitedWithCode(99), "ran out");
}

// Found by the random player: a screen that waits for a click and reads no key left the script's
// last keys waiting, and the run never ended. Unread keys hold the end back for a minute only.
TEST(SkriptDeathTest, UngeleseneTastenHaltenDasEndeNichtAuf) {
    EXPECT_EXIT(
        {
            pc::SetzeSkript("wait 50\nkey a\nkey b\nkey c\n", true);
            for (;;) pc::Pumpe();
        },
        ::testing::ExitedWithCode(99), "ran out");
}

}  // namespace
