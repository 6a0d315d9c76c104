// The access index: key packing, the REST archive reader, the build from the access paths, lookup,
// opening and the entry of files written in this run.
#include "scrmodul/files/zugriffsindex.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

#include "platform/maschine.h"
#include "scrmodul/files/bytefolge.h"
#include "scrmodul/files/packdatei.h"

namespace {

// The 56 digits; 01h pads a field. Digits 54 and 55 are unused.
constexpr char Alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ !#$%&'()-@^_`{}~\x01";
constexpr uint8_t Fuellzeichen = 0x01;
constexpr int AlphabetGroesse = 56;

int Ziffer(uint8_t zeichen) {
    const uint8_t c = static_cast<uint8_t>(std::toupper(zeichen));
    if (c == 0) return -1;
    const char* p = std::strchr(Alphabet, c);
    return p ? static_cast<int>(p - Alphabet) : -1;
}

/// The 64-bit value of a field of characters, digits c[n-1] down to c[0]. The carry out of the
/// low word reaches only the lowest byte of the high word: the archives store keys made so.
bool PackeZeichen(const uint8_t* zeichen, int n, uint32_t& tief, uint32_t& hoch) {
    tief = hoch = 0;
    auto addiere = [&](int ziffer) {
        const uint32_t alt = tief;
        tief += static_cast<uint32_t>(ziffer);
        if (tief < alt) hoch = (hoch & 0xFFFFFF00u) | ((hoch + 1) & 0xFFu);
    };
    auto mal56 = [&] {
        const uint64_t wert = ((static_cast<uint64_t>(hoch) << 32) | tief) * AlphabetGroesse;
        tief = static_cast<uint32_t>(wert);
        hoch = static_cast<uint32_t>(wert >> 32);
    };
    for (int i = n - 1; i >= 1; --i) {
        const int z = Ziffer(zeichen[i]);
        if (z < 0) return false;
        addiere(z);
        mal56();
    }
    const int z = Ziffer(zeichen[0]);
    if (z < 0) return false;
    addiere(z);
    return true;
}

void EntpackeZeichen(uint64_t wert, uint8_t* zeichen, int n) {
    for (int i = 0; i < n; ++i) {
        const int z = static_cast<int>(wert % AlphabetGroesse);
        wert /= AlphabetGroesse;
        zeichen[i] = z < AlphabetGroesse - 2 ? static_cast<uint8_t>(Alphabet[z]) : Fuellzeichen;
    }
}

void LegeAb(uint32_t wert, uint8_t* ziel) {
    for (int i = 0; i < 4; ++i) ziel[i] = static_cast<uint8_t>(wert >> (8 * i));
}
uint32_t HoleAb(const uint8_t* quelle) {
    return static_cast<uint32_t>(quelle[0]) | static_cast<uint32_t>(quelle[1]) << 8 |
           static_cast<uint32_t>(quelle[2]) << 16 | static_cast<uint32_t>(quelle[3]) << 24;
}

/// A field of `n` characters, left-aligned and padded; false when the text is longer.
bool Feld(std::string_view text, uint8_t* feld, size_t n) {
    if (text.size() > n) return false;
    std::memset(feld, Fuellzeichen, n);
    if (!text.empty()) std::memcpy(feld, text.data(), text.size());
    return true;
}

int KeinArchiv(const char*) {
    return -1;
}
ArchivTest archivTest = KeinArchiv;

bool Testausgabe() {
    return std::getenv("RESTTEST") != nullptr;
}

}  // namespace

int EintragsArt(const ZugriffsEintrag& eintrag) {
    if ((eintrag.Quelle & 0x3F) != 0) return 2;
    return eintrag.Offset != 0 ? 1 : 0;
}

bool NameZuSchluessel(const uint8_t zeichen[11], uint8_t schluessel[8]) {
    uint32_t tief, hoch;
    if (!PackeZeichen(zeichen, 11, tief, hoch)) return false;
    LegeAb(tief, schluessel);
    LegeAb(hoch, schluessel + 4);
    return true;
}

