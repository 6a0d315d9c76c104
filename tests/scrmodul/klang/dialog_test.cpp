// The card dialog with scripted answers, and the readers of the cards' driver files on fixtures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>

#include "platform/klang.h"
#include "scrmodul/sound/kartendialog.h"
#include "scrmodul/sound/treiberdateien.h"
#include "umgebung.h"

namespace {

std::deque<std::string> eingaben;  // one key (its first character, "\r" Return, "" Esc) or one line
std::string ausgegeben;

DialogEinAusgabe Skript() {
    return {[](const char* t) { ausgegeben += t; },
            []() -> uint16_t {
                if (eingaben.empty()) return 0;  // the dialog must treat this as no key and go on asking
                std::string e = eingaben.front();
                eingaben.pop_front();
                if (e.empty()) return 0x011B;
                if (e == "\r") return 0x1C0D;
                return static_cast<uint8_t>(e[0]);
            },
            [](char* puffer, int n) {
                if (eingaben.empty()) return false;
                std::snprintf(puffer, static_cast<size_t>(n), "%s", eingaben.front().c_str());
                eingaben.pop_front();
                return true;
            }};
}

class Dialog : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeDialogEinAusgabe(Skript());
        eingaben.clear();
        ausgegeben.clear();
        for (const char* v : {"BLASTER", "ULTRASND", "ULTRADIR", "WSS_DMA", "WSS_IRQ", "windir", "ISP16"}) unsetenv(v);
        sdSetzeStandardProben();
        std::remove("qxsound.cfg");
    }
    void TearDown() override {
        SetzeDialogKonsole();
        sdSetzeStandardProben();
    }
    static int Lauf(std::initializer_list<const char*> antworten) {
        eingaben.assign(antworten.begin(), antworten.end());
        eingaben.push_back("");  // Esc once the script is used up
        return KartenDialog("C:\\KLANG\\qxsound.cfg", 24);
    }
};

