// The window host: SDL shows the monitor in a resizable 4:3 window with crisp scaling and hands
// keys, pointer and the close button to the machine.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/cp437.h"
#include "platform/fensterbild.h"
#include "platform/host.h"
#include "platform/tasten.h"

namespace pc::intern {

namespace {

constexpr int GrundBreite = 640, GrundHoehe = 480;

struct PcTaste {
    uint8_t scancode = 0;
    bool grau = false;  ///< separate cursor block or keypad Enter and "/"
};

PcTaste PcTasteVon(SDL_Scancode s) {
    // Letters in SDL's order A..Z, at their positions on the PC keyboard.
    static constexpr uint8_t Buchstaben[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                               0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                               0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return {Buchstaben[s - SDL_SCANCODE_A]};
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_0) return {static_cast<uint8_t>(0x02 + (s - SDL_SCANCODE_1))};
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F10) return {static_cast<uint8_t>(scan::F1 + (s - SDL_SCANCODE_F1))};
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9) {
        static constexpr uint8_t Block[9] = {0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
        return {Block[s - SDL_SCANCODE_KP_1]};
    }
    switch (s) {
        case SDL_SCANCODE_RETURN: return {scan::Enter};
        case SDL_SCANCODE_ESCAPE: return {scan::Esc};
        case SDL_SCANCODE_BACKSPACE: return {scan::Backspace};
        case SDL_SCANCODE_TAB: return {scan::Tab};
        case SDL_SCANCODE_SPACE: return {scan::Leertaste};
        case SDL_SCANCODE_MINUS: return {0x0C};
        case SDL_SCANCODE_EQUALS: return {0x0D};
        case SDL_SCANCODE_LEFTBRACKET: return {0x1A};
        case SDL_SCANCODE_RIGHTBRACKET: return {0x1B};
        case SDL_SCANCODE_BACKSLASH:
        case SDL_SCANCODE_NONUSHASH: return {0x2B};
        case SDL_SCANCODE_SEMICOLON: return {0x27};
        case SDL_SCANCODE_APOSTROPHE: return {0x28};
        case SDL_SCANCODE_GRAVE: return {0x29};
        case SDL_SCANCODE_COMMA: return {0x33};
        case SDL_SCANCODE_PERIOD: return {0x34};
        case SDL_SCANCODE_SLASH: return {0x35};
        case SDL_SCANCODE_NONUSBACKSLASH: return {0x56};
        case SDL_SCANCODE_CAPSLOCK: return {0x3A};
        case SDL_SCANCODE_F11: return {scan::F11};
        case SDL_SCANCODE_F12: return {scan::F12};
        case SDL_SCANCODE_SCROLLLOCK: return {0x46};
        case SDL_SCANCODE_NUMLOCKCLEAR: return {0x45};
        case SDL_SCANCODE_INSERT: return {scan::Einfg, true};
        case SDL_SCANCODE_DELETE: return {scan::Entf, true};
        case SDL_SCANCODE_HOME: return {scan::Pos1, true};
        case SDL_SCANCODE_END: return {scan::Ende, true};
        case SDL_SCANCODE_PAGEUP: return {scan::BildHoch, true};
        case SDL_SCANCODE_PAGEDOWN: return {scan::BildRunter, true};
        case SDL_SCANCODE_LEFT: return {scan::Links, true};
        case SDL_SCANCODE_RIGHT: return {scan::Rechts, true};
        case SDL_SCANCODE_UP: return {scan::Hoch, true};
        case SDL_SCANCODE_DOWN: return {scan::Runter, true};
        case SDL_SCANCODE_KP_DIVIDE: return {0x35, true};
        case SDL_SCANCODE_KP_MULTIPLY: return {0x37};
        case SDL_SCANCODE_KP_MINUS: return {0x4A};
        case SDL_SCANCODE_KP_PLUS: return {0x4E};
        case SDL_SCANCODE_KP_ENTER: return {scan::Enter, true};
        case SDL_SCANCODE_KP_0: return {scan::Einfg};
        case SDL_SCANCODE_KP_PERIOD: return {scan::Entf};
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return {scan::StrgLinks};
        case SDL_SCANCODE_LSHIFT: return {scan::ShiftLinks};
        case SDL_SCANCODE_RSHIFT: return {scan::ShiftRechts};
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT: return {scan::Alt};
        default: return {};
    }
}

bool IstUmschalttaste(SDL_Scancode s) {
    return s >= SDL_SCANCODE_LCTRL && s <= SDL_SCANCODE_RGUI;
}

uint8_t UmschalterVon(uint16_t mod) {
    uint8_t u = 0;
    if (mod & KMOD_LSHIFT) u |= ShiftLinks;
    if (mod & KMOD_RSHIFT) u |= ShiftRechts;
    if (mod & KMOD_LCTRL) u |= StrgLinks;
    if (mod & KMOD_RCTRL) u |= StrgRechts;
    if (mod & KMOD_LALT) u |= AltLinks;
    // AltGr is right Alt, never Ctrl (some hosts add a left Ctrl to it).
    if (mod & (KMOD_RALT | KMOD_MODE)) u = static_cast<uint8_t>((u | AltRechts) & ~StrgLinks);
    return u;
}

/// Keys that bring their character through text input (the host's layout decides which).
bool BringtText(const SDL_Keysym& k) {
    const SDL_Keycode sym = k.sym;
    if (sym >= 32 && sym < 127) return true;
    if (!(sym & SDLK_SCANCODE_MASK) && sym >= 128) return true;  // umlauts and other letters of the layout
    if (k.scancode >= SDL_SCANCODE_KP_DIVIDE && k.scancode <= SDL_SCANCODE_KP_PLUS &&
        k.scancode != SDL_SCANCODE_KP_ENTER)
        return true;
    if (k.scancode >= SDL_SCANCODE_KP_1 && k.scancode <= SDL_SCANCODE_KP_PERIOD) return (k.mod & KMOD_NUM) != 0;
    return k.scancode == SDL_SCANCODE_UNKNOWN;
}

void Fehlende_Anzeige(const char* grund) {
    std::fprintf(stderr,
                 "kordavine: no display (%s). Start it in a desktop session, or set KORDAVINE_SCRIPT to run a "
                 "script without a window.\n",
                 grund);
    std::fflush(stderr);
    std::exit(1);
}

uint64_t Uhrzeit() {
    static const auto anfang = std::chrono::steady_clock::now();
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - anfang).count());
}

