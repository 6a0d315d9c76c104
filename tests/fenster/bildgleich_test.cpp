// What the real window shows is what the scripted host's shots show: kordplay plays a script with
// a window beside it on an X server of its own (KORDAVINE_SCRIPT_WINDOW=1), stops itself after each
// shot, and the test reads the window's pixels from the X server and holds them to the shot scaled
// to the window (every window pixel shows the picture's pixel under its middle, the border is black).
// The title, London's harbour with its living pictures at three moments, the trade book, the sea map
// and two frames of a sea battle, at the scales 1, 2 and 3 that the desktop's size makes the window
// take, then the sea map once more after the window was resized to a size of no whole scale.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/hilfe/foto.h"
#include "tests/hilfe/kordlauf.h"
#include "tests/hilfe/spielstandbau.h"
#include "tests/hilfe/spielwege.h"
#include "tests/hilfe/xvfb.h"

// Last: its macros (None, Status) clash with names in the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

namespace fs = std::filesystem;

struct Fensterbild {
    int breite = 0, hoehe = 0;
    std::vector<uint32_t> pixel;  ///< 0xRRGGBB
};

/// The top-level window named "Kordavine", or 0.
Window FindeFenster(Display* d) {
    Window wurzel = 0, eltern = 0;
    Window* kinder = nullptr;
    unsigned int anzahl = 0;
    Window gefunden = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &wurzel, &eltern, &kinder, &anzahl)) return 0;
    for (unsigned int i = 0; i < anzahl && !gefunden; ++i) {
        char* name = nullptr;
        if (XFetchName(d, kinder[i], &name) && name) {
            if (std::string(name) == "Kordavine") gefunden = kinder[i];
            XFree(name);
        }
    }
    if (kinder) XFree(kinder);
    return gefunden;
}

/// An X error (a window that went away, a grab outside the screen) fails the case, not the program.
int XFehler = 0;
int MerkeXFehler(Display*, XErrorEvent* fehler) {
    XFehler = fehler->error_code;
    return 0;
}

Fensterbild Greife(Display* d, Window w) {
    Fensterbild bild;
    XWindowAttributes lage{};
    if (!XGetWindowAttributes(d, w, &lage)) return bild;
    XImage* abzug = XGetImage(d, w, 0, 0, static_cast<unsigned>(lage.width), static_cast<unsigned>(lage.height),
                              AllPlanes, ZPixmap);
    if (!abzug) return bild;
    bild.breite = lage.width;
    bild.hoehe = lage.height;
    bild.pixel.resize(static_cast<std::size_t>(bild.breite) * bild.hoehe);
    for (int y = 0; y < bild.hoehe; ++y)
        for (int x = 0; x < bild.breite; ++x)
            bild.pixel[static_cast<std::size_t>(y) * bild.breite + x] =
                static_cast<uint32_t>(XGetPixel(abzug, x, y)) & 0xFFFFFF;
    XDestroyImage(abzug);
    return bild;
}

/// The pixels where the window differs from the shot scaled into its largest 4:3 area, and the first.
std::string Vergleiche(const Fensterbild& fenster, const Foto& schuss, long& falsch) {
    falsch = 0;
    std::string erstes;
    int w = fenster.breite, h = fenster.breite * 3 / 4;
    if (h > fenster.hoehe) {
        h = fenster.hoehe;
        w = fenster.hoehe * 4 / 3;
    }
    const int links = (fenster.breite - w) / 2, oben = (fenster.hoehe - h) / 2;
    for (int y = 0; y < fenster.hoehe; ++y)
        for (int x = 0; x < fenster.breite; ++x) {
            uint32_t soll = 0;
            if (x >= links && x < links + w && y >= oben && y < oben + h) {
                const int sx = static_cast<int>((2 * static_cast<int64_t>(x - links) + 1) * schuss.W / (2 * w));
                const int sy = static_cast<int>((2 * static_cast<int64_t>(y - oben) + 1) * schuss.H / (2 * h));
                const uint8_t* p = Pixel(schuss, sx, sy);
                soll = uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
            }
            const uint32_t ist = fenster.pixel[static_cast<std::size_t>(y) * fenster.breite + x];
            if (ist == soll) continue;
            if (falsch++ == 0) {
                char text[96];
                std::snprintf(text, sizeof text, "window pixel (%d, %d) is %06X, the shot's is %06X", x, y, ist, soll);
                erstes = text;
            }
        }
    return erstes;
}

