// The installer's kind menu, directory dialog, path check, copying and template writer.
#include "programs/install/installation.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/maschine.h"
#include "programs/einrichtung/dialoge.h"
#include "programs/einrichtung/konfiguration.h"
#include "scrmodul/core/start.h"
#include "scrmodul/core/zeichen.h"
#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/graphics/bild.h"
#include "scrmodul/graphics/blitter.h"
#include "scrmodul/graphics/font.h"
#include "scrmodul/graphics/vesa.h"
#include "scrmodul/input/maus.h"

int32_t Platzbedarf = 30000000;
char Zielpfad[128] = "C:\\TALVO\\KORIDEMO";

namespace {

constexpr int Listengroesse = 20000;

struct Art {
    const char* text;
    int32_t bedarf;
    const char* liste;
    const char* vorlage;
};
constexpr Art Arten[3] = {{"Minimale Installation", 8000000, "instmin.scr", "i_eimin.scr"},
                          {"Mittlere Installation", 40000000, "instmit.scr", "i_eimit.scr"},
                          {"Maximale Installation", 75000000, "instmax.scr", "i_eimax.scr"}};

const Art* GewaehlteArt() {
    for (const Art& art : Arten)
        if (art.bedarf == Platzbedarf) return &art;
    return &Arten[0];
}

int Fh() {
    return FontHoehe();
}

void Zeile(int y, const std::string& text) {
    ZeigeTitel(0, y, 320, Fh() + 5, Dostext(text.c_str()).c_str(), 6, 1);
}
void Unten(const std::string& text) {
    Zeile(SchirmGroesse.Hoehe - Fh() - 5, text);
}

void Kopiere(char* ziel, size_t n, const std::string& text) {
    std::snprintf(ziel, n, "%s", text.c_str());
}

/// A name of the copy list that would leave the target or the medium: a ".." level, a drive or a
/// leading separator.
bool IstFremdpfad(const std::string& name) {
    if (name.find(':') != std::string::npos) return true;
    if (!name.empty() && (name[0] == '\\' || name[0] == '/')) return true;
    size_t anfang = 0;
    for (;;) {
        const size_t ende = name.find_first_of("\\/", anfang);
        const std::string stufe = name.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
        if (stufe == "..") return true;
        if (ende == std::string::npos) return false;
        anfang = ende + 1;
    }
}

}  // namespace

const char* Kopierliste() {
    return GewaehlteArt()->liste;
}
const char* IniVorlage() {
    return GewaehlteArt()->vorlage;
}

int LaufwerkNummer(const char* text) {
    const unsigned char c = static_cast<unsigned char>(text[0]);
    return c >= 'C' && c <= 'Z' ? c - 'A' + 1 : -1;
}

void LaufwerkBuchstabe(int nummer, char* text) {
    text[0] = nummer >= 3 && nummer <= 26 ? static_cast<char>('A' + nummer - 1) : 'C';
    text[1] = 0;
}

int32_t FreierPlatz(int nummer) {
    if (nummer < 3 || nummer > 26) return -1;
    const char laufwerk = static_cast<char>('A' + nummer - 1);
    if (pc::Laufwerkswurzel(laufwerk).empty()) return -1;
    return static_cast<int32_t>(std::min<uint64_t>(pc::FreierPlatz(laufwerk), 2147483647u));
}