bool DateiSchluessel(std::string_view name, uint8_t schluessel[8]) {
    const size_t punkt = name.find('.');
    const std::string_view basis = name.substr(0, punkt);
    const std::string_view endung = punkt == std::string_view::npos ? std::string_view{} : name.substr(punkt + 1);
    uint8_t zeichen[11];
    if (basis.empty() || !Feld(basis, zeichen, 8) || !Feld(endung, zeichen + 8, 3)) return false;
    return NameZuSchluessel(zeichen, schluessel);
}

void SchluesselZuName(const uint8_t schluessel[8], uint8_t zeichen[11]) {
    EntpackeZeichen(static_cast<uint64_t>(HoleAb(schluessel + 4)) << 32 | HoleAb(schluessel), zeichen, 11);
}

std::string SchluesselDatei(const uint8_t schluessel[8]) {
    uint8_t zeichen[11];
    SchluesselZuName(schluessel, zeichen);
    std::string name;
    for (int i = 0; i < 8 && zeichen[i] != Fuellzeichen; ++i) name += static_cast<char>(zeichen[i]);
    if (zeichen[8] != Fuellzeichen) {
        name += '.';
        for (int i = 8; i < 11 && zeichen[i] != Fuellzeichen; ++i) name += static_cast<char>(zeichen[i]);
    }
    return name;
}

bool VerzZuSchluessel(std::string_view verzeichnis, uint8_t schluessel[6]) {
    uint8_t zeichen[8];
    if (!Feld(verzeichnis.empty() ? std::string_view("      ") : verzeichnis, zeichen, 8)) return false;
    uint32_t tief, hoch;
    if (!PackeZeichen(zeichen, 8, tief, hoch)) return false;
    LegeAb(tief, schluessel);
    schluessel[4] = static_cast<uint8_t>(hoch);
    schluessel[5] = static_cast<uint8_t>(hoch >> 8);
    return true;
}

std::string SchluesselZuVerz(const uint8_t schluessel[6]) {
    const uint64_t wert =
        static_cast<uint64_t>(schluessel[5]) << 40 | static_cast<uint64_t>(schluessel[4]) << 32 | HoleAb(schluessel);
    uint8_t zeichen[8];
    EntpackeZeichen(wert, zeichen, 8);
    std::string name;
    for (int i = 0; i < 8 && zeichen[i] != Fuellzeichen; ++i) name += static_cast<char>(zeichen[i]);
    return name == "      " ? std::string() : name;
}

int SortierteSuche(const void* schluessel, const void* tabelle, int schluesselLaenge, int satzLaenge, int anzahl) {
    if (!schluessel || !tabelle || anzahl <= 0) return -1;
    const auto* t = static_cast<const uint8_t*>(tabelle);
    const auto laenge = static_cast<size_t>(schluesselLaenge);
    auto vergleiche = [&](int i) { return std::memcmp(schluessel, t + static_cast<size_t>(i) * satzLaenge, laenge); };
    if (vergleiche(0) == 0) return 0;
    if (vergleiche(anzahl - 1) == 0) return anzahl - 1;
    int unten = 0, oben = anzahl - 1;
    while (unten <= oben) {
        const int mitte = unten + (oben - unten) / 2;
        const int v = vergleiche(mitte);
        if (v == 0) return mitte;
        if (v < 0)
            oben = mitte - 1;
        else
            unten = mitte + 1;
    }
    return -1;
}

void SetzeArchivTest(ArchivTest test) {
    archivTest = test ? test : KeinArchiv;
}

// ---------------------------------------------------------------------------------------------
// Directory listing and archive directories.