class Fensterhost final : public Host {
public:
    explicit Fensterhost(bool nurFenster) : nurFenster_(nurFenster) {
        const char* treiber = std::getenv("SDL_VIDEODRIVER");
        const bool gewaehlt = treiber && *treiber;
        if (!gewaehlt && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            Fehlende_Anzeige("neither DISPLAY nor WAYLAND_DISPLAY is set");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fehlende_Anzeige(SDL_GetError());
        const char* aktiv = SDL_GetCurrentVideoDriver();
        const bool unsichtbar = aktiv && (std::strcmp(aktiv, "dummy") == 0 || std::strcmp(aktiv, "offscreen") == 0);
        if (unsichtbar && !(gewaehlt && std::strcmp(treiber, aktiv) == 0)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            Fehlende_Anzeige("only an invisible video driver is available");
        }
        Uhrzeit();
    }

    ~Fensterhost() override {
        bild_.reset();
        if (fenster_) SDL_DestroyWindow(fenster_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    uint64_t Jetzt() override { return Uhrzeit(); }
    bool IstVirtuell() const override { return false; }

    void WarteBis(uint64_t bis) override {
        const uint64_t jetzt = Uhrzeit();
        if (bis > jetzt) std::this_thread::sleep_for(std::chrono::nanoseconds(bis - jetzt));
    }

    void Grafikmodus(int breite, int hoehe) override {
        if (!fenster_) OeffneFenster();
        bildBreite_ = breite;
        bildHoehe_ = hoehe;
    }

    void Zeige(const Monitorbild& bild, std::span<const Bildrechteck> geaendert) override {
        bildBreite_ = bild.breite;
        bildHoehe_ = bild.hoehe;
        if (bild_) bild_->Zeige(bild, geaendert);
    }

    void HoleEreignisse() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (nurFenster_ && e.type != SDL_WINDOWEVENT) continue;
            switch (e.type) {
                case SDL_QUIT: MeldeAbbruch(); break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                        e.window.event == SDL_WINDOWEVENT_RESIZED)
                        Zeichne();
                    if (e.window.event == SDL_WINDOWEVENT_LEAVE) zeigerImFenster_ = false;
                    break;
                case SDL_MOUSEMOTION: Zeiger(e.motion.x, e.motion.y); break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
                    Zeiger(e.button.x, e.button.y);
                    MeldeKnopf(e.button.button == SDL_BUTTON_LEFT ? 0 : 1, e.type == SDL_MOUSEBUTTONDOWN);
                    break;
                case SDL_KEYDOWN: Tastendruck(e.key); break;
                case SDL_KEYUP: Tastenende(e.key); break;
                case SDL_TEXTINPUT: Text(e.text.text); break;
                default: break;
            }
        }
        SchliesseOffeneTaste();
        // A pointer resting in an edge zone earns scroll columns as time passes.
        if (zeigerImFenster_) Zeiger(letztesX_, letztesY_);
    }

private:
    void OeffneFenster() {
        int faktor = 1;
        SDL_Rect platz{};
        if (SDL_GetDisplayUsableBounds(0, &platz) == 0) {
            const int rahmen = 48;  // title bar and frame of the window manager
            while (GrundBreite * (faktor + 1) <= platz.w && GrundHoehe * (faktor + 1) + rahmen <= platz.h) ++faktor;
        }
        fenster_ = SDL_CreateWindow("Kordavine", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, GrundBreite * faktor,
                                    GrundHoehe * faktor, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!fenster_) Fehlende_Anzeige(SDL_GetError());
        SDL_SetWindowMinimumSize(fenster_, GrundBreite / 2, GrundHoehe / 2);
        bild_ = std::make_unique<Fensterbild>(fenster_);
        SDL_ShowCursor(SDL_DISABLE);  // the program draws its own pointer, which follows this one
        SDL_StartTextInput();
    }

