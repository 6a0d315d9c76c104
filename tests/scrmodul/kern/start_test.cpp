// The library's start and stop: nesting, the ini sections, the start-up log, the fatal stop and the
// abort's cleanup.
#include "scrmodul/core/start.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/maschine.h"
#include "scrmodul/core/speicher.h"
#include "scrmodul/files/dateizugriff.h"
#include "umgebung.h"

namespace {

using ::testing::HasSubstr;

class Start : public kern_test::Arbeitsordner {
protected:
    void SetUp() override {
        Arbeitsordner::SetUp();
        SetzeBibliotheksvariante(Bibliotheksvariante::Spiel);
    }
    void TearDown() override {
        while (ScrmExit() != 0) {
        }
        SetzeBibliotheksvariante(Bibliotheksvariante::Spiel);
        Arbeitsordner::TearDown();
    }
};

TEST_F(Start, NurDerAeussersteStartUndStoppWirken) {
    for (int lauf = 0; lauf < 3; ++lauf) {
        EXPECT_EQ(ScrmInit(0, nullptr), -1) << "without sound";
        EXPECT_GE(SpeicherZaehlen(), 1) << "the picture block";
        EXPECT_EQ(ScrmInit(StartKlang, "anders.ini"), -1) << "already started";
        EXPECT_EQ(KlangGewuenscht, 0) << "the inner start changes nothing";

        EXPECT_EQ(ScrmExit(), -1);
        EXPECT_GE(SpeicherZaehlen(), 1) << "still started";
        EXPECT_EQ(ScrmExit(), 0);
        EXPECT_EQ(SpeicherZaehlen(), -1) << "every block freed, the table gone";
    }
    EXPECT_EQ(ScrmExit(), 0) << "a stop of a stopped library is harmless";
}

TEST_F(Start, OhneSoundKitMeldetDerStartDessenCode) {
    EXPECT_LT(ScrmInit(StartKlang | StartOhneKartendialog, nullptr), -1);
    EXPECT_EQ(KlangGewuenscht, 1);
    EXPECT_EQ(OhneKartendialog, 1);
    EXPECT_EQ(ScrmExit(), 0);
}

struct Inifall {
    const char* Name;
    std::string Inhalt;
    const char* Higru;
    const char* Pal;
    const char* Sound;
    const char* Vesa1;
    const char* Vesa2;
    int MausX, MausY;
};

TEST_F(Start, LiestDieVerzeichnisseUndEinstellungen) {
    const std::string lang(100, 'v');
    const Inifall faelle[] = {
        {"every kind of section",
         "[Higru.cfg]\r\nbilder\r\n[PAL.CFG]\r\n[Font.cfg]\r\nfonts ; Kommentar\r\n[Vesa.cfg]\r\nVESA V1\r\n"
         "CRTC 22  ; Kommentar\r\n[Maus.cfg]\r\nX 8\r\nY 16\r\n",
         "bilder\\", "", "alt\\", "V1", "22", 8, 16},
        {"a directory with its backslash, the mouse factors out of range",
         "[higru.cfg]\nd:\\bilder\\\n[Maus.cfg]\nX 0\nY 17\n", "d:\\bilder\\", "alt\\", "alt\\", "", "", 4, 4},
        {"a long directory is cut", "[Higru.cfg]\n" + lang + "\n[Maus.cfg]\nX 2\n", nullptr, "alt\\", "alt\\", "", "",
         2, 4},
        {"a word of vesa data is cut", "[Vesa.cfg]\nV " + lang + "\n", "alt\\", "alt\\", "alt\\",
         "vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv", "", 4, 4},
    };
    for (const auto& fall : faelle) {
        for (char* pfad : {HigruPfad, PalPfad, SoundPfad}) std::strcpy(pfad, "alt\\");
        VesaDaten1[0] = VesaDaten2[0] = '\0';
        MausMulX = MausMulY = 4;
        Schreibe("probe.ini", fall.Inhalt);

        ScrmInit(0, "PROBE.INI");
        const std::string higru = fall.Higru ? fall.Higru : std::string(78, 'v') + "\\";
        EXPECT_EQ(HigruPfad, higru) << fall.Name;
        EXPECT_STREQ(PalPfad, fall.Pal) << fall.Name;
        EXPECT_STREQ(SoundPfad, fall.Sound) << fall.Name;
        EXPECT_STREQ(VesaDaten1, fall.Vesa1) << fall.Name;
        EXPECT_STREQ(VesaDaten2, fall.Vesa2) << fall.Name;
        EXPECT_EQ(MausMulX, fall.MausX) << fall.Name;
        EXPECT_EQ(MausMulY, fall.MausY) << fall.Name;
        EXPECT_EQ(ScrmExit(), 0);
    }
}

TEST_F(Start, DerZugriffsabschnittLeitetDieDateienUeberDenIndex) {
    struct Fall {
        const char* Zeile;
        bool MitIndex;
    } const faelle[] = {{"C:\\ D:\\", true}, {"C:\\", true}, {"NULL null C:\\", false}, {"", false}};
    for (const auto& fall : faelle) {
        Schreibe("kori.ini", std::string("[machzugriffkori]\n") + fall.Zeile + "\n[Higru.cfg]\nbilder\n");
        ScrmInit(0, "kori.ini");
        EXPECT_EQ(Dateizugriff.Oeffnen == pOpen, fall.MitIndex) << fall.Zeile;
        ScrmExit();
        EXPECT_NE(Dateizugriff.Oeffnen, pOpen) << "the stop puts the plain files back";
    }
}

TEST_F(Start, OhneIniBleibtAllesWieGeladen) {
    std::strcpy(HigruPfad, "alt\\");
    QxsoundPfad[0] = '\0';
    MausMulX = 4;
    ScrmInit(0, "fehlt.ini");
    EXPECT_STREQ(HigruPfad, "alt\\");
    EXPECT_STREQ(QxsoundPfad, "") << "the sound-kit directory is set only from a readable ini file";
    ScrmExit();

    Schreibe("kori.ini", "[Higru.cfg]\nneu\n");
    ScrmInit(0, "kori.ini");
    EXPECT_STRNE(QxsoundPfad, "") << "the program's own path";
    ScrmExit();
}

TEST_F(Start, DasStartlogSchreibtNurDerErsteStart) {
    kern_test::FrischerProzess();
    Schreibe("kori.ini",
             "[machzugriffkori]\nNULL nuLL\n[Higru.cfg]\nbilder\n[Pal.cfg]\n[Vesa.cfg]\nVESA V1\n[Maus.cfg]\nX 8\n");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            ScrmInit(0, "kori.ini");
            ScrmExit();
            std::printf("<zweiter Start>");
            ScrmInit(0, "kori.ini");
            ScrmExit();
            std::printf("<Ende>");
            std::fflush(stdout);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0),
        ::testing::AllOf(HasSubstr("\nScrModul Version 00.09.193\nDatum:  7. 6.1996\nZeit : 16:35:25:59\n\n"),
                         HasSubstr("Zugriff:\n   NULL\n   nuLL\n   NULL\n   NULL\n"),
                         HasSubstr("  HigruPfad       : bilder\\\n  PalPfad         : \n"),
                         HasSubstr("VesaDaten1:VESA V1\n"), HasSubstr("MausMulX:8\nMausMulY:4\n"),
                         HasSubstr("<zweiter Start><Ende>")));
}

