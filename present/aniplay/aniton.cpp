// The film's sound stream.
#include "present/aniplay/aniton.h"

#include <algorithm>
#include <cstring>

#include "platform/klang.h"
#include "scrmodul/sound/klangstart.h"

TonKitTabelle TonKit;
TonStrom AniTon;

namespace {

int KeinDigitalLeer() {
    return 1;
}

uint8_t Stille(const TonStrom& s) {
    return s.AusBits == 8 ? 0x80 : 0;
}

void* AniHoleSpeicher(int32_t n) {
    return AniZugriff.Belegen ? AniZugriff.Belegen(n) : nullptr;
}
void AniGibSpeicher(void* p) {
    if (p && AniZugriff.Freigeben) AniZugriff.Freigeben(p);
}

// The kit of the platform, which the stream drives directly.
int KitKeinDigital() {
    return sdNoDigital;
}
int32_t KitGroesse(int32_t eingabe, int rate, int kanaele, int bits, int art, int ausrichtung, int32_t* ausgabe,
                   int* ausKanaele, int* ausBits) {
    uint32_t aus = 0;
    const uint32_t noetig = sdConvertedSize(static_cast<uint32_t>(std::max(0, eingabe)), rate, kanaele, bits, art,
                                            ausrichtung, &aus, ausKanaele, ausBits);
    *ausgabe = static_cast<int32_t>(std::min<uint32_t>(aus, 0x7FFFFFFF));
    return static_cast<int32_t>(std::min<uint32_t>(noetig, 0x7FFFFFFF));
}
int32_t KitWandle(uint8_t* daten, int32_t laenge, int rate, int kanaele, int bits, int art, int ausrichtung,
                  int32_t puffergroesse) {
    return static_cast<int32_t>(sdConvertWave(daten, static_cast<uint32_t>(std::max(0, laenge)), rate, kanaele, bits,
                                              art, ausrichtung, static_cast<uint32_t>(std::max(0, puffergroesse))));
}
int KitSpiele(uint8_t* daten, int32_t laenge, int lautstaerke, int tonhoehe, int pan, int kanaele, int bits,
              int schleife) {
    return sdPlaySample(daten, static_cast<uint32_t>(std::max(0, laenge)), lautstaerke, tonhoehe, pan, kanaele, bits,
                        schleife);
}
int32_t KitPosition(int handle) {
    return sdVoicePosition(static_cast<uint16_t>(handle));
}
int32_t KitLeseposition(int handle) {
    return sdVoiceReadPosition(static_cast<uint16_t>(handle));
}
void KitStoppe(int handle) {
    sdStopVoice(static_cast<uint16_t>(handle));
}

}  // namespace

void SetzeTonKitStandard() {
    TonKit = TonKitTabelle{KitKeinDigital,  KitGroesse, KitWandle,       KitSpiele,  KitPosition,
                           KitLeseposition, KitStoppe,  sdStopAllVoices, StarteFade, FadeSchritt};
}

void SetzeTonKitLeer() {
    TonKit = TonKitTabelle{};
    TonKit.KeinDigital = KeinDigitalLeer;
}

namespace {
struct TonKitStart {
    TonKitStart() { SetzeTonKitStandard(); }
} tonKitStart;
}  // namespace

void TonStromLoeschen(TonStrom& s) {
    s = TonStrom{};
}

int TonStromAnlegen(TonStrom& s) {
    if (s.Rate == 0 || s.Kanaele == 0 || s.Bits == 0 || !TonKit.UmgerechneteGroesse) {
        s.Stumm = 1;  // nothing to size the blocks by: the film plays silent
        s.Aktiv = 0;
        return -1;
    }
    auto* ring = static_cast<uint8_t*>(AniHoleSpeicher(TonRingGroesse));
    if (!ring) {
        TonStromBeenden(s);
        return -1;
    }
    RingInit(s.Ring, ring, TonRingGroesse, 0, 0);
    const int32_t probe = s.Ausrichtung < 16 ? s.Ausrichtung * 8 : 8;
    int32_t b8 = 0;
    int kan = 0, bits = 0;
    TonKit.UmgerechneteGroesse(probe, s.Rate, s.Kanaele, s.Bits, s.Art, s.Ausrichtung, &b8, &kan, &bits);
    if (b8 <= 0) {
        TonStromBeenden(s);
        return -1;
    }
    s.Eingabeblock = b8 < 8192 ? ((b8 + 8191) / b8) * 8 : 8;
    const int32_t noetig = TonKit.UmgerechneteGroesse(s.Eingabeblock, s.Rate, s.Kanaele, s.Bits, s.Art, s.Ausrichtung,
                                                      &s.Ausgabeblock, &s.AusKanaele, &s.AusBits);
    if (s.Ausgabeblock <= 0 || s.AusKanaele <= 0 || s.AusBits <= 0) {
        TonStromBeenden(s);
        return -1;
    }
    s.Wandelgroesse = noetig;
    if (noetig > s.Ausgabeblock) {
        s.Wandelpuffer = static_cast<uint8_t*>(AniHoleSpeicher(noetig));
        if (!s.Wandelpuffer) {
            TonStromBeenden(s);
            return -1;
        }
    }
    s.Stimmpuffer = static_cast<uint8_t*>(AniHoleSpeicher(TonBloecke * s.Ausgabeblock));
    if (!s.Stimmpuffer) {
        TonStromBeenden(s);
        return -1;
    }
    std::memset(s.Stimmpuffer, Stille(s), static_cast<size_t>(TonBloecke * s.Ausgabeblock));
    return 0;
}

