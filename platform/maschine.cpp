// The machine itself: video state, DAC, timer, keyboard ring, mouse driver, clock and the one pump.
// The hosts only deliver events and show pictures.
#include "platform/maschine.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/eingang.h"
#include "platform/host.h"

namespace pc {

using namespace intern;

namespace {

constexpr uint64_t PitTakt = 1'193'181;  // Hz of the interval timer's input clock
/// The retrace bit is set for the first tenth of every frame (the vertical blank).
constexpr uint64_t RetraceNs = FrameNs / 10;
/// A poll takes the host's events at most this often (they cost microseconds).
constexpr uint64_t EreignisabstandNs = 2 * NsJeMs;
/// Polls this close to each other, this many in a row, mean "the program only waits".
constexpr uint64_t LeerlaufAbstandNs = 20'000;
constexpr int LeerlaufAbfragen = 256;
/// After such a sleep, while the program still only polls, this many suffice: it is known to wait,
/// and each further frame of waiting costs a sixteenth of the polls, still a dozen between two sleeps.
constexpr int LeerlaufAbfragenDanach = 16;
/// Longest step of a `Warte`: the script's commands keep their millisecond, the window's events
/// come at least this often.
constexpr uint64_t SkriptschrittNs = 1 * NsJeMs;
constexpr uint64_t FensterschrittNs = 10 * NsJeMs;
/// A picture that stood still for this many frame checks (half a second) is checked only every
/// `PruefabstandInRuhe`th frame while nothing gives cause to look sooner.
constexpr int RuhigeFrames = 35;
constexpr int PruefabstandInRuhe = 4;

// BIOS data area offsets (from 400h).
constexpr int BiosUmschalt = 0x17, BiosUmschaltErweitert = 0x18, BiosKopf = 0x1A, BiosEnde = 0x1C,
              BiosRingAnfang = 0x1E, BiosRingSchluss = 0x3E, BiosRingStart = 0x80, BiosRingStopp = 0x82;

volatile std::sig_atomic_t UnterbrechungErhalten = 0;

extern "C" void BeiUnterbrechung(int) {
    UnterbrechungErhalten = 1;
}

struct Bildkennung {
    bool grafik = false, an = true;
    int breite = 0, hoehe = 0, bpp = 0, zeilenbytes = 0;
    uint32_t start = 0;
    bool operator==(const Bildkennung&) const = default;
};

struct Maschine {
    std::unique_ptr<Host> host;
    bool gestartet = false;
    bool skriptGewaehlt = false;
    std::string skriptText, skriptName;
    bool endeBeiSchluss = true;

    // Video.
    bool grafik = false, an = true;
    int breite = 640, hoehe = 480, bpp = 8, zeilenbytes = 640;
    uint32_t start = 0;
    std::array<uint8_t, 768> dac{};
    std::vector<uint8_t> speicher = std::vector<uint8_t>(VideospeicherGroesse);

    // Presentation at the frame boundary.
    uint64_t letzterFrame = ~uint64_t{0};
    bool bildErzwingen = true;
    Bildkennung gezeigt;
    std::array<uint8_t, 768> gezeigteDac{};
    std::vector<uint8_t> gezeigteZeilen;
    Monitorbild bild;  ///< what the window host shows, converted where it changed
    std::vector<Bildrechteck> geaendert;
    int ruhigeFrames = 0;        ///< frame checks in a row that found the picture unchanged
    int ausgelassen = 0;         ///< frame checks left out since the last one
    bool anlassZumSehen = true;  ///< input, a retrace read or a new video state since the last check

    // Timer.
    TimerRoutine timer = nullptr;
    uint32_t teiler = 65536;
    uint64_t timerBasis = 0, ticks = 0, timerGeneration = 0;

    // Keyboard.
    std::array<uint8_t, 256> bios{};
    TastaturRoutine tastatur = nullptr;
    Tastenpuffer tasten;
    AbbruchRoutine abbruch = nullptr;
    bool abbruchWartet = false;

    // Mouse driver.
    int xmax = 639, ymax = 199, mausX = 320, mausY = 100, knoepfe = 0;
    MausRoutine mausRoutine = nullptr;
    int mausMaske = 0;
    Mauspuffer maus;
    Randfuehrung rand;
    bool fensterzeigerBekannt = false;
    int fensterSpalte = 0, fensterZeile = 0;
    int gemeldetX = -1, gemeldetY = -1;

    // Pump.
    uint64_t abfragen = 0, letzteEreignisse = 0;
    bool imPumpen = false;
    int dichte = 0;
    bool wartetNur = false;         ///< the pump slept for idle polls, and the polls since were idle too
    bool imRetraceGesehen = false;  ///< the last retrace check found the retrace
    uint64_t letzteAbfrage = 0;