int PruefePfad(char* pfad, char* laufwerk) {
    char* ende = pfad;
    while (*ende && *ende != ' ') ++ende;
    if (ende > pfad && ende[-1] == '\\') ende[-1] = 0;
    // The drive part: what stands before the first ':' (or the whole text), at most 9 characters.
    const char* doppel = std::strchr(pfad, ':');
    const size_t n = std::min<size_t>(doppel ? static_cast<size_t>(doppel - pfad) : std::strlen(pfad), 9);
    std::memcpy(laufwerk, pfad, n);
    laufwerk[n] = 0;
    if (!doppel) return 1;
    int code = 0;
    if (n > 1) code = 1;
    if (FreierPlatz(LaufwerkNummer(laufwerk)) < Platzbedarf) code = 5;
    if (code != 0) return code;
    if (doppel[1] != '\\') return 2;
    // Every level up to the end: at most 8 characters up to and including the first dot, at most 4
    // from the dot on. A blank fails like one character too many (3 in the name, 4 in the extension):
    // the access line and the save path of the written kori.ini are separated by blanks.
    int name = 0, erweiterung = 0;
    bool punkt = false;
    for (const char* p = doppel + 2; *p; ++p) {
        if (*p == '\\') {
            name = erweiterung = 0;
            punkt = false;
            continue;
        }
        if (!punkt) {
            ++name;
            if (*p == '.') punkt = true, erweiterung = 1;
            if (name > 8 || *p == ' ') return 3;
        } else if (++erweiterung > 4 || *p == ' ') {
            return 4;
        }
    }
    return 0;
}

void WaehleInstallationsart() {
    while (MausTasten() != 0) {
    }
    const int fh = Fh();
    const int w = 220, h = 9 * fh + 12;
    const int x = SchirmGroesse.Breite / 2 - w / 2, y = SchirmGroesse.Hoehe / 2 - h / 2;
    MausVerstecken();
    ZeigeBild(0);
    Unten("Wählen Sie bitte jetzt die Installationsart aus!");
    ZeigeTitel(x, y, w, h, " ", 6, 6);
    auto knopfY = [&](int i) { return y + fh + i * (2 * fh + 3); };
    for (int i = 0; i < 4; ++i) {
        const std::string text = i < 3 ? fmt::format("{} : {} {}", Arten[i].text, Arten[i].bedarf / 1000000, "MB")
                                       : std::string("Installation abbrechen");
        ZeigeTitel(x + fh, knopfY(i), w - 2 * fh, 2 * fh, text.c_str(), 6, 1);
    }
    MausZeigen();
    for (;;) {
        for (int i = 0; i < 4; ++i) {
            if (MausTasten() != MausLinks || !MausImBereich(x + fh, knopfY(i), w - 2 * fh, 2 * fh)) continue;
            if (i == 3) ScrmFehler("Installation Abgebrochen");
            Platzbedarf = Arten[i].bedarf;
            ZeigeBild(0);
            return;
        }
    }
}

int WaehlePfad(char* pfad) {
    char laufwerk[16] = {};
    char probe[128];
    Kopiere(probe, sizeof probe, pfad);
    PruefePfad(probe, laufwerk);
    int32_t frei = FreierPlatz(LaufwerkNummer(laufwerk));
    const int fh = Fh();
    int r = 0;
    for (bool fertig = false; !fertig;) {
        MausVerstecken();
        ZeigeTitel(10, 130, 100, fh + 6, "Verzeichnis:", 6, 1);
        Zeile(0, fmt::format("LW {}: {} Mb frei", laufwerk, frei / 1000000));
        Unten("Verzeichnis eingeben, danach ENTER drücken.");
        MausZeigen();
        char text[128] = {};
        Kopiere(text, 51, fmt::format("{}:\\TALVO\\KORIDEMO", laufwerk));
        EingabeFeld(112, 130, 200, fh + 6, text, 6, 1);
        MacheGross(text);
        Kopiere(pfad, 128, text);
        r = PruefePfad(pfad, laufwerk);
        if (r == 0) {
            fertig = true;
            ZeigeHintergrund("install.piz");
        } else if (r <= 4) {
            MausVerstecken();
            Unten(fmt::format("Ungültiger Pfad: {}", pfad));
            MausZeigen();
            MeldungOk(SchirmGroesse.Breite / 2 - 75, SchirmGroesse.Hoehe / 2 - 35, 150, 50,
                      Dostext("Sie haben leider einen ungültigen Pfad eingegeben. Bitte überprüfen Sie noch einmal "
                              "die Angaben.")
                          .c_str(),
                      6, 1);
            Kopiere(pfad, 128, fmt::format("{}:\\TALVO\\KORIDEMO", laufwerk));
            frei = FreierPlatz(LaufwerkNummer(laufwerk));
        } else {
            ZeigeBild(0);
            ZeigeHintergrund("install.piz");
            Kopiere(probe, sizeof probe, pfad);
            PruefePfad(probe, laufwerk);
            frei = FreierPlatz(LaufwerkNummer(laufwerk));
            Zeile(0, fmt::format("LW {}: {} Mb frei", laufwerk, frei / 1000000));
            fertig = true;
            MeldungOk(SchirmGroesse.Breite / 2 - 75, SchirmGroesse.Hoehe / 2 - 35, 150, 50,
                      Dostext(fmt::format("Auf diesem Laufwerk ist nicht genügend Platz. Es werden {} Mb benötigt.",
                                          Platzbedarf / 1000000)
                                  .c_str())
                          .c_str(),
                      6, 1);
            Kopiere(pfad, 128, fmt::format("{}:\\TALVO\\KORIDEMO", laufwerk));
        }
    }
    Unten(fmt::format("Pfad : {}", pfad));
    return r;
}