TEST_F(Dialog, WrittenFiles) {
    struct Fall {
        std::initializer_list<const char*> antworten;
        const char* datei;
    } faelle[] = {
        {{"M"}, "fmspeed=128\r\n16bit=1\r\nmidi=none\r\nwave=none\r\n"},
        {{"c", "L", "\r"}, "mpuio=330\r\nfmspeed=128\r\n16bit=1\r\nmidi=mpu401\r\nwave=none\r\n"},
        {{"A", "E", "\r", "\r", "\r", "\r"},
         "blaster=A220 D1 H5 I5 T6\r\nawe=0\r\nfmspeed=128\r\n16bit=1\r\nmidi=blaster\r\nwave=blaster\r\n"},
        {{"B"}, "fmspeed=16\r\n16bit=1\r\nmidi=pas16\r\nwave=pas16\r\n"},
        {{"J", "", "A", "\r", "\r"},
         "io=210\r\nram=D000\r\nirq=10\r\nfmspeed=128\r\n16bit=1\r\nmidi=monterey\r\nwave=monterey\r\n"},
        {{"K", "\r", "\r", "\r", "C"},
         "blaster=A220 D1 I11 T4\r\n\r\nsbemul=1\r\nfmspeed=128\r\n16bit=1\r\nmidi=isp16\r\nwave=isp16\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        ASSERT_EQ(Lauf(f.antworten), 1);
        EXPECT_EQ(LeseText("qxsound.cfg"), f.datei);
    }
}

// The menus' lines as they stand, and each note after its question.
TEST_F(Dialog, MenusAndNotesAsPrinted) {
    ASSERT_EQ(Lauf({"c", "L", "\r"}), 1);
    EXPECT_NE(ausgegeben.find("Select music card type:\n"
                              "A. Sound Blaster              B. Pro Audio Studio 16\n"
                              "C. MPU401 Midi                D. Gravis\n"
                              "E. Windows Sound System       F. Logitech SoundMan Wave\n"
                              "G  Audiotrix Pro              H. Ensoniq Soundscape\n"
                              "I. Roland Rap10               J. Turtle Beach Monterey\n"
                              "K. ISP-16                     L. ESS 688\n"
                              "M. No music card\n"
                              "Select sound card type:\n"
                              "A. Sound Blaster              B. Pro Audio Spectrum 16\n"
                              "C. Gravis                     D. Windows Sound System\n"
                              "E. Logitech SoundMan Wave     F. Audiotrix Pro\n"
                              "G. Ensoniq Soundscape         H. Roland Rap10\n"
                              "I. Turtle Beach Monterey      J. ISP-16\n"
                              "K. ESS 688                    L. No sound card\n"),
              std::string::npos)
        << ausgegeben;
    struct Fall {
        std::initializer_list<const char*> antworten;
        int optionen;
        const char* folge;  // the question, then the lines that follow it
    } faelle[] = {
        {{"K", "\r", "\r", "\r", "\r"},
         24,
         "ISP 16 emulation type (or ENTER for Sound Blaster):\nA. Sound Blaster  B. Windows Sound System\n"},
        {{"J", "", "\r", "\r", "\r"},
         24,
         "Select Monterey hi memory region (or ENTER for $D000-$D7FF):\n"
         "NOTE: This region must be excluded from emm386.\nExample: device=c:\\dos\\emm386.exe ram x=d000-d7ff\nA. "},
        {{"M", "\r", "\r"},
         26,
         "Select MPU401 Midi Input IRQ (or Enter for IRQ 2):\n"
         "(Sound Blaster 16 and AWE 32 MPU401 usually are on IRQ 5 or IRQ 7)\nA. "},
        {{"D", "\r"},
         24,
         "Select Gravis Playing mode: (or ENTER for General MIDI):\nA. General MIDI.  Patches pre-loaded.\n"
         "B. 8-bit.   Patches loaded for each song\nC. 16-bit.  Patches loaded for each song\n"
         "Note: The modes that load patches for each song may fail\nwith songs that have a large number of patches.\n"},
    };
    setenv("ULTRASND", "240,1,1,11,7", 1);
    setenv("ULTRADIR", "C:\\ULTRA", 1);
    for (const Fall& f : faelle) {
        ausgegeben.clear();
        eingaben.assign(f.antworten.begin(), f.antworten.end());
        eingaben.push_back("");
        EXPECT_EQ(KartenDialog("C:\\KLANG\\qxsound.cfg", f.optionen), 1) << f.folge;
        EXPECT_NE(ausgegeben.find(f.folge), std::string::npos) << ausgegeben;
    }
    unsetenv("ULTRASND");
    unsetenv("ULTRADIR");
}

TEST_F(Dialog, BlasterVariableAndTheTypeQuestion) {
    setenv("BLASTER", "A240 I5 D1 T4", 1);
    ASSERT_EQ(Lauf({"A"}), 1);
    EXPECT_EQ(LeseText("qxsound.cfg").substr(0, 24), "blaster=A240 I5 D1 T4\r\nf");
    setenv("BLASTER", "A220 I7 D1", 1);
    ASSERT_EQ(Lauf({"A", "x", "\r"}), 1);  // a key outside the menu is ignored
    EXPECT_EQ(LeseText("qxsound.cfg").substr(0, 24), "blaster=A220 I7 D1 t3\r\nf");
    unsetenv("BLASTER");
}

TEST_F(Dialog, WssIrqDefaultFollowsTheProbe) {
    sdProben.wssFreeIrqs = [](uint16_t) { return 0b1100; };
    ASSERT_EQ(Lauf({"E", "", "\r", "\r", "\r"}), 1);
    EXPECT_NE(ausgegeben.find("(or Enter for IRQ 10):"), std::string::npos);
    EXPECT_NE(ausgegeben.find("A. IRQ 7   B. IRQ 9   C. IRQ 10*  D. IRQ 11*"), std::string::npos);
    EXPECT_NE(LeseText("qxsound.cfg").find("wss_io=530\r\ndma=1\r\nirq=10\r\n"), std::string::npos);
    sdProben.wssFreeIrqs = [](uint16_t) { return 0; };
    ausgegeben.clear();
    ASSERT_EQ(Lauf({"E", "", "\r", "\r", "E"}), 1);
    EXPECT_EQ(ausgegeben.find("*  indicates"), std::string::npos);
    EXPECT_NE(LeseText("qxsound.cfg").find("irq=7\r\n"), std::string::npos);
}

TEST_F(Dialog, EscEmptyLinesAndFailedChecksWriteNothing) {
    SchreibeText("qxsound.cfg", "alt\n");
    EXPECT_EQ(Lauf({"A", "E", "\r", "\r", "\r", ""}), 0);  // Esc at the very last question
    EXPECT_EQ(LeseText("qxsound.cfg"), "alt\n");
    EXPECT_EQ(Lauf({}), 0) << "the end of input counts as Esc";
    // Gravis without ultramid.ini: an empty line leaves the question.
    setenv("ULTRASND", "240,1,1,11,7", 1);
    EXPECT_EQ(Lauf({"D", "C:\\NIRGENDS", ""}), 0);
    unsetenv("ULTRASND");
    // Soundscape: the port reads FFh on this host, so the board check fails.
    EXPECT_EQ(Lauf({"H", "\r"}), 0);
    EXPECT_EQ(LeseText("qxsound.cfg"), "alt\n");
    EXPECT_EQ(KartenDialog("C:\\FEHLT\\DIR\\qxsound.cfg", 24), 0) << "a file that cannot be created";
}

TEST_F(Dialog, GravisFindsItsDirectory) {
    std::filesystem::create_directories("ULTRA/MIDI");
    SchreibeText("ULTRA/MIDI/ULTRAMID.INI", "[x]\n");
    ASSERT_EQ(Lauf({"D", "\r", "\r", "\r", "C:\\KLANG\\NICHTDA", "c:\\klang\\ultra", "\r"}), 1);
    EXPECT_EQ(
        LeseText("qxsound.cfg").find("ultrasnd=220,1,1,11,7\r\nultradir=C:\\KLANG\\ULTRA\r\nultramid=-c-l-m110\r\n"),
        0u);
}

// ---- driver files

TEST_F(Dialog, SystemIniReaders) {
    SchreibeText("WIN/SYSTEM.INI",
                 "[boot]\r\nDMA=7\r\n[sndsys.drv]\r\n ioaddress = 530 ; codec\r\n"
                 "Interrupt=-12\r\ndmadac=1\r\n[RAP10.DRV]\r\nPORT=330\r\nINT=9\r\n[next]\r\nDMA=56\r\n"
                 "[TAHITI.DRV]\r\nPORTADDR=290\r\nIRQNUM=10\r\nRAMADDR=D000\r\nbitmode=16\r\nExtraWaitStates=12\r\n");
    setenv("windir", "c:\\klang\\win", 1);
    char aus[DialogTextGroesse] = "";
    ASSERT_EQ(LeseWssIni(aus), 1);
    EXPECT_STREQ(aus, "wss_io=530\ndma=1\nirq=-12\n");
    aus[0] = '\0';
    EXPECT_EQ(LeseRap10Ini(aus), 0) << "DMA stands in a later section";
    EXPECT_STREQ(aus, "");
    ASSERT_EQ(LeseMontereyIni(aus), 1);
    EXPECT_STREQ(aus, "io=290\nram=D000\nirq=10\nbitmode=16\nextrawaitstates=12\n")
        << "the values as qxsound.cfg reads them";

    int wert = 0;
    SchreibeText("RAP.INI", "[RAP10.DRV]\nPORT=330\nINT=9\nDMA=56\n");
    SchreibeText("RAP5.INI", "[RAP10.DRV]\nPORT=330\nINT=9\nDMA=5\n");
    EXPECT_EQ(IniSektionWert("RAP.INI", "[RAP10.DRV]", "PORT", 1, &wert), 1);
    EXPECT_EQ(wert, 0x330);
    for (auto [datei, erwartet] : {std::pair{"RAP.INI", "mpuio=330\ndma=5\ndma1=6\nirq=9\n"},
                                   std::pair{"RAP5.INI", "mpuio=330\ndma=5\ndma1=5\nirq=9\n"}}) {
        unsetenv("windir");
        std::filesystem::create_directories(std::string("R") + datei);
        std::filesystem::copy_file(datei, std::string("R") + datei + "/system.ini",
                                   std::filesystem::copy_options::overwrite_existing);
        setenv("windir", (std::string("C:\\KLANG\\R") + datei).c_str(), 1);
        aus[0] = '\0';
        ASSERT_EQ(LeseRap10Ini(aus), 1);
        EXPECT_STREQ(aus, erwartet);
    }

    // No windir and a typed path that does not open: asked again, an empty line gives up.
    unsetenv("windir");
    eingaben = {"C:\\NIRGENDS", "c:\\klang\\win"};
    char pfad[160];
    ASSERT_EQ(OeffneSystemIni(pfad, sizeof pfad), 1);
    EXPECT_STREQ(pfad, "C:\\KLANG\\WIN\\system.ini");
    eingaben = {"C:\\NIRGENDS"};
    EXPECT_EQ(OeffneSystemIni(pfad, sizeof pfad), 0) << "the end of input ends the question";
}

TEST_F(Dialog, CardDriverFiles) {
    SchreibeText("ISP/isp16.cfg",
                 "[COMMON]\nMODE=0\n[CODEC]\nPORT2=530\nIRQ2=9\nDRQ2=1\n[DAC]\nPORT1=220\nIRQ1=7\nDRQ1=1\n");
    setenv("ISP16", "C:\\KLANG\\ISP", 1);
    char aus[DialogTextGroesse] = "";
    ASSERT_EQ(LeseIsp16Cfg(aus), 1);
    EXPECT_STREQ(aus, "sbemul=1\nblaster=A220 I7 D1 T4\n");
    unsetenv("ISP16");

    int port = 0, dma = 0, irq = 0, mpu = 0;
    SchreibeText("TRXtrxpro.ini", "codecsel=2\r\ncodecirqsel=3\r\ncodecdmasel=1\r\nmpu401addr=1\r\n");
    ASSERT_EQ(LeseTrxproIni("C:\\KLANG\\TRX", &port, &dma, &irq, &mpu), 1);  // no separator before trxpro.ini
    EXPECT_EQ(port, 0xE80);
    EXPECT_EQ(dma * 100 + irq, 10);
    EXPECT_EQ(mpu, 0x370);
    for (const char* falsch :
         {"codecsel=9\n", "codecirqsel=0\ncodecsel=1\n", "codecirqsel=2\n", "codecdmasel=7\ncodecsel=1\n"}) {
        SchreibeText("TRXtrxpro.ini", falsch);
        EXPECT_EQ(LeseTrxproIni("C:\\KLANG\\TRX", &port, &dma, &irq, &mpu), 0) << falsch;
    }

    SchreibeText("SS/SNDSCAPE.INI",
                 "[Ensoniq]\r\nProduct=SoundFX\r\nPort=330\r\nDMA=1\r\nIRQ=2\r\n"
                 "SBIRQ=5\r\nSBEnable=false\r\nWavePort=534\r\n");
    sdProben.portIn = [](uint16_t p) -> uint8_t { return p == 0x334 ? 0x05 : 0xFF; };
    int mIrq = 0, sb = 0, produkt = 0;
    ASSERT_EQ(LeseSndscapeIni("C:\\KLANG\\SS", &port, &dma, &irq, &mpu, &mIrq, &sb, &produkt), 1);
    EXPECT_EQ(port, 0x530);  // WavePort - 4 when the high nibble is 0
    EXPECT_EQ(mpu, 0x330);
    EXPECT_EQ(mIrq, 9);  // IRQ 2 is taken as 9
    EXPECT_EQ(irq * 100 + dma * 10 + sb, 510);
    EXPECT_EQ(produkt, 1);
    sdProben.portIn = [](uint16_t) -> uint8_t { return 0xFF; };
    EXPECT_EQ(LeseSndscapeIni("C:\\KLANG\\SS", &port, &dma, &irq, &mpu, &mIrq, &sb, &produkt), 0);
}

TEST(Texte, AppendAndClean) {
    char text[DialogTextGroesse] = "";
    HaengeHexAn(text, 0x220);
    HaengeTextAn(text, ",");
    HaengeHexAn(text, 0xD000);
    HaengeTextAn(text, ",");
    HaengeZahlAn(text, -12);
    EXPECT_STREQ(text, "220,D000,-12");
    std::string lang(5000, 'x');
    HaengeTextAn(text, lang.c_str());
    EXPECT_EQ(std::strlen(text), DialogTextGroesse - 1) << "cut at the buffer's end";
    char zeile[] = " Io Address = 530 ;\tcomment\r\n";
    ZeileSaeubern(zeile);
    EXPECT_STREQ(zeile, "IOADDRESS=530");
}

}  // namespace
