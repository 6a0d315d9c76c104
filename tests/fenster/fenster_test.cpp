// The window host in a real window: its own Xvfb, the probe program, xdotool for the hand on the
// mouse and keyboard, and a screen grab of what the window shows.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/hilfe/xvfb.h"

// Last: its macros (None, Status) clash with names in the headers above.
#include <X11/Xlib.h>

namespace fs = std::filesystem;

namespace {

pid_t Starte(const std::vector<std::string>& argumente, int ausgabe, const fs::path& ordner) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (ausgabe >= 0) {
        dup2(ausgabe, STDOUT_FILENO);
        dup2(ausgabe, STDERR_FILENO);
    } else {
        const int nichts = open("/dev/null", O_WRONLY);
        dup2(nichts, STDOUT_FILENO);
        dup2(nichts, STDERR_FILENO);
    }
    if (!ordner.empty() && chdir(ordner.c_str()) != 0) _exit(127);
    // The desktop libraries below SDL keep a few allocations to the end; a leak report at exit
    // would change the exit status that the test checks.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    std::vector<char*> argv;
    for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

struct Bild {
    int breite = 0, hoehe = 0;
    std::vector<uint8_t> rgb;
    uint32_t Pixel(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * breite + x) * 3;
        return uint32_t{rgb[i]} << 16 | uint32_t{rgb[i + 1]} << 8 | rgb[i + 2];
    }
};

Bild LiesPng(const fs::path& pfad) {
    Bild bild;
    png_image info{};
    info.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&info, pfad.c_str())) return bild;
    info.format = PNG_FORMAT_RGB;
    bild.rgb.resize(PNG_IMAGE_SIZE(info));
    if (png_image_finish_read(&info, nullptr, bild.rgb.data(), 0, nullptr)) {
        bild.breite = static_cast<int>(info.width);
        bild.hoehe = static_cast<int>(info.height);
    }
    return bild;
}

// The window manager's close button: a WM_DELETE_WINDOW message to the window.
void SchliesseFenster(const std::string& anzeige, unsigned long fenster) {
    Display* d = XOpenDisplay(anzeige.c_str());
    ASSERT_NE(d, nullptr);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = fenster;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, fenster, False, NoEventMask, &e);
    XFlush(d);
    XCloseDisplay(d);
}