void LegeVerzeichnisseAn(const char* ziel) {
    const std::string voll = std::string(ziel) + "\\KORDAVIN";
    size_t pos = voll.find('\\');
    if (pos == std::string::npos) return;
    while (pos != std::string::npos) {
        const size_t naechste = voll.find('\\', pos + 1);
        pc::ErstelleVerzeichnis(voll.substr(0, naechste));
        pos = naechste;
    }
}

void KopierFenster(int x, int y, int w, int h, const char* text, int fuellung, int textfarbe) {
    const int alt = HoleTextFarbe();
    const int fh = Fh();
    ZeichneRahmen(x, y, w, h + 1, 1, 1);
    ZeichneRahmen(x + 1, y + 1, w - 1, h, 1, 7);
    FuelleRechteck(x + 1, y + 1, w - 2, h - 1, fuellung);
    SetzeTextFarbe(7);
    SchreibeText(y + 2 * fh, x + 5, w - 10, text, Zentriert, 0);
    SetzeTextFarbe(textfarbe);
    SchreibeText(y + 2 * fh - 1, x + 4, w - 10, text, Zentriert, 0);
    SetzeTextFarbe(alt);
}

int KopiereDatei(const char* quelle, const char* ziel, const char* name) {
    const std::string von = std::string(quelle) + name, nach = std::string(ziel) + name;
    const std::string hostVon = pc::HostPfad(von);
    const std::string hostNach = pc::HostPfad(nach, true);
    if (hostVon.empty() || !pc::Existiert(von) || pc::IstVerzeichnis(von)) ScrmFehler("%s fehlt", von.c_str());
    if (hostNach.empty()) ScrmFehler("%s kann nicht angelegt werden", nach.c_str());
    std::error_code fehler;
    // One file under two names: copying would empty the source before reading it.
    if (std::filesystem::equivalent(hostVon, hostNach, fehler)) return 0;
    FILE* ein = pc::Oeffne(von.c_str(), "rb");
    if (!ein) ScrmFehler("%s kann nicht gelesen werden", von.c_str());
    std::fseek(ein, 0, SEEK_END);
    const long groesse = std::ftell(ein);
    std::fseek(ein, 0, SEEK_SET);
    const int fh = Fh();
    KopierFenster(90, 83, 140, 5 * fh, name, 6, 1);
    FILE* aus = pc::Oeffne(nach.c_str(), "wb");
    if (!aus) {
        std::fclose(ein);
        ScrmFehler("%s kann nicht angelegt werden", nach.c_str());
    }
    std::vector<char> puffer(1024);
    long fertig = 0;
    bool gut = true;
    for (;;) {
        const size_t n = std::fread(puffer.data(), 1, puffer.size(), ein);
        if (std::ferror(ein)) {
            gut = false;
            break;
        }
        MausTasten();
        fertig += static_cast<long>(n);
        if (groesse > 0)
            FuelleRechteck(100, 83 + 3 * fh, static_cast<int>(static_cast<int64_t>(fertig) * 120 / groesse), fh, 2);
        if (n > 0 && std::fwrite(puffer.data(), 1, n, aus) != n) {
            std::fclose(ein);
            std::fclose(aus);
            ScrmFehler("%s kann nicht geschrieben werden", nach.c_str());
        }
        if (n == 0) break;
    }
    std::fclose(ein);
    if (!gut) {
        std::fclose(aus);
        ScrmFehler("%s kann nicht gelesen werden", von.c_str());
    }
    if (std::fclose(aus) != 0) ScrmFehler("%s kann nicht geschrieben werden", nach.c_str());
    // The copy keeps the source's time and execute bits.
    struct stat info {};
    if (stat(hostVon.c_str(), &info) == 0) {
        std::filesystem::last_write_time(hostNach, std::filesystem::last_write_time(hostVon, fehler), fehler);
        chmod(hostNach.c_str(), info.st_mode & 07777);
    }
    return 0;
}