struct Fall {
    const char* name;
    int faktor;            ///< the scale that the desktop leaves the window
    bool schlacht;         ///< the battle's way, else the town's
    const char* zeichner;  ///< SDL_RENDER_DRIVER, or nullptr for the program's own choice
};

void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

std::string Name(const testing::TestParamInfo<Fall>& info) {
    return info.param.name;
}

class FensterGleichSchuss : public testing::TestWithParam<Fall> {
protected:
    void SetUp() override {
        if (!bau_.Fehlt.empty()) GTEST_SKIP() << bau_.Fehlt;
        if (!EigenerXserver::Vorhanden("Xvfb")) GTEST_SKIP() << "Xvfb is missing";
        ordner_ = kordlauf::NeuerOrdner("kord-bildgleich");
        ASSERT_FALSE(ordner_.empty());
        kordlauf::NeuesLaufwerk(bau_, ordner_ / "c");
    }
    void TearDown() override {
        if (programm_ > 0) {
            kill(programm_, SIGKILL);
            waitpid(programm_, nullptr, 0);
        }
        std::error_code fehler;
        if (!ordner_.empty() && !std::getenv("KORD_BEHALTEN")) fs::remove_all(ordner_, fehler);
    }

    std::string Schuss(const std::string& name) {
        namen_.push_back(name);
        return "shot " + (ordner_ / (name + ".png")).string() + "\n";
    }

    void Starte(const std::string& skript, const std::string& anzeige, const char* zeichner) {
        std::ofstream(ordner_ / "skript.txt") << skript;
        programm_ = fork();
        if (programm_ != 0) return;
        const fs::path c = ordner_ / "c";
        setenv("KORDAVINE_DRIVE_C", c.c_str(), 1);
        setenv("KORDAVINE_DRIVE_D", bau_.Cd.c_str(), 1);
        setenv("KORDAVINE_SCRIPT", (ordner_ / "skript.txt").c_str(), 1);
        setenv("KORDAVINE_SCRIPT_WINDOW", "1", 1);
        setenv("KORDAVINE_SEED", "7", 1);
        setenv("DISPLAY", anzeige.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_VIDEODRIVER");
        if (zeichner)
            setenv("SDL_RENDER_DRIVER", zeichner, 1);
        else
            unsetenv("SDL_RENDER_DRIVER");
        // The desktop libraries below SDL keep a few allocations to the end.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        if (!freopen((ordner_ / "ausgabe.txt").c_str(), "w", stdout) || dup2(fileno(stdout), STDERR_FILENO) < 0 ||
            chdir(kordlauf::Spielordner(c).c_str()) != 0)
            _exit(127);
        execl((bau_.Bin / "kordplay").c_str(), "kordplay", static_cast<char*>(nullptr));
        _exit(127);
    }

    kordlauf::Bau bau_;
    fs::path ordner_;
    pid_t programm_ = -1;
    std::vector<std::string> namen_;
};

