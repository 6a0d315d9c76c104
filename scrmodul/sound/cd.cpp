// CD audio requests through DOS memory to the machine's CD driver.
#include "scrmodul/sound/cd.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/cdlaufwerk.h"
#include "scrmodul/core/dpmi.h"

uint16_t CdAktuellesLaufwerk = 0;
uint32_t CdSpurStart = 0;
uint8_t CdSpurSteuerung = 0;
uint8_t CdDiskBlock[7] = {};
uint8_t CdQBlock[11] = {};
uint16_t CdLetzteFunktion = 0;

namespace {

constexpr size_t IoctlLaenge = 28, SpielLaenge = 22, KurzLaenge = 13;
constexpr uint8_t IoctlEin = 3, IoctlAus = 12, Spielen = 0x84, Anhalten = 0x85, Fortsetzen = 0x88;
constexpr uint16_t Unbeantwortet = CdFehler | CdErledigt | 0x0C;  // general failure

void Schreibe16(uint8_t* p, uint16_t w) {
    p[0] = static_cast<uint8_t>(w);
    p[1] = static_cast<uint8_t>(w >> 8);
}
void Schreibe32(uint8_t* p, uint32_t w) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(w >> (8 * i));
}
uint16_t Lies16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t Lies32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

uint16_t Sende(uint8_t* kopf, size_t laenge, uint8_t befehl, std::span<uint8_t> puffer = {}) {
    std::memset(kopf, 0, laenge);
    kopf[0] = static_cast<uint8_t>(laenge);
    kopf[2] = befehl;
    if (!puffer.empty()) Schreibe16(kopf + 18, static_cast<uint16_t>(puffer.size()));
    if (CdAnfrage({kopf, laenge}, CdAktuellesLaufwerk, puffer) != 0) return Unbeantwortet;
    return Lies16(kopf + 3);
}

uint16_t IoctlAusgabe(uint8_t code, int wert = -1) {
    uint8_t kopf[IoctlLaenge];
    uint8_t block[5] = {code, static_cast<uint8_t>(wert < 0 ? 0 : wert), 0, 0, 0};
    return Sende(kopf, sizeof kopf, IoctlAus, block);
}

uint16_t IoctlEingabe(std::span<uint8_t> block) {
    uint8_t kopf[IoctlLaenge];
    return Sende(kopf, sizeof kopf, IoctlEin, block);
}

int Merke(uint16_t funktion) {
    CdLetzteFunktion = funktion;
    return 0;
}

}  // namespace

int CdAnfrage(std::span<uint8_t> kopf, int laufwerk, std::span<uint8_t> puffer) {
    if (kopf.size() < KurzLaenge) return 10;
    uint8_t befehl = kopf[2];
    bool mitPuffer = befehl != Spielen && befehl != Anhalten && befehl != Fortsetzen && !puffer.empty();
    uint16_t selKopf = 0, segKopf = 0, selPuffer = 0, segPuffer = 0;
    if (DosSpeicherHolen(static_cast<uint32_t>(kopf.size()), &selKopf, &segKopf) != 0) return 10;
    if (mitPuffer && DosSpeicherHolen(static_cast<uint32_t>(puffer.size()), &selPuffer, &segPuffer) != 0) {
        DosSpeicherFrei(selKopf);
        return 11;
    }
    uint8_t* dosKopf = DosAdresse(segKopf);
    uint8_t* dosPuffer = mitPuffer ? DosAdresse(segPuffer) : nullptr;
    std::memcpy(dosKopf, kopf.data(), kopf.size());
    if (mitPuffer) {
        std::memcpy(dosPuffer, puffer.data(), puffer.size());
        if (kopf.size() >= 18) Schreibe32(dosKopf + 14, uint32_t{segPuffer} << 16);  // segment:0
    }
    bool beantwortet =
        pc::HoleCdTreiber().Anfrage(laufwerk, {dosKopf, kopf.size()},
                                    mitPuffer ? std::span<uint8_t>{dosPuffer, puffer.size()} : std::span<uint8_t>{});
    if (!beantwortet) Schreibe16(dosKopf + 3, Unbeantwortet);
    std::memcpy(kopf.data(), dosKopf, kopf.size());
    if (mitPuffer) {
        std::memcpy(puffer.data(), dosPuffer, puffer.size());
        DosSpeicherFrei(selPuffer);
    }
    DosSpeicherFrei(selKopf);
    return 0;
}