void KopiereNachListe(const char* ziel) {
    const char* liste = Kopierliste();
    const int laenge = DateiLaenge(liste);
    if (laenge < 0) ScrmFehler("%s fehlt", liste);
    // The list buffer holds 19,999 bytes; a longer list is cut there.
    const int lesen = std::min(laenge, Listengroesse - 1);
    std::vector<char> text(Listengroesse, 0);
    if (lesen > 0 && LeseDateiTeil(liste, text.data(), lesen, 0, 0) != lesen)
        ScrmFehler("%s kann nicht gelesen werden", liste);
    MausVerstecken();
    const std::string inhalt(text.data());
    size_t pos = inhalt.find('>');
    std::string quelle, zielVerzeichnis;
    auto zeileBis = [&](size_t von) {
        size_t e = von;
        while (e < inhalt.size() && inhalt[e] != '\r' && inhalt[e] != '\n') ++e;
        return e;
    };
    auto gross = [](std::string s) {
        s = GrossText(s);
        if (s.size() > 127) s.resize(127);
        return s;
    };
    while (pos != std::string::npos && pos < inhalt.size()) {
        // The header >SRC=DST; DST ends at the first CR or blank, the rest of that line names files.
        // A header without "=" is all SRC, with an empty DST.
        const size_t zeilenEnde = zeileBis(pos);
        size_t gleich = inhalt.find('=', pos);
        if (gleich == std::string::npos || gleich > zeilenEnde) gleich = zeilenEnde;
        quelle = gross(inhalt.substr(pos + 1, gleich - pos - 1));
        size_t e = std::min(gleich + 1, zeilenEnde);
        while (e < zeilenEnde && inhalt[e] != ' ') ++e;
        const std::string dst = e > gleich ? gross(inhalt.substr(gleich + 1, e - gleich - 1)) : std::string();
        if (IstFremdpfad(quelle) || IstFremdpfad(dst))
            ScrmFehler("%s: unerlaubter Pfad %s=%s", liste, quelle.c_str(), dst.c_str());
        std::string zielPrefix;
        if (dst == ".") {
            zielPrefix = std::string(ziel) + "\\";
        } else if (!dst.empty()) {
            zielPrefix = std::string(ziel) + "\\" + dst + "\\";
            pc::ErstelleVerzeichnis(std::string(ziel) + "\\" + dst);
        }
        const std::string quellPrefix = quelle.empty() ? "" : quelle + "\\";
        size_t z = e;
        const size_t blockEnde = std::min(inhalt.find('>', e), inhalt.size());
        while (z < blockEnde) {
            const size_t ze = std::min(zeileBis(z), blockEnde);
            const std::string name = gross(inhalt.substr(z, ze - z));
            if (!name.empty()) {
                if (IstFremdpfad(name)) ScrmFehler("%s: unerlaubter Name %s", liste, name.c_str());
                KopiereDatei(quellPrefix.c_str(), zielPrefix.c_str(), name.c_str());
            }
            z = ze;
            while (z < blockEnde && (inhalt[z] == '\r' || inhalt[z] == '\n')) ++z;
        }
        pos = blockEnde < inhalt.size() ? blockEnde : std::string::npos;
    }
    MausZeigen();
}

