#include "tools/schrift.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/cp437.h"
#include "tools/fehler.h"
#include "tools/rezept.h"

namespace {

/// A glyph as rendered: its pixels, placed against the pen and the baseline.
struct Rohglyphe {
    int Links = 0, Oben = 0;  // bitmap offset from the pen; rows above the baseline
    int W = 0, H = 0;
    int Vorschub = 0;
    std::vector<uint8_t> Pixel;
};

struct Handglyphe {
    int Zeile = 0;
    int Unter = 0;
    std::vector<std::string> Reihen;
};

struct Rezept {
    std::string Name, Quelle, Ziffern;
    int Groesse = 0, Hoechstens = 0, Schwelle = -1, Abstand = 0;
    int GroesseZeile = 0;
    std::map<int, Handglyphe> Hand;
};

Rezept LeseRezept(const std::string& pfad) {
    Rezeptleser leser(pfad);
    Rezept rezept;
    Handglyphe* offen = nullptr;
    while (leser.NaechsteZeile()) {
        // A drawn row is taken as it stands: its '#' are pixels, not a comment.
        if (offen) {
            const std::string& zeile = leser.Zeile();
            if (zeile == "ende") {
                offen = nullptr;
            } else if (zeile.find_first_not_of(".#") != std::string::npos || zeile.empty()) {
                throw leser.Fehler("a drawn row holds only '.' and '#'");
            } else {
                offen->Reihen.push_back(zeile);
            }
            continue;
        }
        const std::string wort = leser.Schluessel();
        if (wort.empty()) continue;
        if (wort == "name") {
            rezept.Name = leser.Wort();
        } else if (wort == "quelle") {
            rezept.Quelle = leser.Wort();
        } else if (wort == "groesse") {
            rezept.Groesse = leser.Zahl();
            rezept.GroesseZeile = leser.Nummer();
        } else if (wort == "hoechstens") {
            rezept.Hoechstens = leser.Zahl();
        } else if (wort == "schwelle") {
            rezept.Schwelle = leser.Zahl();
        } else if (wort == "abstand") {
            rezept.Abstand = leser.Zahl();
        } else if (wort == "ziffern") {
            rezept.Ziffern = leser.Wort();
        } else if (wort == "zeichen") {
            const int code = leser.Zahl();
            if (code < 32 || code > 255) throw leser.Fehler("codes run from 32 to 255");
            Handglyphe& hand = rezept.Hand[code];
            hand = Handglyphe{leser.Nummer(), 0, {}};
            leser.ZahlWennDa(hand.Unter);
            offen = &hand;
        } else {
            throw leser.Fehler(fmt::format("unknown setting \"{}\"", wort));
        }
    }
    if (offen) throw leser.Fehler("drawn glyph without \"ende\"");
    if (rezept.Name.empty() || rezept.Name.size() > 31) throw Baufehler(pfad, 0, "needs a name of 1 to 31 characters");
    if (rezept.Hoechstens < 1 || rezept.Hoechstens > 32) throw Baufehler(pfad, 0, "\"hoechstens\" must be 1 to 32");
    if (!rezept.Quelle.empty() && rezept.Groesse < 4) throw Baufehler(pfad, 0, "\"groesse\" must be 4 or more");
    return rezept;
}

/// The character a font code must show. The library maps only the German letters to their Latin-1
/// codes; every other code is reached by the code page 437 byte of the same value, so it shows that
/// byte's character.
char32_t ZeichenVonCode(int code) {
    // 171 and 187 are the page arrows the programs draw; without a drawing of their own they take
    // the Latin-1 guillemets.
    if (code < 0x80 || code == 171 || code == 187) return static_cast<char32_t>(code);
    for (int quelle = 0; quelle < 256; ++quelle)
        if (quelle != code && ZeichenTabelle[static_cast<size_t>(quelle)] == code) return static_cast<char32_t>(code);
    return cp437::ZeichenVon(static_cast<unsigned char>(code));
}

class Rasterer {
public:
    Rasterer(const std::string& pfad, const Rezept& rezept) : rezept_(rezept) {
        if (FT_Init_FreeType(&bibliothek_)) throw Baufehler(pfad, 0, "FreeType does not start");
        std::string fehler;
        if (FT_New_Face(bibliothek_, pfad.c_str(), 0, &gesicht_)) {
            gesicht_ = nullptr;
            fehler = "cannot open as a font";
        } else if (FT_Set_Pixel_Sizes(gesicht_, 0, static_cast<FT_UInt>(rezept.Groesse))) {
            fehler = fmt::format("has no size of {} pixels", rezept.Groesse);
        }
        if (!fehler.empty()) {
            Gib();
            throw Baufehler(pfad, 0, fehler);
        }
    }
    ~Rasterer() { Gib(); }
    Rasterer(const Rasterer&) = delete;
    Rasterer& operator=(const Rasterer&) = delete;