    void Zeichne() {
        if (bild_) bild_->ZeichneNeu();
    }

    void Zeiger(int fensterX, int fensterY) {
        if (!fenster_ || !bild_) return;
        letztesX_ = fensterX;
        letztesY_ = fensterY;
        zeigerImFenster_ = true;
        int fw = 1, fh = 1, aw = 1, ah = 1;
        SDL_GetWindowSize(fenster_, &fw, &fh);
        bild_->Ausgabegroesse(aw, ah);
        const SDL_Rect flaeche = Fensterbild::Bildflaeche(aw, ah);
        // Window points to output pixels (high-DPI screens), then to pixels of the monitor picture.
        const int64_t ax = static_cast<int64_t>(fensterX) * aw / std::max(fw, 1);
        const int64_t ay = static_cast<int64_t>(fensterY) * ah / std::max(fh, 1);
        const int spalte =
            static_cast<int>(std::clamp<int64_t>((ax - flaeche.x) * bildBreite_ / flaeche.w, 0, bildBreite_ - 1));
        const int zeile =
            static_cast<int>(std::clamp<int64_t>((ay - flaeche.y) * bildHoehe_ / flaeche.h, 0, bildHoehe_ - 1));
        MeldeFensterzeiger(spalte, zeile);
    }

    void Tastendruck(const SDL_KeyboardEvent& e) {
        SchliesseOffeneTaste();
        textGesperrt_ = false;
        const uint8_t umschalter = UmschalterVon(e.keysym.mod);
        const PcTaste taste = PcTasteVon(e.keysym.scancode);
        if (e.keysym.scancode == SDL_SCANCODE_RETURN && (umschalter & (AltLinks | AltRechts))) {
            if (!e.repeat) {
                const bool voll = SDL_GetWindowFlags(fenster_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                SDL_SetWindowFullscreen(fenster_, voll ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                Zeichne();
            }
            textGesperrt_ = true;
            return;
        }
        if (IstUmschalttaste(e.keysym.scancode)) {
            if (!e.repeat && taste.scancode) MeldeTaste({0, taste.scancode, umschalter});
            return;
        }
        if (e.repeat && TastendruckWartet()) return;  // the program does not read: no backlog of repeats
        const bool strg = umschalter & (StrgLinks | StrgRechts);
        const bool alt = umschalter & AltLinks;
        if (!BringtText(e.keysym) || strg || alt) {
            const char buchstabe = e.keysym.sym >= 'a' && e.keysym.sym <= 'z' ? static_cast<char>(e.keysym.sym) : 0;
            const uint16_t wort = WortOhneZeichen(taste.scancode, umschalter, taste.grau, buchstabe);
            MeldeTaste({wort, taste.scancode, umschalter});
            textGesperrt_ = true;  // the host may still send the key's character
            return;
        }
        offen_ = true;
        offenScancode_ = taste.scancode;
        offenUmschalter_ = umschalter;
    }

    void Tastenende(const SDL_KeyboardEvent& e) {
        SchliesseOffeneTaste();
        const PcTaste taste = PcTasteVon(e.keysym.scancode);
        if (taste.scancode) MeldeTaste({0, static_cast<uint8_t>(taste.scancode | 0x80), UmschalterVon(e.keysym.mod)});
    }

    void Text(const char* utf8) {
        if (textGesperrt_) {
            textGesperrt_ = false;
            offen_ = false;
            return;
        }
        const std::string_view text(utf8);
        for (std::size_t pos = 0; pos < text.size();) {
            const auto taste = TasteVonZeichen(cp437::LeseUtf8(text, pos));
            if (!taste) continue;
            const uint8_t code = offen_ ? offenScancode_ : taste->scancode;
            MeldeTaste({static_cast<uint16_t>(code << 8 | (taste->wort & 0xFF)), code,
                        offen_ ? offenUmschalter_ : uint8_t{0}});
            offen_ = false;
        }
        offen_ = false;
    }

    /// A key that brought no character (a dead key): the keyboard routine still hears it.
    void SchliesseOffeneTaste() {
        if (offen_ && offenScancode_) MeldeTaste({0, offenScancode_, offenUmschalter_});
        offen_ = false;
    }

    const bool nurFenster_;
    SDL_Window* fenster_ = nullptr;
    std::unique_ptr<Fensterbild> bild_;
    int bildBreite_ = GrundBreite, bildHoehe_ = GrundHoehe;
    bool zeigerImFenster_ = false;
    int letztesX_ = 0, letztesY_ = 0;
    bool offen_ = false, textGesperrt_ = false;
    uint8_t offenScancode_ = 0, offenUmschalter_ = 0;
};

}  // namespace

std::unique_ptr<Host> ErzeugeFensterhost(bool nurFenster) {
    return std::make_unique<Fensterhost>(nurFenster);
}

}  // namespace pc::intern