TEST_P(FensterGleichSchuss, JederSchussIstWasDasFensterZeigt) {
    const Fall& fall = GetParam();
    const auto aendern =
        fall.schlacht ? std::function<void()>(spielwege::UnterFlaggeZurSeeschlacht) : std::function<void()>();
    ASSERT_TRUE(SchreibeSpielstand({ordner_ / "c", bau_.Cd, 1, 0}, aendern));

    // one step a statement: the shots are counted in the order of the script
    std::string skript = spielwege::ZumTitel;
    skript += Schuss("titel");
    skript += spielwege::Weiter;
    if (fall.schlacht) {
        skript += std::string(spielwege::NachAntwerpen) + spielwege::Angriff + "wait 1500\n";
        skript += Schuss("schlacht-1");
        skript += "wait 700\n";
        skript += Schuss("schlacht-2");
    } else {
        for (const char* hafen : {"hafen-1", "hafen-2", "hafen-3"}) {
            skript += Schuss(hafen);
            skript += "wait 700\n";
        }
        skript += "key F2\nwait 2000\n";
        skript += Schuss("handelsbuch");
        skript += "key Esc\nwait 1500\nkey F3\nwait 3000\n";
        skript += Schuss("seekarte");
        // the window is given a size of no whole scale after this shot
        if (!fall.zeichner) {
            skript += "wait 1000\n";
            skript += Schuss("seekarte-neue-groesse");
        }
    }
    const std::size_t vergroessern = namen_.size() - 1;

    const std::string schirm[] = {"1024x768x24", "1600x1200x24", "2400x1600x24"};
    const EigenerXserver x(schirm[fall.faktor - 1]);
    ASSERT_FALSE(x.Anzeige().empty()) << "no Xvfb";
    const std::unique_ptr<Display, int (*)(Display*)> verbindung(XOpenDisplay(x.Anzeige().c_str()), XCloseDisplay);
    Display* d = verbindung.get();
    ASSERT_NE(d, nullptr);
    XSetErrorHandler(MerkeXFehler);
    Starte(skript, x.Anzeige(), fall.zeichner);

    // Each shot stops the program; a run takes well under a minute even with the sanitizers.
    const auto frist = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    std::size_t gesehen = 0;
    int status = 0;
    while (std::chrono::steady_clock::now() < frist) {
        const pid_t r = waitpid(programm_, &status, WNOHANG | WUNTRACED);
        if (r == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        if (r != programm_ || !WIFSTOPPED(status)) break;
        ASSERT_LT(gesehen, namen_.size()) << "a stop after the last shot";
        const std::string& name = namen_[gesehen];
        const Window fenster = FindeFenster(d);
        ASSERT_NE(fenster, 0u) << "no window at " << name;
        const Fensterbild bild = Greife(d, fenster);
        ASSERT_EQ(XFehler, 0) << "X error " << XFehler << " reading the window at " << name;
        ASSERT_FALSE(bild.pixel.empty()) << name;
        if (gesehen == 0) {
            EXPECT_EQ(bild.breite, 640 * fall.faktor) << "the window's scale on this desktop";
            EXPECT_EQ(bild.hoehe, 480 * fall.faktor);
        }
        const Foto foto = LeseFoto(ordner_ / (name + ".png"));
        ASSERT_EQ(foto.W, 640) << name;
        long falsch = 0;
        const std::string erstes = Vergleiche(bild, foto, falsch);
        EXPECT_EQ(falsch, 0) << name << " at scale " << fall.faktor << " in a window of " << bild.breite << " x "
                             << bild.hoehe << ": " << erstes;
        if (gesehen + 1 == vergroessern && !fall.schlacht && !fall.zeichner) {
            // smaller, so that it stays on the screen, and of no 4:3 shape: a black border on two sides
            XResizeWindow(d, fenster, 640 * fall.faktor * 4 / 5 + 7, 480 * fall.faktor * 9 / 10 + 3);
            XSync(d, False);
        }
        ++gesehen;
        kill(programm_, SIGCONT);
    }
    ASSERT_TRUE(WIFEXITED(status)) << "the run did not end in time";
    programm_ = -1;
    EXPECT_EQ(WEXITSTATUS(status), 99) << kordlauf::Lies(ordner_ / "ausgabe.txt");
    EXPECT_EQ(gesehen, namen_.size()) << kordlauf::Lies(ordner_ / "ausgabe.txt");
}

INSTANTIATE_TEST_SUITE_P(Massstaebe, FensterGleichSchuss,
                         testing::Values(Fall{"Stadt1", 1, false, nullptr}, Fall{"Stadt2", 2, false, nullptr},
                                         Fall{"Stadt3", 3, false, nullptr}, Fall{"Schlacht1", 1, true, nullptr},
                                         Fall{"Schlacht2", 2, true, nullptr}, Fall{"Schlacht3", 3, true, nullptr},
                                         Fall{"StadtMitZeichner", 2, false, "software"},
                                         Fall{"StadtMitGl", 2, false, "opengl"}),
                         Name);

}  // namespace