TEST_F(Start, FehlerStopptDieBibliothekUndEndetMitEins) {
    kern_test::FrischerProzess();
    EXPECT_EXIT(
        {
            dup2(2, 1);
            ScrmInit(0, nullptr);
            // The value lies in a block that the stop frees: it must be formatted before.
            auto* text = static_cast<char*>(ScrmAlloc(32));
            std::strcpy(text, "Bildladefehler");
            ScrmFehler("%s : %s", text, "ort.piz");
        },
        ::testing::ExitedWithCode(1), HasSubstr("\n ERROR: Bildladefehler : ort.piz !\n"));

    const std::string lang(300, 'z');
    EXPECT_EXIT(
        {
            dup2(2, 1);
            SetzeBibliotheksvariante(Bibliotheksvariante::Einrichtung);
            ScrmInit(0, nullptr);
            ScrmFehler("%s", lang.c_str());
        },
        ::testing::ExitedWithCode(1), HasSubstr("\n\n\n\n ERROR: " + std::string(255, 'z') + " !\n\n"));
}

TEST_F(Start, AbbruchLeertDenTastenpufferBeimStopp) {
    ScrmInit(0, nullptr);
    AbbruchSignal(pc::SignalAbbruch + 1);
    EXPECT_EQ(AbbruchFlag, 0);
    AbbruchSignal(pc::SignalAbbruch);
    EXPECT_EQ(AbbruchFlag, 1);

    // One key word (Alt+X) waiting in the BIOS ring.
    uint8_t* bios = pc::BiosDaten();
    bios[0x1E] = 0x00;
    bios[0x1F] = 0x2D;
    bios[0x1A] = 0x1E;
    bios[0x1C] = 0x20;
    EXPECT_EQ(ScrmExit(), 0);
    EXPECT_EQ(bios[0x1A], 0x1E);
    EXPECT_EQ(bios[0x1C], 0x1E);
    EXPECT_EQ(bios[0x1F], 0);
    AbbruchFlag = 0;
}

TEST_F(Start, DieStartmenuesLesenImmerIhreEigeneIni) {
    Schreibe("ScrModul.ini", "[Higru.cfg]\nmenue\n");
    Schreibe("anders.ini", "[Higru.cfg]\nanders\n");
    SetzeBibliotheksvariante(Bibliotheksvariante::Startmenue);
    ScrmInit(0, "anders.ini");
    EXPECT_STREQ(HigruPfad, "menue\\");
}

}  // namespace
