// What the screen tests do before each test: a fresh drive C as the current directory, and the
// library's screen at 640 x 480 without its start-up (no ini file, empty resource directories).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/maschine.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/seiten.h"
#include "scrmodul/graphics/vesa.h"

/// A new temporary directory as drive C and as the current directory; its host path.
inline std::filesystem::path LegeTestlaufwerkAn(const std::string& kennung) {
    std::string vorlage = "/tmp/kord-" + kennung + "-XXXXXX";
    if (mkdtemp(vorlage.data()) == nullptr) return {};
    setenv("KORDAVINE_DRIVE_C", vorlage.c_str(), 1);
    std::filesystem::current_path(vorlage);
    return vorlage;
}

/// The screen at 640 x 480, page 0, the whole clip rectangle, an empty block table; nothing of the
/// last case's script or keys left to read. The scripted host must be chosen already.
inline void StarteTestschirm() {
    pc::VerwirfEingaben();
    SpeicherInit();
    FontPfad[0] = BrushPfad[0] = HigruPfad[0] = PalPfad[0] = '\0';
    ASSERT_EQ(StarteBildschirm(), 0);
    SetzeBreite640();
    SetzeLogBreite();
    SetzeAusschnitt(0, 0, 640, 480);
    SetzeZeichenSeite(0);
}