std::vector<VerzEintrag> VerzLesen(const char* pfad, int ausschluss) {
    std::vector<VerzEintrag> liste;
    if (!pfad) return liste;
    for (const std::string& eintrag : pc::Verzeichnisliste(pfad)) {
        VerzEintrag e{};
        const bool verzeichnis = !eintrag.empty() && eintrag.back() == '\\';
        e.Attribute = verzeichnis ? 0x10 : 0;
        if (e.Attribute & ausschluss) continue;
        const std::string name = verzeichnis ? eintrag.substr(0, eintrag.size() - 1) : eintrag;
        e.Pfad = std::string(pfad) + name;
        const size_t punkt = name.find('.', name.empty() || name[0] != '.' ? 0 : 1);
        e.Name = name.substr(0, punkt);
        e.Endung = punkt == std::string::npos ? std::string() : name.substr(punkt + 1);
        if (!verzeichnis) {
            struct stat info {};
            const std::string host = pc::HostPfad(e.Pfad);
            if (host.empty() || stat(host.c_str(), &info) != 0) continue;
            e.Groesse = static_cast<uint32_t>(std::min<off_t>(info.st_size, INT32_MAX));
            struct tm teile {};
            localtime_r(&info.st_mtime, &teile);
            const int jahr = std::clamp(teile.tm_year + 1900 - 1980, 0, 127);
            e.Datum = static_cast<uint16_t>(jahr << 9 | (teile.tm_mon + 1) << 5 | teile.tm_mday);
            e.Zeit = static_cast<uint16_t>(teile.tm_hour << 11 | teile.tm_min << 5 | teile.tm_sec / 2);
        }
        liste.push_back(std::move(e));
    }
    return liste;
}

namespace {

constexpr size_t RestKopfLaenge = 2048;
constexpr size_t RestSatzLaenge = 23;
constexpr size_t RestProbe = 80;
constexpr uint32_t RestVerzeichnisse = 32;

template <class E>
void RestSatzFelder(E& e, ArchivSatz& s) {
    e(s.Verzeichnis);
    e.Bytes(s.Schluessel, NamensSchluesselLaenge);
    e(s.Offset);
    e(s.Groesse);
    e(s.Datum);
    e(s.Zeit);
    e.Leer(2);
}

}  // namespace

int RestLesen(const char* archivpfad, std::vector<ArchivSatz>* saetze,
              std::vector<std::array<uint8_t, VerzSchluesselLaenge>>* verzeichnisse, int* verzAnzahl) {
    if (!archivpfad) return -1;
    FILE* datei = pc::Oeffne(archivpfad, "rb");
    if (!datei) return -1;
    struct stat info {};
    std::vector<uint8_t> kopf(RestKopfLaenge);
    const bool gelesen =
        fstat(fileno(datei), &info) == 0 && std::fread(kopf.data(), 1, kopf.size(), datei) == kopf.size();
    const uint64_t laenge = gelesen ? static_cast<uint64_t>(info.st_size) : 0;
    Bytefolge leser(kopf);
    uint8_t kennung[8];
    uint32_t n = 0, verz = 0;
    leser.Bytes(kennung, 8);
    leser(n);
    leser(verz);
    // A count or directory table that the file cannot hold means: not such a file.
    const uint64_t schritt = n <= RestProbe ? 1 : (n + RestProbe - 1) / RestProbe;
    const uint64_t probe = n <= RestProbe ? n : (n + schritt - 1) / schritt;
    if (!gelesen || std::memcmp(kennung, "RESTV0.A", 8) != 0 || verz > RestVerzeichnisse ||
        n > static_cast<uint32_t>(INT32_MAX) / RestSatzLaenge ||
        RestKopfLaenge + (n - probe) * RestSatzLaenge > laenge) {
        std::fclose(datei);
        return -1;
    }
    std::vector<std::array<uint8_t, VerzSchluesselLaenge>> schluessel(verz);
    for (auto& k : schluessel) leser.Bytes(k.data(), k.size());
    leser.Leer((RestVerzeichnisse - verz) * VerzSchluesselLaenge);

    std::vector<uint8_t> folge((n - probe) * RestSatzLaenge);
    const bool folgeGut = std::fread(folge.data(), 1, folge.size(), datei) == folge.size();
    std::fclose(datei);
    if (!folgeGut) return -1;

    std::vector<ArchivSatz> alle(n);
    Bytefolge folgeLeser(folge);
    for (uint64_t i = 0; i < n; ++i) {
        ArchivSatz& s = alle[i];
        if (i % schritt == 0)
            RestSatzFelder(leser, s);
        else
            RestSatzFelder(folgeLeser, s);
        if (s.Verzeichnis >= verz) return -1;
    }
    if (!leser.Gut() || !folgeLeser.Gut()) return -1;
    if (saetze) *saetze = std::move(alle);
    if (verzeichnisse) *verzeichnisse = std::move(schluessel);
    if (verzAnzahl) *verzAnzahl = static_cast<int>(verz);
    return static_cast<int>(n);
}