    /// The glyph of a character; false when the font lacks it.
    bool Rendere(char32_t zeichen, Rohglyphe& glyphe) {
        FT_UInt index = FT_Get_Char_Index(gesicht_, zeichen);
        if (!rezept_.Ziffern.empty() && zeichen >= U'0' && zeichen <= U'9') {
            static constexpr const char* namen[] = {"zero", "one", "two",   "three", "four",
                                                    "five", "six", "seven", "eight", "nine"};
            const std::string name = std::string(namen[zeichen - U'0']) + "." + rezept_.Ziffern;
            if (const FT_UInt ersatz = FT_Get_Name_Index(gesicht_, name.c_str())) index = ersatz;
        }
        if (index == 0) return false;
        const bool grau = rezept_.Schwelle >= 0;
        const FT_Int32 laden = FT_LOAD_RENDER | (grau ? FT_LOAD_TARGET_LIGHT : FT_LOAD_TARGET_MONO);
        if (FT_Load_Glyph(gesicht_, index, laden)) return false;
        const FT_GlyphSlotRec* slot = gesicht_->glyph;
        const FT_Bitmap& bild = slot->bitmap;
        glyphe.Links = slot->bitmap_left;
        glyphe.Oben = slot->bitmap_top;
        glyphe.W = static_cast<int>(bild.width);
        glyphe.H = static_cast<int>(bild.rows);
        glyphe.Vorschub = static_cast<int>((slot->advance.x + 32) >> 6) + rezept_.Abstand;
        glyphe.Pixel.assign(static_cast<size_t>(glyphe.W) * glyphe.H, 0);
        for (int y = 0; y < glyphe.H; ++y) {
            const uint8_t* reihe = bild.buffer + static_cast<ptrdiff_t>(y) * bild.pitch;
            for (int x = 0; x < glyphe.W; ++x) {
                const bool an = bild.pixel_mode == FT_PIXEL_MODE_MONO ? (reihe[x / 8] & (0x80 >> (x % 8))) != 0
                                                                      : reihe[x] >= std::max(rezept_.Schwelle, 1);
                glyphe.Pixel[static_cast<size_t>(y) * glyphe.W + x] = an;
            }
        }
        return true;
    }

private:
    void Gib() {
        if (gesicht_) FT_Done_Face(gesicht_);
        gesicht_ = nullptr;
        if (bibliothek_) FT_Done_FreeType(bibliothek_);
        bibliothek_ = nullptr;
    }

    const Rezept& rezept_;
    FT_Library bibliothek_ = nullptr;
    FT_Face gesicht_ = nullptr;
};

Rohglyphe VonHand(const Handglyphe& hand, const std::string& pfad) {
    Rohglyphe glyphe;
    glyphe.H = static_cast<int>(hand.Reihen.size());
    if (glyphe.H == 0) throw Baufehler(pfad, hand.Zeile, "drawn glyph without rows");
    glyphe.W = static_cast<int>(hand.Reihen.front().size());
    for (const std::string& reihe : hand.Reihen)
        if (static_cast<int>(reihe.size()) != glyphe.W)
            throw Baufehler(pfad, hand.Zeile, "the rows of a drawn glyph differ in length");
    glyphe.Oben = glyphe.H - hand.Unter;
    glyphe.Vorschub = glyphe.W + 1;
    for (const std::string& reihe : hand.Reihen)
        for (const char c : reihe) glyphe.Pixel.push_back(c == '#');
    return glyphe;
}

}  // namespace