class Fenster : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* p : {"Xvfb", "xdotool", "import", "setxkbmap"})
            if (!EigenerXserver::Vorhanden(p)) GTEST_SKIP() << p << " is missing";
        StarteXserver();
        ASSERT_GT(xserver_, 0) << "no Xvfb";
        LegeOrdnerAn();
        setenv("DISPLAY", anzeige_.c_str(), 1);
        unsetenv("KORDAVINE_SCRIPT");
        unsetenv("SDL_VIDEODRIVER");
        ASSERT_EQ(std::system("setxkbmap de"), 0);  // typed characters follow the host's layout
    }

    void LegeOrdnerAn() {
        char vorlage[] = "/tmp/kord-fenster-XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        ordner_ = vorlage;
        setenv("KORDAVINE_DRIVE_C", ordner_.c_str(), 1);
    }

    void TearDown() override {
        if (programm_ > 0) {
            kill(programm_, SIGKILL);
            waitpid(programm_, nullptr, 0);
        }
        if (rohr_ >= 0) close(rohr_);
        if (xserver_ > 0) {
            kill(xserver_, SIGTERM);
            waitpid(xserver_, nullptr, 0);
        }
        if (!ordner_.empty()) fs::remove_all(ordner_);
    }

    void StarteXserver() {
        for (int nummer = 91; nummer < 200; ++nummer) {
            const std::string sperre = "/tmp/.X" + std::to_string(nummer) + "-lock";
            const std::string sockel = "/tmp/.X11-unix/X" + std::to_string(nummer);
            if (fs::exists(sperre) || fs::exists(sockel)) continue;
            anzeige_ = ":" + std::to_string(nummer);
            xserver_ = Starte({"Xvfb", anzeige_, "-screen", "0", "1600x1200x24", "-nolisten", "tcp"}, -1, {});
            for (int i = 0; i < 100 && !fs::exists(sockel); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (fs::exists(sockel)) return;
            kill(xserver_, SIGTERM);
            waitpid(xserver_, nullptr, 0);
            xserver_ = -1;
        }
    }

    void StarteProgramm() {
        int rohr[2];
        ASSERT_EQ(pipe(rohr), 0);
        programm_ = Starte({FENSTERSONDE}, rohr[1], ordner_);
        close(rohr[1]);
        rohr_ = rohr[0];
    }

    /// The program's next line of output; none after ten seconds without one, or at its end.
    std::optional<std::string> Zeile() {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            if (const auto pos = gelesen_.find('\n'); pos != std::string::npos) {
                std::string zeile = gelesen_.substr(0, pos);
                gelesen_.erase(0, pos + 1);
                return zeile;
            }
            const auto rest =
                std::chrono::duration_cast<std::chrono::milliseconds>(ende - std::chrono::steady_clock::now());
            pollfd p{rohr_, POLLIN, 0};
            if (rest.count() <= 0 || poll(&p, 1, static_cast<int>(rest.count())) <= 0) return std::nullopt;
            char puffer[512];
            const ssize_t n = read(rohr_, puffer, sizeof puffer);
            if (n <= 0) return std::nullopt;
            gelesen_.append(puffer, static_cast<std::size_t>(n));
        }
    }

    /// The next line that starts with `anfang` (the library prints its start-up lines first).
    std::string ZeileMit(const std::string& anfang) {
        while (const auto zeile = Zeile()) {
            if (zeile->starts_with(anfang)) return *zeile;
            verlauf_ += *zeile + "\n";
        }
        return "(none)";
    }

    /// The rest of the output until the program ends; its exit status (-1 when it did not end).
    int Ende(std::string& rest) {
        while (const auto zeile = Zeile()) rest += *zeile + "\n";
        rest += gelesen_;
        int status = 0;
        for (int i = 0; i < 100; ++i) {
            if (waitpid(programm_, &status, WNOHANG) == programm_) {
                programm_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

    std::string anzeige_;
    pid_t xserver_ = -1, programm_ = -1;
    int rohr_ = -1;
    std::string gelesen_;
    std::string verlauf_;  ///< the lines that `ZeileMit` passed over
    fs::path ordner_;
};

TEST_F(Fenster, KlickTippenBildUndSchliessen) {
    StarteProgramm();
    ASSERT_EQ(ZeileMit("bereit"), "bereit");
    const std::string fenster = Ausgabe("xdotool search --sync --name '^Kordavine$' | head -1");
    ASSERT_FALSE(fenster.empty());
    int x0 = 0, y0 = 0, breite = 0, hoehe = 0;
    const std::string lage = Ausgabe("xdotool getwindowgeometry --shell " + fenster);
    ASSERT_EQ(std::sscanf(lage.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &x0, &y0, &breite, &hoehe), 4)
        << lage;
    // The largest whole multiple of 640 x 480 that fits 1600 x 1200 with a title bar.
    ASSERT_EQ(breite, 1280);
    ASSERT_EQ(hoehe, 960);
    const auto schirm = [&](int x, int y) {
        return std::to_string(x0 + 2 * x + 1) + " " + std::to_string(y0 + 2 * y + 1);
    };

    // Press and release in one command: the same millisecond.
    ASSERT_EQ(std::system(("xdotool mousemove " + schirm(100, 50) + " mousedown 1 mouseup 1").c_str()), 0);
    EXPECT_EQ(ZeileMit("klick"), "klick 100 50");

    const fs::path grab = ordner_ / "grab.png";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(std::system(("import -window root " + grab.string()).c_str()), 0);
    const Bild bild = LiesPng(grab);
    ASSERT_EQ(bild.breite, 1600);
    constexpr uint32_t Balken[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
    std::string falsch;
    for (int y = 240; y < 480; y += 7)
        for (int x = 0; x < 640; x += 7)
            if (bild.Pixel(x0 + 2 * x + 1, y0 + 2 * y + 1) != Balken[x / 160])
                falsch += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
    EXPECT_EQ(falsch, "") << "pixels of the bars that the window does not show";

    // xdotool lends a spare key code to "ü" for the moment of the stroke; the delay keeps it lent
    // until the window has read it.
    ASSERT_EQ(std::system("xdotool key --delay 150 udiaeresis Return"), 0);
    EXPECT_EQ(ZeileMit("text"), "text 81") << "ü in code page 437; before:\n" << verlauf_;

    // A change after the picture stood still shows within a few frames.
    ASSERT_EQ(ZeileMit("neu"), "neu");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(std::system(("import -window root " + grab.string()).c_str()), 0);
    const Bild danach = LiesPng(grab);
    falsch.clear();
    for (int y = 20; y < 60; y += 7)
        for (int x = 400; x < 600; x += 7)
            if (danach.Pixel(x0 + 2 * x + 1, y0 + 2 * y + 1) != Balken[2])
                falsch += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
    EXPECT_EQ(falsch, "") << "pixels drawn after the still while that the window does not show";

    SchliesseFenster(anzeige_, std::stoul(fenster));
    std::string rest;
    EXPECT_EQ(Ende(rest), 1);
    EXPECT_NE(rest.find("ProgrammAbbruch"), std::string::npos) << rest;
}

// The same program on the scripted host, from a script file: no display, and the end of the
// script ends the program.
class Skriptlauf : public Fenster {
protected:
    void SetUp() override {
        LegeOrdnerAn();
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
    void Skript(const std::string& text) {
        std::FILE* datei = std::fopen((ordner_ / "lauf.txt").c_str(), "w");
        ASSERT_NE(datei, nullptr);
        std::fputs(text.c_str(), datei);
        std::fclose(datei);
        setenv("KORDAVINE_SCRIPT", (ordner_ / "lauf.txt").c_str(), 1);
    }
};

TEST_F(Skriptlauf, SpieltDasSkriptUndEndetMit99) {
    Skript("# a click, a typed line and what the monitor showed\nclick 100 50\ntype ü\nkey Enter\nshot bild.png\n");
    StarteProgramm();
    EXPECT_EQ(ZeileMit("klick"), "klick 100 50");
    EXPECT_EQ(ZeileMit("text"), "text 81");
    std::string rest;
    EXPECT_EQ(Ende(rest), 99);
    EXPECT_NE(rest.find("ran out"), std::string::npos) << rest;

    const Bild bild = LiesPng(ordner_ / "bild.png");
    ASSERT_EQ(bild.breite, 640);
    ASSERT_EQ(bild.hoehe, 480);
    EXPECT_EQ(bild.Pixel(10, 300), 0xFF0000u);
    EXPECT_EQ(bild.Pixel(630, 470), 0xFFFF00u);
}

TEST_F(Skriptlauf, EineSchlechteZeileEndetMitStatusZwei) {
    Skript("wait 10\nklick 1 2\n");
    StarteProgramm();
    std::string rest;
    EXPECT_EQ(Ende(rest), 2);
    EXPECT_NE(rest.find("lauf.txt:2: unknown command 'klick'"), std::string::npos) << rest;
}

}  // namespace