// ---------------------------------------------------------------------------------------------
// Building the index.

namespace {

constexpr int MaxQuellen = 10000;
constexpr int MaxUnterverzeichnisse = 255;
constexpr int MaxArchivNummer = 63;

struct Quelle {
    std::vector<ArchivSatz> Saetze;
    std::vector<std::array<uint8_t, VerzSchluesselLaenge>> Verz;
    std::vector<int> VerzAbbildung;
    NamensSchluessel Archiv;
    uint8_t Bits = 0;
    uint8_t ArchivNr = 0;
    std::string Name;
};

/// Path texts by the given order: source bits and slot.
constexpr uint8_t QuellBits[4] = {0x40, 0x00, 0xC0, 0x80};
/// Test name of source bits (00h HD, 40h CD, 80h HD2, C0h CD2).
const char* TestName(uint8_t bits) {
    constexpr const char* namen[4] = {"HD", "CD", "HD2", "CD2"};
    return namen[bits >> 6];
}

struct Satz {
    uint8_t Verzeichnis;
    ArchivSatz Daten;
    int Quelle;
};

std::string MitTrenner(const char* pfad) {
    std::string text = pfad;
    if (text.empty() || (text.back() != '\\' && text.back() != '/')) text += '\\';
    return text;
}

void SammleQuellen(const std::string& pfad, uint8_t bits, std::vector<Quelle>& quellen) {
    const bool test = Testausgabe();
    std::vector<std::string> unter{""};
    for (const VerzEintrag& e : VerzLesen(pfad.c_str(), 8)) {
        if (!(e.Attribute & 0x10) || e.Name.empty() || e.Pfad.back() == '.') continue;
        const std::string name = e.Endung.empty() ? e.Name : e.Name + "." + e.Endung;
        uint8_t k[VerzSchluesselLaenge];
        // Only names that have a key can be found; the others are left to the disk.
        if (name[0] == '.' || !VerzZuSchluessel(name, k)) continue;
        if (static_cast<int>(unter.size()) > MaxUnterverzeichnisse) break;
        unter.push_back(name);
    }
    for (const std::string& verz : unter) {
        const std::string ort = verz.empty() ? pfad : pfad + verz + "\\";
        for (const VerzEintrag& e : VerzLesen(ort.c_str(), 0x18)) {
            if (static_cast<int>(quellen.size()) >= MaxQuellen) return;
            const std::string name = e.Endung.empty() ? e.Name : e.Name + "." + e.Endung;
            if (test) std::printf(".. DatName: %s\n", e.Pfad.c_str());
            Quelle q;
            q.Bits = bits;
            q.Name = e.Pfad;
            q.Archiv.fill(0xFF);
            std::array<uint8_t, VerzSchluesselLaenge> vk;
            if (!VerzZuSchluessel(verz, vk.data())) continue;
            // Archives belong directly in an access path; one in a subdirectory is a loose file.
            if (verz.empty() && archivTest(name.c_str()) == 0) {
                if (!DateiSchluessel(name, q.Archiv.data())) continue;
                int verzAnzahl = 0;
                const int n = RestLesen(e.Pfad.c_str(), &q.Saetze, &q.Verz, &verzAnzahl);
                if (n < 0) {
                    q.Saetze.clear();
                    q.Verz.clear();
                }
                if (test) std::printf("Zaehl:%d DatP:%d VrzP:%d IdxP:%d\n", n, n, verzAnzahl, n);
            } else {
                ArchivSatz s{};
                if (!DateiSchluessel(name, s.Schluessel)) continue;
                s.Groesse = e.Groesse;
                s.Datum = e.Datum;
                s.Zeit = e.Zeit;
                q.Saetze.push_back(s);
                q.Verz.push_back(vk);
            }
            quellen.push_back(std::move(q));
        }
    }
}

/// Numbers the archives by their name keys; archives beyond the 63 the format can number are
/// left out.
void NummeriereArchive(std::vector<Quelle>& quellen, ZugriffsSpeicher& index) {
    index.ArchivAnzahl = 1;
    for (Quelle& q : quellen) {
        if (q.Archiv[0] == 0xFF && std::all_of(q.Archiv.begin(), q.Archiv.end(), [](uint8_t b) { return b == 0xFF; }))
            continue;
        int nr = -1;
        for (int k = 1; k < index.ArchivAnzahl; ++k)
            if (std::memcmp(index.ArchivSchluessel[k], q.Archiv.data(), NamensSchluesselLaenge) == 0) nr = k;
        if (nr < 0) {
            if (index.ArchivAnzahl > MaxArchivNummer) {
                q.Saetze.clear();
                continue;
            }
            nr = index.ArchivAnzahl++;
            std::memcpy(index.ArchivSchluessel[nr], q.Archiv.data(), NamensSchluesselLaenge);
        }
        q.ArchivNr = static_cast<uint8_t>(nr);
    }
}

/// Gives every distinct directory key an index number in ascending order; directories beyond
/// the 256 of the table are left out (their files fall through to the disk).
void VerbindeVerzeichnisse(std::vector<Quelle>& quellen, ZugriffsSpeicher& index) {
    std::vector<std::array<uint8_t, VerzSchluesselLaenge>> alle;
    for (const Quelle& q : quellen) alle.insert(alle.end(), q.Verz.begin(), q.Verz.end());
    std::sort(alle.begin(), alle.end());
    alle.erase(std::unique(alle.begin(), alle.end()), alle.end());
    if (alle.size() > IndexVerzeichnisse) alle.resize(IndexVerzeichnisse);
    index.VerzAnzahl = static_cast<int32_t>(alle.size());
    index.SortierteVerz = index.VerzAnzahl;
    for (size_t i = 0; i < alle.size(); ++i) std::memcpy(index.VerzSchluessel[i], alle[i].data(), VerzSchluesselLaenge);
    for (Quelle& q : quellen) {
        q.VerzAbbildung.assign(q.Verz.size(), -1);
        for (size_t i = 0; i < q.Verz.size(); ++i) {
            auto it = std::lower_bound(alle.begin(), alle.end(), q.Verz[i]);
            if (it != alle.end() && *it == q.Verz[i]) q.VerzAbbildung[i] = static_cast<int>(it - alle.begin());
        }
    }
}

int SatzArt(const Satz& s, const std::vector<Quelle>& quellen) {
    if (quellen[static_cast<size_t>(s.Quelle)].ArchivNr != 0) return 2;
    return s.Daten.Offset != 0 ? 1 : 0;
}

/// Same directory and name: the lower source bits win, then the lower kind, then the later
/// date and time; with all equal the source scanned first.
bool GewinntVor(const Satz& a, const Satz& b, const std::vector<Quelle>& quellen) {
    const uint8_t bitsA = quellen[static_cast<size_t>(a.Quelle)].Bits,
                  bitsB = quellen[static_cast<size_t>(b.Quelle)].Bits;
    if (bitsA != bitsB) return bitsA < bitsB;
    const int artA = SatzArt(a, quellen), artB = SatzArt(b, quellen);
    if (artA != artB) return artA < artB;
    if (a.Daten.Datum != b.Daten.Datum) return a.Daten.Datum > b.Daten.Datum;
    if (a.Daten.Zeit != b.Daten.Zeit) return a.Daten.Zeit > b.Daten.Zeit;
    return a.Quelle < b.Quelle;
}

int VergleicheSchluessel(const Satz& a, const Satz& b) {
    if (a.Verzeichnis != b.Verzeichnis) return a.Verzeichnis < b.Verzeichnis ? -1 : 1;
    return std::memcmp(a.Daten.Schluessel, b.Daten.Schluessel, NamensSchluesselLaenge);
}

void DruckeVerzeichnisse(const ZugriffsSpeicher& index, const char* titel) {
    std::printf("###### %s ######\n", titel);
    for (int i = 0; i < index.VerzAnzahl; ++i)
        std::printf("VrzIdx:%3d  Datname:%s\n", i, SchluesselZuVerz(index.VerzSchluessel[i]).c_str());
    std::printf("###### ENDE %s ######\n", titel);
}

}  // namespace

