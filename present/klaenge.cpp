// Sound effects, music titles and the .ANC companion.
#include "present/klaenge.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "scrmodul/files/dateizugriff.h"
#include "scrmodul/sound/klangstart.h"

KlangKanal KlangKanaele[KlangKanalAnzahl];
int32_t LetzterKlang = 0;
int32_t MusikFM = 0;

namespace {

Klangbindung Bindung;
int32_t Aus = 0;

int32_t& Wert(int32_t* p) {
    return p ? *p : Aus;
}

std::string Gross(const char* text) {
    std::string s = text ? text : "";
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

void LeereKanal(KlangKanal& k) {
    k.Handle = 0;
    k.Pan = k.Lautstaerke = k.Schleife = 0;
}

void SpieleListe(const char* const* liste) {
    if (Wert(Bindung.MusikAn) != 1) return;
    StoppeMusik();
    MusikListe(liste, -1);
}

constexpr int AnkerGroesse = 8000;
char AnkerName[260] = {};
char AnkerPuffer[AnkerGroesse + 1] = {};

}  // namespace

void SetzeKlangbindung(const Klangbindung& bindung) {
    Bindung = bindung;
}
const Klangbindung& HoleKlangbindung() {
    return Bindung;
}
int TonErlaubt() {
    return Wert(Bindung.Soundkarte) == 1 && Wert(Bindung.GeraeuscheAn) == 1 ? 1 : 0;
}

void InitKlang(bool mitFm) {
    for (KlangKanal& k : KlangKanaele) {
        LeereKanal(k);
        std::snprintf(k.Name, sizeof k.Name, " ");
    }
    uint32_t marke = 0;
    int bits = 0, rate = 0, kanaele = 0;
    if (HoleSoundFormat(&marke, &bits, &rate, &kanaele) == 0) {
        Wert(Bindung.Soundkarte) = 1;
    } else {
        Wert(Bindung.Soundkarte) = 0;
        Wert(Bindung.GeraeuscheAn) = 0;
    }
    if (mitFm) MusikFM = MusikIstFM();
}

int LadeKlangKanal(const char* pfad) {
    for (int i = 0; i < KlangKanalAnzahl; ++i) {
        if (KlangKanaele[i].Handle != 0) continue;
        const int handle = LadeSound(pfad);
        if (handle == 0) return -1;
        KlangKanaele[i].Handle = handle;
        return i;
    }
    return -1;
}

void StoppeKlaenge() {
    for (KlangKanal& k : KlangKanaele) {
        if (k.Handle == 0 && k.Schleife != -1) continue;
        StoppeSound(k.Handle);
        FreiSound(k.Handle);
        LeereKanal(k);
    }
}

int SpieleWav(const char* name, int schleife) {
    // The caller's name stays as it is: literals are passed.
    const std::string gross = Gross(name);
    if (gross == "DUMMY" || Wert(Bindung.Soundkarte) != 1 || Wert(Bindung.GeraeuscheAn) != 1) return -1;
    char pfad[400];
    std::snprintf(pfad, sizeof pfad, "%s%s", Bindung.Soundpfad ? Bindung.Soundpfad : "", gross.c_str());
    // A new effect ends every effect that still plays, the ambient loop included.
    StoppeKlaenge();
    const int kanal = LadeKlangKanal(pfad);
    if (kanal < 0) return -1;
    KlangKanal& k = KlangKanaele[kanal];
    k.Pan = 64;
    k.Lautstaerke = 127;
    k.Schleife = schleife == 1 ? -1 : 0;
    SoundLautstaerke(k.Handle, k.Schleife, 64, 127);
    SpieleSound(k.Handle);
    LetzterKlang = k.Handle;
    return 0;
}

void GibKlaengeFrei() {}

void StoppeTitel() {
    StoppeMusik();
}

void SpieleMusiktitel(const char* name) {
    if (!name) return;
    std::string titel[2];
    const char* liste[3] = {nullptr, nullptr, nullptr};
    const std::string gross = Gross(name);
    if (MusikFM == 1) {
        titel[0] = name;
    } else if (gross == "SCHLACHT.MID") {
        titel[0] = "schlacht.mpu";
        titel[1] = "schlach2.mpu";
    } else {
        // the stem with "mpu" behind its first "."; a name without one is no music file
        const size_t punkt = gross.find('.');
        if (punkt == std::string::npos) return;
        titel[0] = gross.substr(0, punkt + 1) + "mpu" + (gross.size() > punkt + 4 ? gross.substr(punkt + 4) : "");
    }
    liste[0] = titel[0].c_str();
    if (!titel[1].empty()) liste[1] = titel[1].c_str();
    SpieleListe(liste);
}

void SpieleThemenmusik() {
    static const char* const fm[] = {"th1.mid", "th2.mid", "th3.mid", "th4.mid", nullptr};
    static const char* const mpu[] = {"th1.mpu", "th2.mpu", "th3.mpu", "th4.mpu", "th6.mpu", "th5.mpu", nullptr};
    SpieleListe(MusikFM == 1 ? fm : mpu);
}

void LadeAnkerdatei(const char* logikdatei) {
    std::memset(AnkerPuffer, 0, sizeof AnkerPuffer);
    std::snprintf(AnkerName, sizeof AnkerName, "%s", Gross(logikdatei).c_str());
    // Only the file name's "LGK" is replaced, not one in a directory.
    char* dateiname = AnkerName;
    for (char* p = AnkerName; *p; ++p)
        if (*p == '\\' || *p == '/' || *p == ':') dateiname = p + 1;
    char* lgk = std::strstr(dateiname == AnkerName ? AnkerName + 1 : dateiname, "LGK");
    if (lgk) std::memcpy(lgk, "ANC", 3);
    const int n = DateiLaenge(AnkerName);
    if (n <= 0 || LeseDateiTeil(AnkerName, AnkerPuffer, std::min(n, AnkerGroesse), 0, 0) <= 0) AnkerName[0] = 0;
}

const char* HoleAnkerName() {
    return AnkerName;
}

namespace {
/// Reads x, y, w, h behind "B=" or "T="; false when the line holds no such box.
bool LeseKasten(const char* zeile, const char* zeilenende, char buchstabe, int werte[4]) {
    for (const char* p = zeile; p < zeilenende; ++p) {
        if (*p != buchstabe || p + 1 >= zeilenende || p[1] != '=') continue;
        const char* q = p + 1;
        while (q < zeilenende && *q == '=') ++q;
        for (int i = 0; i < 4; ++i) {
            char zahl[11] = {};
            int n = 0;
            const char ende = i < 3 ? ',' : ';';
            while (q < zeilenende && *q != ende && *q != '\n') {
                if (n < 10) zahl[n++] = *q;
                ++q;
            }
            werte[i] = std::atoi(zahl);
            if (q < zeilenende && *q == ende) ++q;
        }
        return true;
    }
    return false;
}
}  // namespace

void HoleAnkerRahmen(const char* name, int art, int& x, int& y, int& w, int& h) {
    if (art != 0 && art != 1) return;
    int werte[4] = {300, 80, 320, 250};
    if (art == 1) werte[0] = 20, werte[1] = 70, werte[2] = 270, werte[3] = 300;
    bool gefunden = false;
    const std::string gesucht = Gross(name).substr(0, 12);
    if (AnkerName[0] && !gesucht.empty()) {
        const char* ende = AnkerPuffer + std::strlen(AnkerPuffer);
        for (const char* p = AnkerPuffer; p < ende && !gefunden; ++p) {
            if (*p != '>') continue;
            const char* q = p + 1;
            while (q < ende && *q == ' ') ++q;
            std::string eintrag;
            while (q < ende && !std::strchr(" =,;\r\n", *q)) eintrag += *q++;
            if (Gross(eintrag.c_str()).substr(0, 12) != gesucht) continue;
            const char* zeilenende = std::find(q, ende, '\n');
            int kasten[4];
            if (LeseKasten(q, zeilenende, art == 0 ? 'B' : 'T', kasten)) std::copy(kasten, kasten + 4, werte);
            gefunden = true;
        }
    }
    x = std::clamp(werte[0], 0, 640);
    y = std::clamp(werte[1], 0, 480);
    w = werte[2];
    h = werte[3];
    if (w > 640 - x) w = 640 - x - 5;
    if (h > 480 - y) h = 480 - y - 5;
    if (w < 0) w = art == 0 ? 10 : 50;
    if (h < 0) h = art == 0 ? 10 : 50;
}
