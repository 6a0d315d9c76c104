// A fresh game with one merchant in London, and logic text put straight into the quest memory.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "game/quest/logikfile.h"
#include "game/quest/questvariablen.h"
#include "game/state/spielzustand.h"
#include "game/world/gebaeude.h"

class Questumgebung : public ::testing::Test {
protected:
    void SetUp() override {
        static const Spielstandsdaten leer{};
        Spielstand = leer;
        Buehne = Questbuehne{};
        GewaehlterMeister = -1;
        for (auto& w : Warentypen) w = WarenTyp{};
        AktuellerSpieler = 0;
        AktuelleStadt = London;
        Spielerliste[0].Standort = London;
        Spielerliste[0].Name.Setze("Jorin Vael");
        Staedte[London].Name.Setze("London");
        Staedte[London].Land = England;
        Questdaten.Status = 1;
        Questdaten.Questnummer = 7;
    }

    /// Puts the lines (separated by '\n') into the logic buffer, each ended by a zero byte.
    static void Logik(std::string_view text) {
        auto& puffer = Questspeicher.Logikpuffer.z;
        std::memset(puffer, 0, sizeof puffer);
        for (size_t i = 0; i < text.size() && i < sizeof puffer; ++i) puffer[i] = text[i] == '\n' ? '\0' : text[i];
    }

    /// A fresh start of the text as a due quest, with the write-back after it.
    static void Lauf(std::string_view text) {
        Logik(text);
        Questdaten.Status = 1;
        Questdaten.Fortsetzen = 0;
        QuestVariablenBinden();
        FuehreLogikpufferAus();
        QuestVariablenZurueckschreiben();
    }

    /// Line n (from 0) of the logic buffer.
    static const char* Zeile(int n) {
        const char* p = Questspeicher.Logikpuffer.z;
        for (int i = 0; i < n; ++i) p += std::strlen(p) + 1;
        return p;
    }

    static int32_t Var(std::string_view name) { return WertVonVariable(name); }
};