ZugriffsSpeicher* ZugriffAufbauen(const char* const pfade[4], int reserve, int32_t* groesse) {
    const bool test = Testausgabe();
    std::vector<Quelle> quellen;
    char texte[4][ZugriffsPfadLaenge] = {};
    for (int i = 0; i < 4; ++i) {
        if (!pfade || !pfade[i]) continue;
        // A path too long for its text slot is left out rather than cut to another directory.
        if (std::strlen(pfade[i]) > ZugriffsPfadLaenge - 2) continue;
        const std::string pfad = MitTrenner(pfade[i]);
        std::snprintf(texte[QuellBits[i] / 64], ZugriffsPfadLaenge, "%s", pfad.c_str());
        SammleQuellen(pfad, QuellBits[i], quellen);
    }

    size_t gefunden = 0;
    for (const Quelle& q : quellen) gefunden += q.Saetze.size();
    reserve = std::max(reserve, 0);
    const size_t kapazitaet = gefunden + static_cast<size_t>(reserve);
    if (kapazitaet > static_cast<size_t>(INT32_MAX / 2)) return nullptr;
    const size_t bytes = sizeof(ZugriffsSpeicher) + kapazitaet * sizeof(ZugriffsEintrag);
    auto* index = static_cast<ZugriffsSpeicher*>(PakfBelege(bytes));
    if (!index) return nullptr;
    std::memset(static_cast<void*>(index), 0, bytes);
    index->Kapazitaet = static_cast<int32_t>(kapazitaet);
    std::memcpy(index->Pfade, texte, sizeof texte);
    std::memset(index->ArchivSchluessel[0], 0xFF, NamensSchluesselLaenge);

    NummeriereArchive(quellen, *index);
    if (test) DruckeVerzeichnisse(*index, "1. Test300695");
    VerbindeVerzeichnisse(quellen, *index);
    if (test) DruckeVerzeichnisse(*index, "Test300695");

    std::vector<Satz> saetze;
    saetze.reserve(gefunden);
    for (size_t qi = 0; qi < quellen.size(); ++qi) {
        const Quelle& q = quellen[qi];
        for (const ArchivSatz& s : q.Saetze) {
            if (s.Verzeichnis >= q.VerzAbbildung.size() || q.VerzAbbildung[s.Verzeichnis] < 0) continue;
            saetze.push_back({static_cast<uint8_t>(q.VerzAbbildung[s.Verzeichnis]), s, static_cast<int>(qi)});
            if (test)
                std::printf("[%3d][%4d] %s Idx:%d Archiv:%s Verz:%s Datei:%s\n", static_cast<int>(qi),
                            static_cast<int>(saetze.size() - 1), TestName(q.Bits), q.ArchivNr,
                            q.ArchivNr ? q.Name.c_str() : "kein Archiv",
                            SchluesselZuVerz(index->VerzSchluessel[saetze.back().Verzeichnis]).c_str(),
                            SchluesselDatei(s.Schluessel).c_str());
        }
    }
    std::stable_sort(saetze.begin(), saetze.end(), [&](const Satz& a, const Satz& b) {
        const int v = VergleicheSchluessel(a, b);
        return v != 0 ? v < 0 : GewinntVor(a, b, quellen);
    });

    ZugriffsEintrag* eintraege = index->Eintraege();
    int32_t anzahl = 0;
    for (size_t i = 0; i < saetze.size(); ++i) {
        const Satz& s = saetze[i];
        if (i > 0 && VergleicheSchluessel(saetze[i - 1], s) == 0) {
            if (test) {
                std::printf("Dateien gleich [%4d]!\n", anzahl - 1);
                std::printf("TS1:%s  TS2:%s\n", quellen[static_cast<size_t>(saetze[i - 1].Quelle)].Name.c_str(),
                            quellen[static_cast<size_t>(s.Quelle)].Name.c_str());
            }
            continue;
        }
        const Quelle& q = quellen[static_cast<size_t>(s.Quelle)];
        ZugriffsEintrag& e = eintraege[anzahl];
        e.Verzeichnis = s.Verzeichnis;
        std::memcpy(e.Schluessel, s.Daten.Schluessel, NamensSchluesselLaenge);
        e.Offset = s.Daten.Offset;
        e.Groesse = s.Daten.Groesse;
        e.Datum = s.Daten.Datum;
        e.Zeit = s.Daten.Zeit;
        e.Quelle = static_cast<uint8_t>(q.Bits | q.ArchivNr);
        if (test)
            std::printf("Vrz:%3d  SortZ:%10d  Idx:%10d  Archiv:%3d\n", e.Verzeichnis, anzahl, static_cast<int>(i),
                        q.ArchivNr);
        ++anzahl;
    }
    index->Anzahl = anzahl;
    if (test) {
        std::printf("Neue Anzahl:%d\n", anzahl);
        std::printf("bisher alloc. Zugriff:%d\n", static_cast<int>(bytes));
        std::printf("nun neu zu alloc. Zugriff:%d\n", static_cast<int>(bytes));
    }
    if (groesse) *groesse = static_cast<int32_t>(bytes);
    return index;
}

