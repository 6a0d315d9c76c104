// The CD start menus: one 640 x 480 picture menu whose choice becomes the program's exit code.
#pragma once

#include <cstdint>

struct MenueEintrag {
    int Platz;         // 1-4 the choices, 5 the end entry
    const char* Text;  // its first character is the hot key
    int Ausgabewert;   // the exit code
    int Grundlinie;    // text baseline at x = 50
    int HoverOben;     // top of the hover rectangle (x 10, width 600); -1 none
    bool Sichtbar;
};

struct Menue {
    MenueEintrag Eintraege[5];
    bool MitTaste3;         // "3" chooses slot 3
    bool Wiederherstellen;  // redraw over the restored background, the old entry at x = 51
};

extern const Menue HarbselMenue, QuayselMenue;

/// Runs the menu; never returns.
[[noreturn]] void MenueHaupt(const Menue& menue);
/// Stops the library, prints "TEXT !" and ends the program with the code.
[[noreturn]] void MenueEnde(const char* text, int code);