std::string CdPfad(const char* name) {
    char buchstabe[2];
    const std::string aktuell = pc::AktuellesVerzeichnis();
    const int nummer = aktuell.size() > 1 && aktuell[1] == ':' ? LaufwerkNummer(aktuell.c_str()) : 3;
    LaufwerkBuchstabe(nummer, buchstabe);
    return fmt::format("{}:\\{}", buchstabe, name);
}

void SchreibeIniVorlage(const char* ziel, const char* name) {
    const std::string cdPfad = CdPfad(name);
    VideoEinstellung.Resolution = 1;
    VideoEinstellung.Farbtiefe = 8;
    VideoEinstellung.RGB_Tausch = 0;
    VideoEinstellung.Breitbildschirm = 1;
    const char* vorlage = IniVorlage();
    const int n = DateiLaenge(vorlage);
    // A template that is there but empty gives an empty kori.ini; only a missing one is fatal.
    if (n < 0) ScrmFehler("%s fehlt", vorlage);
    const size_t kapazitaet = static_cast<size_t>(n) + Wachstumsreserve;
    std::vector<char> text(kapazitaet, 0);
    if (LeseDateiTeil(vorlage, text.data(), n, 0, 0) != n) ScrmFehler("%s kann nicht gelesen werden", vorlage);
    const Videoeinstellung& v = VideoEinstellung;
    ErsetzeText(text.data(), kapazitaet, ">PFAD<", (cdPfad + "\\").c_str());
    // The saves and the sound configuration belong to the installed copy, wherever it went.
    ErsetzeText(text.data(), kapazitaet, ">ZIELPFAD<", fmt::format("{}\\KORDAVIN\\", ziel).c_str());
    ErsetzeText(text.data(), kapazitaet, ">Resolution<", fmt::format("{}", v.Resolution).c_str());
    ErsetzeText(text.data(), kapazitaet, ">Farbtiefe<", fmt::format("{}", v.Farbtiefe).c_str());
    ErsetzeText(text.data(), kapazitaet, ">RGB_Tausch<", fmt::format("{}", v.RGB_Tausch).c_str());
    ErsetzeText(text.data(), kapazitaet, ">Breitbildschirm<", fmt::format("{}", v.Breitbildschirm).c_str());
    ErsetzeText(text.data(), kapazitaet, ">Flicker<", fmt::format("{}", v.Flicker).c_str());
    const std::string datei = fmt::format("{}\\KORDAVIN\\kori.ini", ziel);
    const int32_t laenge = static_cast<int32_t>(std::strlen(text.data()));
    if (SchreibeDateiSicher(datei.c_str(), text.data(), laenge, 0) != laenge)
        ScrmFehler("%s kann nicht geschrieben werden", datei.c_str());
}

void WechsleVerzeichnis(const char* pfad) {
    char kopie[128], laufwerk[16];
    Kopiere(kopie, sizeof kopie, pfad);
    PruefePfad(kopie, laufwerk);
    pc::WechsleVerzeichnis(kopie);
}