void ZugriffFreigeben(ZugriffsSpeicher* index) {
    PakfGibFrei(index);
}

// ---------------------------------------------------------------------------------------------
// Lookup and opening.

namespace {

struct Suchschluessel {
    uint8_t Bytes[1 + NamensSchluesselLaenge];
    uint8_t Verz[VerzSchluesselLaenge];
};

/// Splits "DIR\NAME" or "NAME" and makes both keys; false when either has none.
bool Schluessel(const char* name, Suchschluessel& s) {
    if (!name) return false;
    const std::string_view ganz(name);
    const size_t trenner = ganz.find_first_of("\\/");
    const std::string_view verz = trenner == std::string_view::npos ? std::string_view{} : ganz.substr(0, trenner);
    const std::string_view datei = trenner == std::string_view::npos ? ganz : ganz.substr(trenner + 1);
    if (trenner == 0) return false;
    return VerzZuSchluessel(verz, s.Verz) && DateiSchluessel(datei, s.Bytes + 1);
}

int SucheVerzeichnis(const ZugriffsSpeicher* index, const uint8_t verz[6]) {
    const int nr =
        SortierteSuche(verz, index->VerzSchluessel, VerzSchluesselLaenge, VerzSchluesselLaenge, index->SortierteVerz);
    if (nr >= 0) return nr;
    // Directories entered by writes stand behind the sorted ones.
    for (int i = index->SortierteVerz; i < index->VerzAnzahl; ++i)
        if (std::memcmp(index->VerzSchluessel[i], verz, VerzSchluesselLaenge) == 0) return i;
    return -1;
}

int SucheSatz(const ZugriffsSpeicher* index, const uint8_t schluessel[9]) {
    return SortierteSuche(schluessel, index->Eintraege(), 1 + NamensSchluesselLaenge, sizeof(ZugriffsEintrag),
                          index->Anzahl);
}

}  // namespace