int CdLaufwerke() {
    int erstes = 0;
    int anzahl = pc::HoleCdTreiber().Laufwerke(erstes);
    if (anzahl <= 0) return -1;
    CdAktuellesLaufwerk = static_cast<uint16_t>(erstes);
    return anzahl;
}

int CdBereit(int laufwerk) {
    CdAktuellesLaufwerk = static_cast<uint16_t>(laufwerk);
    if (CdStatus() & 1) return 0;
    return (CdDiskInfo() & CdFehler) ? 0 : 1;
}

uint16_t CdReset() {
    return IoctlAusgabe(2);
}
uint16_t CdSchliessen() {
    return IoctlAusgabe(5);
}
uint16_t CdAuswerfen() {
    return IoctlAusgabe(0);
}
uint16_t CdVerriegeln() {
    return IoctlAusgabe(1, 1);
}
uint16_t CdEntriegeln() {
    return IoctlAusgabe(1, 0);
}

uint16_t CdSpurInfo(int spur) {
    uint8_t block[7] = {11, static_cast<uint8_t>(spur), 0, 0, 0, 0, 1};
    uint16_t status = IoctlEingabe(block);
    CdSpurStart = Lies32(block + 2);
    CdSpurSteuerung = block[6];
    return status;
}

uint16_t CdSpiele(uint32_t frames) {
    if (CdSpurSteuerung & 0x40) return 0xFFFF;
    uint8_t kopf[SpielLaenge];
    std::memset(kopf, 0, sizeof kopf);
    kopf[0] = SpielLaenge;
    kopf[2] = Spielen;
    kopf[13] = CdSpurSteuerung & 0x0F;
    Schreibe32(kopf + 14, CdSpurStart);
    Schreibe32(kopf + 18, frames);
    if (CdAnfrage(kopf, CdAktuellesLaufwerk) != 0) return Unbeantwortet;
    return Lies16(kopf + 3);
}

uint16_t CdStopp() {
    uint8_t kopf[KurzLaenge];
    return Sende(kopf, sizeof kopf, Anhalten);
}
uint16_t CdWeiter() {
    uint8_t kopf[KurzLaenge];
    return Sende(kopf, sizeof kopf, Fortsetzen);
}

uint16_t CdDiskInfo() {
    std::memset(CdDiskBlock, 0, sizeof CdDiskBlock);
    CdDiskBlock[0] = 10;
    return IoctlEingabe(CdDiskBlock);
}

uint32_t CdStatus() {
    uint8_t block[5] = {6, 0, 0, 0, 0};
    IoctlEingabe(block);
    return Lies32(block + 1);
}

uint16_t CdPosition() {
    std::memset(CdQBlock, 0, sizeof CdQBlock);
    CdQBlock[0] = 12;
    CdQBlock[1] = 1;
    return IoctlEingabe(CdQBlock);
}

int CdLeseVtoc(std::span<uint8_t> puffer, int laufwerk, int index) {
    return pc::HoleCdTreiber().LeseVtoc(laufwerk, index, puffer);
}

uint32_t MsfZuFrames(uint32_t msf) {
    uint32_t m = (msf >> 16) & 0xFF, s = (msf >> 8) & 0xFF, f = msf & 0xFF;
    return (m * 60 + s) * 75 + f;
}

uint32_t FramesZuMsf(uint32_t frames) {
    uint32_t m = frames / 75 / 60, s = frames / 75 % 60, f = frames % 75;
    return ((m & 0xFF) << 16) | (s << 8) | f;
}

const char* MsfText(uint32_t msf) {
    static char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", (msf >> 16) & 0xFF, (msf >> 8) & 0xFF, msf & 0xFF);
    return text;
}

void NichtsTun() {}

int CdFunktion1500() {
    return Merke(0x1500);
}
int CdFunktion1501() {
    return Merke(0x1501);
}
int CdFunktion1502() {
    return Merke(0x1502);
}
int CdFunktion1503() {
    return Merke(0x1503);
}
int CdFunktion1504() {
    return Merke(0x1504);
}
int CdFunktion1506() {
    return Merke(0x1506);
}
int CdFunktion1507() {
    return Merke(0x1507);
}
int CdFunktion1508() {
    return Merke(0x1508);
}
int CdFunktion1509() {
    return Merke(0x1509);
}
int CdFunktion150A() {
    return Merke(0x150A);
}
int CdFunktion150C() {
    return Merke(0x150C);
}
int CdFunktion150D() {
    return Merke(0x150D);
}
int CdFunktion150E() {
    return Merke(0x150E);
}
int CdFunktion150F() {
    return Merke(0x150F);
}