void WaehleLaufwerk(char* pfad) {
    char kopie[128], laufwerk[16];
    Kopiere(kopie, sizeof kopie, pfad);
    PruefePfad(kopie, laufwerk);
    while (MausTasten() != 0) {
    }
    struct Eintrag {
        char buchstabe;
        int32_t frei;
    };
    std::vector<Eintrag> liste;
    for (int nr = 3; nr <= 26; ++nr) {
        const int32_t frei = FreierPlatz(nr);
        if (frei <= -1) break;
        liste.push_back({static_cast<char>('A' + nr - 1), frei});
    }
    const int fh = Fh();
    Unten("Wählen Sie bitte jetzt das Laufwerk aus!");
    Zeile(0, fmt::format("Platzbedarf des Spiels {} Mb", Platzbedarf / 1000000));
    size_t zeilen = 0;
    for (size_t i = 0; i < liste.size() && i < 7 && liste[i].frei > 0 && liste[i].frei >= Platzbedarf; ++i) {
        const int y = static_cast<int>(i + 2) * 16;
        ZeigeTitel(SchirmGroesse.Breite / 2 - 100, y, 200, 16, " ", 6, 1);
        SetzeTextFarbe(3);
        const std::string text = fmt::format(" LW: {}  {} Mb frei", liste[i].buchstabe, liste[i].frei / 1000000);
        SchreibeText(y + 8 + fh / 2, SchirmGroesse.Breite / 2 - 90, 184, text.c_str(), Linksbuendig, 0);
        zeilen = i + 1;
    }
    for (bool fertig = zeilen == 0; !fertig;) {
        for (size_t i = 0; i < zeilen && !fertig; ++i) {
            const int y = static_cast<int>(i + 2) * 16;
            if (MausTasten() != MausLinks || !MausImBereich(SchirmGroesse.Breite / 2 - 100, y, 200, 16)) continue;
            if (liste[i].frei > Platzbedarf) {
                pfad[0] = liste[i].buchstabe;
                fertig = true;
            } else {
                MeldungOk(SchirmGroesse.Breite / 2 - 125, SchirmGroesse.Hoehe / 2 - 25, 250, 50,
                          Dostext("Auf diesem Laufwerk ist nicht genügend Platz.").c_str(), 6, 2);
            }
        }
    }
    while (MausTasten() != 0) {
    }
    ZeigeBild(0);
}

int InstallHaupt() {
    SetzeBibliotheksvariante(Bibliotheksvariante::Einrichtung);
    std::printf("Main Ok ......\n.\n.\n.\n");
    SetzeVga320();
    ScrmInit(0, "install.ini");
    if (FontKopf* font = LadeFont("instfont"))
        SetzeFont(font);
    else
        ScrmFehler("LadeFont");
    ZeigeHintergrund("install.piz");
    SetzeTextFarbe(1);
    ZeigeTitel(10, 3, 300, Fh() + 4, "Kordavine - Installation auf die Festplatte", 6, 1);
    WarteAufKlick(20);
    while (MausTasten() != 0) {
    }
    ZeigeBild(0);
    do {
        WaehleInstallationsart();
    } while (WaehlePfad(Zielpfad) != 0);
    LegeVerzeichnisseAn(Zielpfad);
    KopiereNachListe(Zielpfad);
    SchreibeIniVorlage(Zielpfad, "KORDAVIN");
    ZeigeBild(0);
    SchirmGroesse = {640, 480};
    const std::string ziel = Zielpfad;
    std::snprintf(Zielpfad, sizeof Zielpfad, "%s\\KORDAVIN", ziel.c_str());
    KonfiguriereSpiel(Zielpfad);
    WechsleVerzeichnis(Zielpfad);
    MeldungOk(640 / 2 - 175, 480 / 2 - 40, 350, 160,
              " Die Installation ist abgeschlossen. Starten Sie das Programm mit dem Befehl KORDAVIN.BAT", 6, 1);
    WechsleVerzeichnis(ziel.c_str());
    return ScrmExit();
}