int ZugriffSuchen(const ZugriffsSpeicher* index, const char* name) {
    Suchschluessel s;
    if (!index || !Schluessel(name, s)) return -1;
    const int verz = SucheVerzeichnis(index, s.Verz);
    if (verz < 0) return -1;
    s.Bytes[0] = static_cast<uint8_t>(verz);
    return SucheSatz(index, s.Bytes);
}

const ZugriffsEintrag* ZugriffPfad(const ZugriffsSpeicher* index, int nr, std::string& pfad, int& art) {
    if (!index || nr < 0 || nr >= index->Anzahl) return nullptr;
    const ZugriffsEintrag& e = index->Eintraege()[nr];
    art = EintragsArt(e);
    const std::string verz =
        e.Verzeichnis < index->VerzAnzahl ? SchluesselZuVerz(index->VerzSchluessel[e.Verzeichnis]) : std::string();
    const std::string datei = SchluesselDatei(e.Schluessel);
    const std::string relativ = verz.empty() ? datei : verz + "\\" + datei;
    if (e.HierGeschrieben) {
        // Written in this run: read back from where it was written, relative to the current directory.
        pfad = relativ;
    } else if (art == 2) {
        pfad = std::string(index->Pfade[e.Quelle >> 6]) + SchluesselDatei(index->ArchivSchluessel[e.Quelle & 0x3F]);
    } else {
        pfad = std::string(index->Pfade[e.Quelle >> 6]) + relativ;
    }
    return &e;
}