uint32_t TonBlockFuellen(TonStrom& s, int block, uint32_t p) {
    uint8_t* ziel = s.Stimmpuffer + int64_t{block} * s.Ausgabeblock;
    if (p >= s.Gesamt) {
        std::memset(ziel, Stille(s), static_cast<size_t>(s.Ausgabeblock));
        return s.Gesamt;
    }
    const int32_t n = static_cast<int32_t>(std::min<uint32_t>(s.Gesamt - p, static_cast<uint32_t>(s.Eingabeblock)));
    if (RingBelegt(s.Ring) < n) return p;
    uint8_t* puffer = s.Wandelpuffer ? s.Wandelpuffer : ziel;
    const int32_t gelesen = RingLesen(s.Ring, puffer, n);
    s.Fehlbetrag = n - gelesen;
    const int32_t groesse = s.Wandelpuffer ? s.Wandelgroesse : s.Ausgabeblock;
    int32_t laenge = TonKit.WandleWelle
                         ? TonKit.WandleWelle(puffer, gelesen, s.Rate, s.Kanaele, s.Bits, s.Art, s.Ausrichtung, groesse)
                         : 0;
    laenge = std::clamp(laenge, 0, s.Ausgabeblock);
    if (s.Wandelpuffer) std::memcpy(ziel, s.Wandelpuffer, static_cast<size_t>(laenge));
    if (laenge < s.Ausgabeblock) std::memset(ziel + laenge, Stille(s), static_cast<size_t>(s.Ausgabeblock - laenge));
    return p + static_cast<uint32_t>(n);
}

int TonStromStarten(TonStrom& s, int32_t einblendenMs) {
    if (!s.Aktiv || !s.Stimmpuffer) return 0;
    uint32_t p = 0;
    s.LetzterBlock = 0;
    for (int k = 0; k < TonBloecke; ++k) {
        const uint32_t neu = TonBlockFuellen(s, k, p);
        if (neu == p) break;
        p = neu;
        s.LetzterBlock = k;
    }
    s.Eingabestelle = p;
    s.LetztePosition = 0;
    s.Umlaeufe = 0;
    s.Stimme = TonKit.SpieleProbe ? TonKit.SpieleProbe(s.Stimmpuffer, TonBloecke * s.Ausgabeblock, 0, 64, 64,
                                                       s.AusKanaele, s.AusBits, 1)
                                  : KeineStimme;
    if (s.Stimme != KeineStimme && TonKit.StarteFade) TonKit.StarteFade(-2, s.Stimme, 0, 127, -1, -1, einblendenMs, -1);
    return 0;
}

void TonStromAusblenden(TonStrom& s, int32_t ausblendenMs) {
    if (!s.Aktiv || s.Stimme == KeineStimme || !TonKit.StarteFade) return;
    TonKit.StarteFade(-2, s.Stimme, 127, 0, -1, -1, ausblendenMs, -1);
}

int32_t TonStromNachfuellen(TonStrom& s) {
    if (!s.Aktiv || s.Stimme == KeineStimme || !s.Stimmpuffer || !TonKit.StimmenPosition) return -1;
    for (;;) {
        const int32_t position = TonKit.StimmenPosition(s.Stimme);
        if (position < 0) return -1;
        const int spielt = std::min(TonBloecke - 1, position / s.Ausgabeblock);
        const int naechster = (s.LetzterBlock + 1) % TonBloecke;
        if (naechster == spielt) return position;
        const uint32_t neu = TonBlockFuellen(s, naechster, s.Eingabestelle);
        if (neu == s.Eingabestelle) return position;
        s.Eingabestelle = neu;
        s.LetzterBlock = naechster;
    }
}

int TonStromBeenden(TonStrom& s) {
    if (s.Stimmpuffer) std::memset(s.Stimmpuffer, Stille(s), static_cast<size_t>(TonBloecke * s.Ausgabeblock));
    if (s.Stimme != KeineStimme && TonKit.StoppeStimme) TonKit.StoppeStimme(s.Stimme);
    s.Stimme = KeineStimme;
    AniGibSpeicher(s.Stimmpuffer);
    AniGibSpeicher(s.Wandelpuffer);
    AniGibSpeicher(s.Ring.Puffer);
    s.Stimmpuffer = s.Wandelpuffer = nullptr;
    RingLoeschen(s.Ring);
    s.Aktiv = 0;
    return 0;
}

void TonStromStoppen(TonStrom& s) {
    if (s.Stimme != KeineStimme && TonKit.StoppeStimme) TonKit.StoppeStimme(s.Stimme);
    s.Stimme = KeineStimme;
    if (TonKit.StoppeAlleStimmen) TonKit.StoppeAlleStimmen();
}

int32_t TonStromPosition(TonStrom& s, int32_t samplesJeBild) {
    if (!s.Aktiv || samplesJeBild <= 0 || s.Stimme == KeineStimme || !TonKit.StimmenLeseposition || s.AusKanaele <= 0 ||
        s.AusBits <= 0)
        return 0;
    const int32_t q = TonKit.StimmenLeseposition(s.Stimme);
    if (q < s.LetztePosition) ++s.Umlaeufe;
    s.LetztePosition = q;
    const int64_t bytes = int64_t{q} + int64_t{s.Umlaeufe} * TonBloecke * s.Ausgabeblock;
    return static_cast<int32_t>((((bytes * 16) / samplesJeBild) * 16 / s.AusKanaele) * 8 / s.AusBits);
}