FontBauplan BaueSchrift(const std::string& rezeptPfad, const std::string& schriftVerzeichnis) {
    const Rezept rezept = LeseRezept(rezeptPfad);
    std::unique_ptr<Rasterer> rasterer;
    if (!rezept.Quelle.empty()) {
        const std::string pfad =
            rezept.Quelle.front() == '/' ? rezept.Quelle : schriftVerzeichnis + "/" + rezept.Quelle;
        rasterer = std::make_unique<Rasterer>(pfad, rezept);
    }

    constexpr int erstes = 32, letztes = 255;
    std::vector<Rohglyphe> roh(letztes - erstes + 1);
    std::vector<bool> vorhanden(roh.size(), false);
    for (int code = erstes; code <= letztes; ++code) {
        const size_t i = static_cast<size_t>(code - erstes);
        if (const auto hand = rezept.Hand.find(code); hand != rezept.Hand.end()) {
            roh[i] = VonHand(hand->second, rezeptPfad);
            vorhanden[i] = true;
        } else if (rasterer) {
            vorhanden[i] = rasterer->Rendere(ZeichenVonCode(code), roh[i]);
        }
    }
    for (const int pflicht :
         {int{' '}, int{'A'}, int{'a'}, int{'0'}, 0xC4, 0xD6, 0xDC, 0xDF, 0xE4, 0xF6, 0xFC, 171, 187})
        if (!vorhanden[static_cast<size_t>(pflicht - erstes)])
            throw Baufehler(rezeptPfad, 0, fmt::format("has no glyph for code {}", pflicht));

    // The cell runs from the highest glyph top to the lowest glyph bottom.
    int oben = 0, unten = 0, hoechsteGlyphe = ' ';
    for (size_t i = 0; i < roh.size(); ++i) {
        if (!vorhanden[i] || roh[i].H == 0) continue;
        if (roh[i].Oben > oben) {
            oben = roh[i].Oben;
            hoechsteGlyphe = erstes + static_cast<int>(i);
        }
        unten = std::max(unten, roh[i].H - roh[i].Oben);
    }
    const int hoehe = oben + unten;
    if (hoehe > rezept.Hoechstens)
        throw Baufehler(rezeptPfad, rezept.GroesseZeile,
                        fmt::format("{} rows (code {} reaches highest), but the screens have room for {}", hoehe,
                                    hoechsteGlyphe, rezept.Hoechstens));

    FontBauplan plan;
    plan.Name = rezept.Name;
    plan.Hoehe = hoehe;
    plan.Grundlinie = oben - 1;
    plan.ErstesZeichen = erstes;
    plan.LetztesZeichen = letztes;
    plan.FesteBreite = roh[static_cast<size_t>('0' - erstes)].Vorschub;
    for (size_t i = 0; i < roh.size(); ++i) {
        const Rohglyphe& r = roh[i];
        FontGlyphe g;
        if (!vorhanden[i]) {
            plan.Glyphen.push_back(g);
            continue;
        }
        if (r.W > 32)
            throw Baufehler(rezeptPfad, 0, fmt::format("glyph {} is {} pixels wide, at most 32 fit", i + erstes, r.W));
        g.Breite = r.W;
        g.Kern = r.Links;
        g.Vorschub = r.Vorschub - r.Links;
        g.Pixel.assign(static_cast<size_t>(g.Breite) * hoehe, 0);
        for (int y = 0; y < r.H; ++y)
            for (int x = 0; x < r.W; ++x)
                g.Pixel[static_cast<size_t>(oben - r.Oben + y) * g.Breite + x] =
                    r.Pixel[static_cast<size_t>(y) * r.W + x];
        plan.Glyphen.push_back(std::move(g));
    }
    return plan;
}