Strom* ZugriffOeffnen(ZugriffsSpeicher* index, const char* name, const char* /*modus*/) {
    const int nr = ZugriffSuchen(index, name);
    if (nr < 0) return nullptr;
    std::string pfad;
    int art = 0;
    ZugriffPfad(index, nr, pfad, art);
    ZugriffsEintrag& e = index->Eintraege()[nr];
    if (art == 2) {
        Strom* strom = RestOeffnen(pfad.c_str(), static_cast<int32_t>(std::min<uint32_t>(e.Offset, INT32_MAX)), "rb");
        if (!strom) return nullptr;
        strom->Groesse = static_cast<int32_t>(std::min<uint32_t>(e.Groesse, INT32_MAX));
        strom->Datum = e.Datum;
        strom->Zeit = e.Zeit;
        std::snprintf(strom->Name, sizeof strom->Name, "%s", name);
        return strom;
    }
    if (Strom* einz = EinzOeffnen(pfad.c_str(), "rb")) {
        e.Groesse = static_cast<uint32_t>(einz->Groesse);
        e.Datum = einz->Datum;
        e.Zeit = einz->Zeit;
        e.Offset = EinzKopfLaenge;
        return einz;
    }
    FILE* datei = pc::Oeffne(pfad.c_str(), "rb");
    Strom* strom = StromAnlegen(datei, StromArt::Lose, name);
    if (!strom) return nullptr;
    struct stat info {};
    if (fstat(fileno(datei), &info) == 0) e.Groesse = static_cast<uint32_t>(std::min<off_t>(info.st_size, INT32_MAX));
    DatumVonDatei(datei, e.Datum, e.Zeit);
    strom->Groesse = static_cast<int32_t>(e.Groesse);
    strom->Datum = e.Datum;
    strom->Zeit = e.Zeit;
    return strom;
}

size_t ZugriffLesen(void* puffer, size_t groesse, size_t anzahl, Strom* strom) {
    return StromLesen(puffer, groesse, anzahl, strom);
}

int ZugriffSeek(Strom* strom, long offset, int herkunft) {
    return StromSuchen(strom, offset, herkunft);
}

int ZugriffDazu(ZugriffsSpeicher* index, const char* name, uint32_t groesse, uint16_t datum, uint16_t zeit,
                int flagge) {
    Suchschluessel s;
    if (!index || !Schluessel(name, s)) return -1;
    int verz = SucheVerzeichnis(index, s.Verz);
    if (verz < 0) {
        if (index->VerzAnzahl >= DazuVerzeichnisGrenze) return -1;
        verz = index->VerzAnzahl++;
        std::memcpy(index->VerzSchluessel[verz], s.Verz, VerzSchluesselLaenge);
    }
    s.Bytes[0] = static_cast<uint8_t>(verz);
    ZugriffsEintrag neu{};
    neu.Verzeichnis = s.Bytes[0];
    std::memcpy(neu.Schluessel, s.Bytes + 1, NamensSchluesselLaenge);
    neu.Offset = flagge > 0 ? EinzKopfLaenge : 0;
    neu.Groesse = groesse;
    neu.Datum = datum;
    neu.Zeit = zeit;
    neu.Quelle = 0;
    neu.HierGeschrieben = flagge > 0;

    ZugriffsEintrag* eintraege = index->Eintraege();
    const int vorhanden = SucheSatz(index, s.Bytes);
    if (vorhanden >= 0) {
        eintraege[vorhanden] = neu;
        return vorhanden;
    }
    if (index->Anzahl >= index->Kapazitaet) return -1;
    auto* ende = eintraege + index->Anzahl;
    auto* platz = std::lower_bound(eintraege, ende, neu, [](const ZugriffsEintrag& a, const ZugriffsEintrag& b) {
        if (a.Verzeichnis != b.Verzeichnis) return a.Verzeichnis < b.Verzeichnis;
        return std::memcmp(a.Schluessel, b.Schluessel, NamensSchluesselLaenge) < 0;
    });
    std::move_backward(platz, ende, ende + 1);
    *platz = neu;
    ++index->Anzahl;
    return static_cast<int>(platz - eintraege);
}