    uint32_t zufall = 1;

    Maschine() { SetzeBiosZurueck(); }

    void SetzeBiosZurueck() {
        bios.fill(0);
        SchreibeWort(BiosKopf, BiosRingAnfang);
        SchreibeWort(BiosEnde, BiosRingAnfang);
        SchreibeWort(BiosRingStart, BiosRingAnfang);
        SchreibeWort(BiosRingStopp, BiosRingSchluss);
    }
    uint16_t LeseWort(int stelle) const { return static_cast<uint16_t>(bios[stelle] | bios[stelle + 1] << 8); }
    void SchreibeWort(int stelle, uint16_t wert) {
        bios[stelle] = static_cast<uint8_t>(wert);
        bios[stelle + 1] = static_cast<uint8_t>(wert >> 8);
    }
};

Maschine& M() {
    static Maschine maschine;
    return maschine;
}

int BytesJePixel(int bpp) {
    return bpp == 8 ? 1 : bpp == 24 ? 3 : 2;
}

// ---- keyboard ring -----------------------------------------------------------------------------

// Head and tail hold offsets from 400h; a position outside the ring (a program wrote nonsense)
// counts as the ring's start, so no access leaves the BIOS area.
int RingStelle(int wert) {
    return wert >= BiosRingAnfang && wert < BiosRingSchluss ? wert & ~1 : BiosRingAnfang;
}

int RingWeiter(int stelle) {
    return stelle + 2 >= BiosRingSchluss ? BiosRingAnfang : stelle + 2;
}

bool RingBelegt() {
    const Maschine& m = M();
    return RingStelle(m.LeseWort(BiosKopf)) != RingStelle(m.LeseWort(BiosEnde));
}

void LegeInRing(uint16_t wort) {
    Maschine& m = M();
    const int ende = RingStelle(m.LeseWort(BiosEnde));
    const int weiter = RingWeiter(ende);
    if (weiter == RingStelle(m.LeseWort(BiosKopf))) return;  // full: the PC beeps and drops it
    m.SchreibeWort(ende, wort);
    m.SchreibeWort(BiosEnde, static_cast<uint16_t>(weiter));
}

void SetzeUmschalter(uint8_t umschalter) {
    Maschine& m = M();
    uint8_t flags = m.bios[BiosUmschalt] & 0xF0;
    if (umschalter & ShiftRechts) flags |= 0x01;
    if (umschalter & ShiftLinks) flags |= 0x02;
    if (umschalter & (StrgLinks | StrgRechts)) flags |= 0x04;
    if (umschalter & (AltLinks | AltRechts)) flags |= 0x08;
    m.bios[BiosUmschalt] = flags;
    uint8_t erweitert = m.bios[BiosUmschaltErweitert] & 0xFC;
    if (umschalter & StrgLinks) erweitert |= 0x01;
    if (umschalter & AltLinks) erweitert |= 0x02;
    m.bios[BiosUmschaltErweitert] = erweitert;
}

// ---- mouse driver ------------------------------------------------------------------------------

void RufeMausRoutine(int ereignis) {
    Maschine& m = M();
    if (m.mausRoutine && (m.mausMaske & ereignis)) m.mausRoutine(ereignis, m.knoepfe, m.mausX, m.mausY);
}

void Wende(const Mausaenderung& aenderung) {
    Maschine& m = M();
    if (!aenderung.istKnopf) {
        const int x = std::clamp(aenderung.x, 0, m.xmax), y = std::clamp(aenderung.y, 0, m.ymax);
        if (x == m.mausX && y == m.mausY) return;
        m.mausX = x;
        m.mausY = y;
        RufeMausRoutine(1);
        return;
    }
    const int bit = 1 << aenderung.knopf;
    if (((m.knoepfe & bit) != 0) == aenderung.gedrueckt) return;
    m.knoepfe ^= bit;
    const int ereignis = aenderung.knopf == 0 ? (aenderung.gedrueckt ? 2 : 4) : (aenderung.gedrueckt ? 8 : 16);
    RufeMausRoutine(ereignis);
}

int VirtuelleBreite() {
    const int breite = M().rand.VirtuelleBreite();
    return breite > 0 ? breite : std::max(1, M().breite);
}

// ---- pump --------------------------------------------------------------------------------------

void LiefereEingaben(uint64_t jetzt) {
    Maschine& m = M();
    while (const auto aenderung = m.maus.Naechste(jetzt, m.abfragen)) {
        m.anlassZumSehen = true;
        Wende(*aenderung);
    }
    while (const auto taste = m.tasten.Naechste(jetzt, RingBelegt())) {
        m.anlassZumSehen = true;
        SetzeUmschalter(taste->umschalter);
        if (taste->wort != 0 && (taste->scancode & 0x80) == 0) LegeInRing(taste->wort);
        if (m.tastatur) m.tastatur(taste->scancode);
    }
}

void LaufeTimer(uint64_t jetzt) {
    Maschine& m = M();
    if (!m.timer || jetzt < m.timerBasis) return;
    const auto faellig = static_cast<uint64_t>(static_cast<unsigned __int128>(jetzt - m.timerBasis) * PitTakt /
                                               (static_cast<unsigned __int128>(m.teiler) * 1'000'000'000));
    if (faellig <= m.ticks) return;
    // A real host that stalled (loading, a debugger) catches up at most one second of ticks.
    const uint64_t hoechstens = PitTakt / m.teiler + 1;
    if (!m.host->IstVirtuell() && faellig - m.ticks > hoechstens) m.ticks = faellig - hoechstens;
    const uint64_t generation = m.timerGeneration;
    while (m.ticks < faellig && m.timer && generation == m.timerGeneration) {
        ++m.ticks;
        m.timer();
    }
}

Bildkennung AktuelleKennung() {
    const Maschine& m = M();
    return {m.grafik, m.an, m.breite, m.hoehe, m.bpp, m.zeilenbytes, m.start};
}

/// Changed bands beyond this many are drawn as their bounding box.
constexpr std::size_t HoechstensRechtecke = 64;

/// The first and one past the last byte in which two rows differ; {0, 0} when they are equal.
std::pair<std::size_t, std::size_t> Unterschied(const uint8_t* a, const uint8_t* b, std::size_t laenge) {
    if (std::memcmp(a, b, laenge) == 0) return {0, 0};
    std::size_t anfang = 0, ende = laenge;
    while (a[anfang] == b[anfang]) ++anfang;
    while (a[ende - 1] == b[ende - 1]) --ende;
    return {anfang, ende};
}

/// Compares what the monitor would show with what it shows and keeps the new state. False when
/// nothing changed. Else `ganz` when all of it must be drawn again (mode, refresh, palette, display
/// start), or the changed rows in `rechtecke`: neighbouring rows form one band as wide as their
/// changed columns.
bool BildGeaendert(bool& ganz, std::vector<Bildrechteck>& rechtecke) {
    Maschine& m = M();
    rechtecke.clear();
    ganz = m.bildErzwingen;
    m.bildErzwingen = false;
    const Bildkennung kennung = AktuelleKennung();
    if (!(kennung == m.gezeigt)) {
        m.gezeigt = kennung;
        ganz = true;
    }
    if (!m.grafik || !m.an) return ganz;
    if (m.dac != m.gezeigteDac) {
        m.gezeigteDac = m.dac;
        ganz = true;
    }
    const int bytes = BytesJePixel(m.bpp);
    const std::size_t zeilenlaenge = static_cast<std::size_t>(m.breite) * bytes;
    const std::size_t gesamt = zeilenlaenge * m.hoehe;
    m.gezeigteZeilen.resize(gesamt);
    // Most frames change nothing: rows without gaps between them are compared in one go first.
    if (!ganz && static_cast<std::size_t>(m.zeilenbytes) == zeilenlaenge && m.start + gesamt <= m.speicher.size() &&
        std::memcmp(m.gezeigteZeilen.data(), m.speicher.data() + m.start, gesamt) == 0)
        return false;
    for (int y = 0; y < m.hoehe; ++y) {
        const uint64_t anfang = m.start + static_cast<uint64_t>(y) * m.zeilenbytes;
        if (anfang >= m.speicher.size()) break;
        const std::size_t laenge = std::min<uint64_t>(zeilenlaenge, m.speicher.size() - anfang);
        uint8_t* ziel = m.gezeigteZeilen.data() + y * zeilenlaenge;
        const uint8_t* quelle = m.speicher.data() + anfang;
        const auto [von, bis] = Unterschied(ziel, quelle, laenge);
        if (von == bis) continue;
        std::memcpy(ziel + von, quelle + von, bis - von);
        if (ganz) continue;
        const int links = static_cast<int>(von / bytes), rechts = static_cast<int>((bis + bytes - 1) / bytes);
        if (!rechtecke.empty() && rechtecke.back().y + rechtecke.back().h == y) {
            Bildrechteck& band = rechtecke.back();
            const int ende = std::max(band.x + band.w, rechts);
            band.x = std::min(band.x, links);
            band.w = ende - band.x;
            ++band.h;
        } else {
            rechtecke.push_back({links, y, rechts - links, 1});
        }
    }
    if (ganz) rechtecke.clear();
    if (rechtecke.size() > HoechstensRechtecke) {
        Bildrechteck huelle = rechtecke.front();
        for (const Bildrechteck& r : rechtecke) {
            const int rechts = std::max(huelle.x + huelle.w, r.x + r.w);
            huelle.x = std::min(huelle.x, r.x);
            huelle.w = rechts - huelle.x;
        }
        huelle.h = rechtecke.back().y + rechtecke.back().h - huelle.y;
        rechtecke.assign(1, huelle);
    }
    return ganz || !rechtecke.empty();
}

/// Hands the host what changed since it was shown last. False when nothing did.
bool ZeigeWennGeaendert() {
    Maschine& m = M();
    bool ganz = false;
    if (!BildGeaendert(ganz, m.geaendert)) return false;
    // Only what changed is converted; the host then scales and uploads only that.
    if (ganz || m.bild.breite != m.breite || m.bild.hoehe != m.hoehe ||
        m.bild.pixel.size() != static_cast<std::size_t>(m.breite) * m.hoehe) {
        ErzeugeMonitorbild(m.bild);
        m.geaendert.clear();
    } else {
        for (const Bildrechteck& r : m.geaendert) WandleUm(m.bild, r);
    }
    m.host->Zeige(m.bild, m.geaendert);
    return true;
}

/// Whether this frame's check of the picture may be left out. A window's picture that stood still
/// for half a second is compared only every fourth frame, unless input came, the program read the
/// retrace or set palette, display start or mode since the last check: a still screen costs a
/// quarter of the compares, and a change after the stillness that none of these announce shows at
/// most three frames late. The program's own timing is untouched; the scripted host checks always.
bool PruefungAuslassen() {
    Maschine& m = M();
    if (m.host->IstVirtuell() || m.anlassZumSehen || m.ruhigeFrames < RuhigeFrames ||
        m.ausgelassen + 1 >= PruefabstandInRuhe) {
        m.anlassZumSehen = false;
        m.ausgelassen = 0;
        return false;
    }
    ++m.ausgelassen;
    return true;
}

void PruefeFrame(uint64_t jetzt) {
    Maschine& m = M();
    const uint64_t frame = jetzt / FrameNs;
    if (frame == m.letzterFrame) return;
    m.letzterFrame = frame;
    if (!m.host->ZeigtBilder()) return;  // nobody looks; a shot reads the state itself
    if (PruefungAuslassen()) return;
    m.ruhigeFrames = ZeigeWennGeaendert() ? 0 : std::min(m.ruhigeFrames + 1, RuhigeFrames);
}

/// Sleeps to the next retrace when the program does nothing but poll (polls back to back) and nothing
/// waits to be delivered: then it only waits, also while fades and ambient animations change the
/// picture between its waits. Waking at the retrace keeps retrace waits exact and costs one wake-up
/// a frame. A program that saw the retrace and polls on waits for its end: it wakes then instead,
/// else every wake-up would find the retrace again.
void SchlafeWennUntaetig(uint64_t jetzt) {
    Maschine& m = M();
    const uint64_t abstand = jetzt - m.letzteAbfrage;
    m.letzteAbfrage = jetzt;
    if (!m.maus.Leer() || !m.tasten.Leer() || abstand > LeerlaufAbstandNs) {
        m.dichte = 0;
        m.wartetNur = false;
        return;
    }
    if (++m.dichte < (m.wartetNur ? LeerlaufAbfragenDanach : LeerlaufAbfragen)) return;
    m.dichte = 0;
    m.wartetNur = true;
    const uint64_t frame = jetzt / FrameNs * FrameNs;
    const bool retraceEnde = m.imRetraceGesehen && jetzt - frame < RetraceNs;
    m.imRetraceGesehen = false;
    m.host->WarteBis(retraceEnde ? frame + RetraceNs : frame + FrameNs);
    m.letzteAbfrage = m.host->Jetzt();
}

/// When a `Warte` must look again: the next tick, the next frame, or a step of the host.
uint64_t NaechstesWecken(uint64_t jetzt) {
    Maschine& m = M();
    if (m.host->IstVirtuell()) return jetzt + SkriptschrittNs;
    uint64_t wecken = std::min(jetzt + FensterschrittNs, (jetzt / FrameNs + 1) * FrameNs);
    if (m.timer) {
        const auto tick =
            static_cast<uint64_t>(static_cast<unsigned __int128>(m.ticks + 1) * m.teiler * 1'000'000'000 / PitTakt) +
            m.timerBasis;
        wecken = std::min(wecken, std::max(tick, jetzt + 1));
    }
    return wecken;
}

void PumpeIntern(bool vomProgramm) {
    Maschine& m = M();
    if (m.imPumpen) return;  // a routine called from the pump polls again
    m.imPumpen = true;
    uint64_t jetzt = m.host->Jetzt();
    if (m.host->IstVirtuell() || !vomProgramm || jetzt - m.letzteEreignisse >= EreignisabstandNs) {
        m.letzteEreignisse = jetzt;
        m.host->HoleEreignisse();
        jetzt = m.host->Jetzt();
    }
    if (UnterbrechungErhalten) {
        UnterbrechungErhalten = 0;
        m.abbruchWartet = true;
    }
    if (m.abbruchWartet) {
        m.abbruchWartet = false;
        if (!m.abbruch) Beende(1);
        m.abbruch(SignalAbbruch);
    }
    LiefereEingaben(jetzt);
    LaufeTimer(jetzt);
    PruefeFrame(jetzt);
    if (vomProgramm && !m.host->IstVirtuell()) SchlafeWennUntaetig(jetzt);
    m.imPumpen = false;
}

std::string LiesDatei(const char* pfad, bool& ok) {
    std::ifstream datei(pfad, std::ios::binary);
    ok = static_cast<bool>(datei);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

void StoppeBeiEnde() {
    Stoppe();
}

}  // namespace

// ---- what the hosts report ---------------------------------------------------------------------

namespace intern {

void MeldeZeiger(int virtuelleSpalte, int zeile) {
    Maschine& m = M();
    const int x = std::clamp(static_cast<int>(static_cast<int64_t>(virtuelleSpalte) * (m.xmax + 1) / VirtuelleBreite()),
                             0, m.xmax);
    const int y =
        std::clamp(static_cast<int>(static_cast<int64_t>(zeile) * (m.ymax + 1) / std::max(1, m.hoehe)), 0, m.ymax);
    if (x == m.gemeldetX && y == m.gemeldetY) return;
    m.gemeldetX = x;
    m.gemeldetY = y;
    m.maus.Dazu({false, x, y});
}

void MeldeFensterzeiger(int spalte, int zeile) {
    Maschine& m = M();
    m.fensterzeigerBekannt = true;
    m.fensterSpalte = spalte;
    m.fensterZeile = zeile;
    MeldeZeiger(m.rand.Spalte(spalte, m.host->Jetzt()), zeile);
}

void MeldeKnopf(int knopf, bool gedrueckt) {
    M().maus.Dazu({true, 0, 0, knopf & 1, gedrueckt});
}

void MeldeTaste(const Tastenereignis& taste) {
    Maschine& m = M();
    m.tasten.Dazu(taste, m.host ? m.host->Jetzt() : 0);
}

bool TastendruckWartet() {
    return M().tasten.DruckWartet();
}

void MeldeAbbruch() {
    M().abbruchWartet = true;
}

bool EingabeLeer() {
    return M().maus.Leer() && M().tasten.Leer();
}

void ErzeugeMonitorbild(Monitorbild& bild) {
    const Maschine& m = M();
    bild.breite = m.breite;
    bild.hoehe = m.hoehe;
    const std::size_t flaeche = static_cast<std::size_t>(m.breite) * m.hoehe;
    if (!m.grafik || !m.an) {
        bild.pixel.assign(flaeche, 0xFF000000u);
        return;
    }
    bild.pixel.resize(flaeche);  // every pixel is written below
    WandleUm(bild, {0, 0, m.breite, m.hoehe});
}

void WandleUm(Monitorbild& bild, const Bildrechteck& r) {
    const Maschine& m = M();
    std::array<uint32_t, 256> farben{};
    if (m.bpp == 8) {
        const auto acht = [](uint8_t sechs) { return static_cast<uint32_t>((sechs << 2) | (sechs >> 4)); };
        for (int i = 0; i < 256; ++i)
            farben[i] = 0xFF000000u | acht(m.dac[i * 3]) << 16 | acht(m.dac[i * 3 + 1]) << 8 | acht(m.dac[i * 3 + 2]);
    }
    const int bytes = BytesJePixel(m.bpp);
    const auto fuenf = [](uint32_t v) { return (v << 3) | (v >> 2); };
    const auto sechs = [](uint32_t v) { return (v << 2) | (v >> 4); };
    const bool fuenfzehn = m.bpp == 15;

    for (int y = r.y; y < r.y + r.h; ++y) {
        const uint64_t anfang = m.start + static_cast<uint64_t>(y) * m.zeilenbytes + static_cast<uint64_t>(r.x) * bytes;
        uint32_t* ziel = bild.pixel.data() + static_cast<std::size_t>(y) * m.breite + r.x;
        // the pixels of the row that lie in video memory; beyond it the monitor shows black
        const uint64_t vorhanden = anfang < m.speicher.size() ? (m.speicher.size() - anfang) / bytes : 0;
        const int n = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(r.w), vorhanden));
        const uint8_t* p = n > 0 ? m.speicher.data() + anfang : nullptr;
        if (m.bpp == 8) {
            for (int x = 0; x < n; ++x) ziel[x] = farben[p[x]];
        } else if (m.bpp == 24) {
            for (int x = 0; x < n; ++x, p += 3)
                ziel[x] = 0xFF000000u | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
        } else {
            for (int x = 0; x < n; ++x, p += 2) {
                const uint32_t wort = p[0] | uint32_t{p[1]} << 8;
                const uint32_t rot = fuenfzehn ? (wort >> 10) & 31 : wort >> 11;
                const uint32_t g = fuenfzehn ? fuenf((wort >> 5) & 31) : sechs((wort >> 5) & 63);
                const uint32_t b = wort & 31;
                ziel[x] = 0xFF000000u | fuenf(rot) << 16 | g << 8 | fuenf(b);
            }
        }
        std::fill(ziel + n, ziel + r.w, 0xFF000000u);
    }
}

}  // namespace intern

// ---- start and stop ----------------------------------------------------------------------------

void Starte() {
    Maschine& m = M();
    if (m.gestartet) return;
    m.gestartet = true;
    static bool ausgangGemeldet = false;
    if (!ausgangGemeldet) {
        ausgangGemeldet = true;
        std::atexit(StoppeBeiEnde);
    }
    struct sigaction aktion {};
    aktion.sa_handler = BeiUnterbrechung;
    sigemptyset(&aktion.sa_mask);
    sigaction(SIGINT, &aktion, nullptr);

    if (!m.host) {
        const char* skriptdatei = std::getenv("KORDAVINE_SCRIPT");
        if (m.skriptGewaehlt) {
            m.host = ErzeugeSkripthost(m.skriptText, m.skriptName, m.endeBeiSchluss, 0);
        } else if (skriptdatei && *skriptdatei) {
            bool ok = false;
            const std::string text = LiesDatei(skriptdatei, ok);
            if (!ok) {
                std::fprintf(stderr, "%s: cannot read the script\n", skriptdatei);
                std::exit(2);
            }
            m.host = ErzeugeSkripthost(text, skriptdatei, true, 0);
            if (const char* fenster = std::getenv("KORDAVINE_SCRIPT_WINDOW"); fenster && std::strcmp(fenster, "1") == 0)
                m.host = ErzeugeSkriptfenster(std::move(m.host));
        } else {
            m.host = ErzeugeFensterhost();
        }
    }
    m.letzteEreignisse = 0;
    m.bildErzwingen = true;
    m.anlassZumSehen = true;
    m.timerBasis = m.host->Jetzt();
    m.ticks = 0;
}

void Stoppe() {
    Maschine& m = M();
    if (!m.gestartet) return;
    m.gestartet = false;
    std::signal(SIGINT, SIG_DFL);
    m.grafik = false;
    if (m.host && !m.host->BleibtNachStopp()) m.host.reset();
}

bool IstSkripthost() {
    const Maschine& m = M();
    if (m.host) return m.host->IstVirtuell();
    const char* skriptdatei = std::getenv("KORDAVINE_SCRIPT");
    return m.skriptGewaehlt || (skriptdatei && *skriptdatei);
}

void Pumpe() {
    Starte();
    Maschine& m = M();
    ++m.abfragen;
    m.host->Abfrage();
    PumpeIntern(true);
}

void Beende(int status) {
    Stoppe();
    std::fflush(nullptr);
    std::exit(status);
}

// ---- video -------------------------------------------------------------------------------------

void SetzeTextmodus() {
    Starte();
    M().grafik = false;
    M().anlassZumSehen = true;
}

void SetzeGrafikmodus(int breite, int hoehe, int bitsProPixel) {
    Starte();
    Maschine& m = M();
    if (bitsProPixel != 15 && bitsProPixel != 16 && bitsProPixel != 24) bitsProPixel = 8;
    breite = std::clamp(breite, 1, 4096 / BytesJePixel(bitsProPixel));
    hoehe = std::clamp(hoehe, 1, static_cast<int>(VideospeicherGroesse / (breite * BytesJePixel(bitsProPixel))));
    m.grafik = true;
    m.an = true;
    m.breite = breite;
    m.hoehe = hoehe;
    m.bpp = bitsProPixel;
    m.zeilenbytes = breite * BytesJePixel(bitsProPixel);
    m.start = 0;
    m.anlassZumSehen = true;
    std::fill(m.speicher.begin(), m.speicher.end(), uint8_t{0});
    m.rand.SetzeFenster(0, breite, breite);
    m.host->Grafikmodus(breite, hoehe);
}

bool IstGrafikmodus() {
    return M().grafik;
}
int Sichtbreite() {
    return M().breite;
}
int Sichthoehe() {
    return M().hoehe;
}
int BitsProPixel() {
    return M().bpp;
}
uint8_t* Videospeicher() {
    return M().speicher.data();
}

int SetzeZeilenbytes(int bytes) {
    Maschine& m = M();
    m.zeilenbytes = std::clamp(bytes, m.breite * BytesJePixel(m.bpp), 4096);
    m.anlassZumSehen = true;
    return m.zeilenbytes;
}

int Zeilenbytes() {
    return M().zeilenbytes;
}

void SetzeAnzeigeStart(uint32_t byteOffset) {
    M().start = std::min(byteOffset, VideospeicherGroesse - 1);
    M().anlassZumSehen = true;
}
uint32_t AnzeigeStart() {
    return M().start;
}
void SetzeBildschirmAn(bool an) {
    M().an = an;
    M().anlassZumSehen = true;
}

void SetzeDac(int erster, int anzahl, const uint8_t* rgb) {
    Maschine& m = M();
    m.anlassZumSehen = true;
    for (int i = 0; i < anzahl; ++i) {
        const int eintrag = erster + i;
        if (eintrag < 0 || eintrag > 255) continue;
        for (int k = 0; k < 3; ++k) m.dac[eintrag * 3 + k] = rgb[i * 3 + k] & 63;
    }
}

void HoleDac(int erster, int anzahl, uint8_t* rgb) {
    const Maschine& m = M();
    for (int i = 0; i < anzahl; ++i) {
        const int eintrag = erster + i;
        for (int k = 0; k < 3; ++k) rgb[i * 3 + k] = eintrag >= 0 && eintrag <= 255 ? m.dac[eintrag * 3 + k] : 0;
    }
}

bool ImRetrace() {
    Pumpe();
    Maschine& m = M();
    m.anlassZumSehen = true;  // a program paced by the retrace draws by the frame
    m.imRetraceGesehen = m.host->Jetzt() % FrameNs < RetraceNs;
    return m.imRetraceGesehen;
}

// ---- time --------------------------------------------------------------------------------------

void SetzeTimer(int hz, TimerRoutine routine) {
    Starte();
    Maschine& m = M();
    m.teiler = hz <= 0 ? 65536 : std::clamp(static_cast<uint32_t>(PitTakt / static_cast<uint32_t>(hz)), 1u, 65536u);
    m.timer = routine;
    m.timerBasis = m.host->Jetzt();
    m.ticks = 0;
    ++m.timerGeneration;
}

uint64_t Millisekunden() {
    Pumpe();
    return M().host->Jetzt() / NsJeMs;
}

void Warte(int ms) {
    Starte();
    Maschine& m = M();
    const uint64_t ziel = m.host->Jetzt() + static_cast<uint64_t>(std::max(ms, 0)) * NsJeMs;
    do {
        const uint64_t jetzt = m.host->Jetzt();
        if (jetzt < ziel) m.host->WarteBis(std::min(ziel, NaechstesWecken(jetzt)));
        PumpeIntern(false);
    } while (m.host->Jetzt() < ziel);
}

uint32_t Tageszeit() {
    if (const char* saat = std::getenv("KORDAVINE_SEED"); saat && *saat)
        return static_cast<uint32_t>(std::strtoul(saat, nullptr, 10));
    const std::time_t jetzt = std::time(nullptr);
    std::tm teile{};
    localtime_r(&jetzt, &teile);
    return static_cast<uint32_t>(teile.tm_hour * 3600 + teile.tm_min * 60 + teile.tm_sec);
}

Datum HoleDatum() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm teile{};
    localtime_r(&jetzt, &teile);
    return {teile.tm_year + 1900, teile.tm_mon + 1, teile.tm_mday, teile.tm_hour, teile.tm_min, teile.tm_sec};
}

int Zufallszahl() {
    uint32_t& naechste = M().zufall;
    naechste = naechste * 1103515245u + 12345u;
    return static_cast<int>((naechste / 65536) % 32768);
}

void SetzeZufallsSaat(uint32_t saat) {
    M().zufall = saat;
}

// ---- keyboard ----------------------------------------------------------------------------------

uint8_t* BiosDaten() {
    return M().bios.data();
}

void SetzeTastaturRoutine(TastaturRoutine routine) {
    M().tastatur = routine;
}

bool TasteWartet() {
    Pumpe();
    return RingBelegt();
}

uint16_t NimmTaste() {
    Pumpe();
    if (!RingBelegt()) return 0;
    Maschine& m = M();
    const int kopf = RingStelle(m.LeseWort(BiosKopf));
    const uint16_t wort = m.LeseWort(kopf);
    m.SchreibeWort(BiosKopf, static_cast<uint16_t>(RingWeiter(kopf)));
    return wort;
}

void LeereTastenpuffer() {
    Maschine& m = M();
    m.SchreibeWort(BiosKopf, m.LeseWort(BiosEnde));
    m.tasten.VerwirfDruecke();  // what was typed ahead goes with the ring
}

void SetzeNumLock(bool an) {
    uint8_t& flags = M().bios[BiosUmschalt];
    flags = an ? (flags | 0x20) : (flags & ~0x20);
}

void SetzeAbbruchRoutine(AbbruchRoutine routine) {
    M().abbruch = routine;
}

// ---- mouse driver ------------------------------------------------------------------------------

bool MausReset() {
    Starte();
    Maschine& m = M();
    m.mausRoutine = nullptr;
    m.mausMaske = 0;
    m.xmax = 639;
    m.ymax = 199;
    m.mausX = 320;
    m.mausY = 100;
    return true;
}

void SetzeMausBereich(int xmax, int ymax) {
    Maschine& m = M();
    m.xmax = std::max(0, xmax);
    m.ymax = std::max(0, ymax);
    m.mausX = std::min(m.mausX, m.xmax);
    m.mausY = std::min(m.mausY, m.ymax);
}

void SetzeMausPosition(int x, int y) {
    Starte();
    Maschine& m = M();
    m.mausX = std::clamp(x, 0, m.xmax);
    m.mausY = std::clamp(y, 0, m.ymax);
    // Motions queued before this would carry the pointer back to where the host had it.
    m.maus.VerwirfBewegungen();
    m.gemeldetX = m.mausX;
    m.gemeldetY = m.mausY;
}

void HoleMaus(int& x, int& y, int& tasten) {
    Pumpe();
    const Maschine& m = M();
    x = m.mausX;
    y = m.mausY;
    tasten = m.knoepfe;
}

void SetzeMausRoutine(int maske, MausRoutine routine) {
    Maschine& m = M();
    m.mausMaske = routine ? maske : 0;
    m.mausRoutine = routine;
}

void SetzeMausFenster(int links, int virtuelleBreite) {
    Starte();
    Maschine& m = M();
    m.rand.SetzeFenster(links, virtuelleBreite, m.breite);
    // The host pointer rests on the window: it now points at another column of the picture.
    if (!m.host->IstVirtuell() && m.fensterzeigerBekannt) MeldeFensterzeiger(m.fensterSpalte, m.fensterZeile);
}

void SetzeRandScrollAktiv(bool an) {
    M().rand.SetzeAktiv(an);
}

// ---- scripted host -----------------------------------------------------------------------------

void SetzeSkript(std::string_view text, bool endeBeiSchluss) {
    Maschine& m = M();
    if (m.host && m.host->IstVirtuell()) {
        m.host = ErzeugeSkripthost(std::string(text), "script", endeBeiSchluss, m.host->Jetzt());
        return;
    }
    Stoppe();
    m.host.reset();
    m.skriptGewaehlt = true;
    m.skriptText = text;
    m.skriptName = "script";
    m.endeBeiSchluss = endeBeiSchluss;
}

void SkriptAnhaengen(std::string_view text) {
    Starte();
    Maschine& m = M();
    if (m.host->IstVirtuell()) HaengeSkriptAn(m.host->Skriptteil(), text);
}

void VerwirfEingaben() {
    Starte();
    Maschine& m = M();
    if (m.host->IstVirtuell()) VerwirfSkriptrest(m.host->Skriptteil());
    m.tasten.Leere();
    m.maus.Leere();
    // The dropped changes may hold a button's release: every button is up, as after a reset.
    m.knoepfe = 0;
}

bool Bildschirmfoto(const char* hostPfad) {
    Maschine& m = M();
    // A window beside the script shows the same moment as the shot.
    const bool mitFenster = m.host && m.host->IstVirtuell() && m.host->ZeigtBilder();
    if (mitFenster) ZeigeWennGeaendert();
    Monitorbild bild;
    ErzeugeMonitorbild(bild);
    const bool geschrieben = SchreibePng(bild, hostPfad);
    if (geschrieben && mitFenster) m.host->NachFoto();
    return geschrieben;
}

}  // namespace pc
