#include "tools/film.h"

#include "present/aniplay/anikodierer.h"
#include "tools/ausgabe.h"
#include "tools/bilder.h"
#include "tools/fehler.h"
#include "tools/rezept.h"

namespace {

uint32_t Le(const std::vector<uint8_t>& d, size_t pos, int bytes) {
    uint32_t wert = 0;
    for (int i = bytes - 1; i >= 0; --i) wert = wert << 8 | d[pos + static_cast<size_t>(i)];
    return wert;
}

/// A frame's pixels through its palette into RGB triplets.
FilmBild AlsRgb(const Indexbild& bild) {
    FilmBild frame;
    frame.Rgb.reserve(bild.Pixel.size() * 3);
    for (const uint8_t p : bild.Pixel)
        for (int k = 0; k < 3; ++k) frame.Rgb.push_back(bild.Palette[static_cast<size_t>(3 * p + k)]);
    return frame;
}

}  // namespace

Wavton LeseWav(const std::string& pfad) {
    const std::vector<uint8_t> d = LeseQuelle(pfad);
    if (d.size() < 12 || std::string(d.begin(), d.begin() + 4) != "RIFF" ||
        std::string(d.begin() + 8, d.begin() + 12) != "WAVE")
        throw Baufehler(pfad, 0, "not a WAV file");
    Wavton ton;
    bool format = false;
    for (size_t pos = 12; pos + 8 <= d.size();) {
        const std::string id(d.begin() + static_cast<std::ptrdiff_t>(pos),
                             d.begin() + static_cast<std::ptrdiff_t>(pos + 4));
        const size_t laenge = Le(d, pos + 4, 4);
        const size_t inhalt = pos + 8;
        if (laenge > d.size() - inhalt) throw Baufehler(pfad, 0, fmt::format("chunk \"{}\" runs past the end", id));
        if (id == "fmt ") {
            if (laenge < 16 || Le(d, inhalt, 2) != 1) throw Baufehler(pfad, 0, "only plain PCM sound is taken");
            ton.Kanaele = static_cast<uint8_t>(Le(d, inhalt + 2, 2));
            const uint32_t rate = Le(d, inhalt + 4, 4);
            ton.Bits = static_cast<uint8_t>(Le(d, inhalt + 14, 2));
            if (rate == 0 || rate > 0xFFFF)
                throw Baufehler(pfad, 0, fmt::format("a rate of {} Hz cannot be stored", rate));
            ton.Rate = static_cast<uint16_t>(rate);
            format = true;
        } else if (id == "data") {
            if (!format) throw Baufehler(pfad, 0, "sound data before its format");
            ton.Daten.assign(d.begin() + static_cast<std::ptrdiff_t>(inhalt),
                             d.begin() + static_cast<std::ptrdiff_t>(inhalt + laenge));
            if ((ton.Kanaele != 1 && ton.Kanaele != 2) || (ton.Bits != 8 && ton.Bits != 16))
                throw Baufehler(pfad, 0, "sound must be 8 or 16 bits, mono or stereo");
            return ton;
        }
        pos = inhalt + laenge + (laenge & 1);
    }
    throw Baufehler(pfad, 0, "no sound data");
}

std::vector<uint8_t> BaueFilmAusListe(const std::string& listenPfad) {
    Rezeptleser liste(listenPfad);
    const size_t schnitt = listenPfad.find_last_of('/');
    const std::string verzeichnis = schnitt == std::string::npos ? "." : listenPfad.substr(0, schnitt);
    auto pfad = [&](const std::string& name) { return name.front() == '/' ? name : verzeichnis + "/" + name; };

    FilmPlan plan;
    auto bild = [&](const std::string& name) {
        try {
            const Indexbild b = LesePng(pfad(name));
            if (b.W != plan.Breite || b.H != plan.Hoehe)
                throw liste.Fehler(
                    fmt::format("{} is {} x {}, the film is {} x {}", name, b.W, b.H, plan.Breite, plan.Hoehe));
            plan.Bilder.push_back(AlsRgb(b));
        } catch (const Baufehler& fehler) {
            if (std::string(fehler.what()).starts_with(listenPfad)) throw;
            throw liste.Fehler(fehler.what());
        }
    };
    while (liste.NaechsteZeile()) {
        const std::string wort = liste.Schluessel();
        if (wort.empty()) continue;
        if (wort == "breite") {
            plan.Breite = liste.Zahl(0);
        } else if (wort == "hoehe") {
            plan.Hoehe = liste.Zahl(0);
        } else if (wort == "bildrate") {
            plan.Bildrate = liste.Zahl(0);
        } else if (wort == "schluesselabstand") {
            plan.Schluesselabstand = liste.Zahl(0);
        } else if (wort == "ton") {
            const std::string name = liste.Wort("\"ton\" needs a WAV file");
            try {
                Wavton ton = LeseWav(pfad(name));
                plan.Tonrate = ton.Rate;
                plan.Tonkanaele = ton.Kanaele;
                plan.Tonbits = ton.Bits;
                plan.Ton = std::move(ton.Daten);
            } catch (const Baufehler& fehler) {
                throw liste.Fehler(fehler.what());
            }
        } else if (wort == "bild") {
            bild(liste.Wort("\"bild\" needs a PNG file"));
        } else if (wort == "bilder") {
            const std::string form = "needs \"bilder PATTERN%03d.png FROM TO\"";
            const std::string muster = liste.Wort(form);
            int von = 0, bis = 0;
            if (!liste.ZahlWennDa(von) || !liste.ZahlWennDa(bis) || von > bis || muster.find("%0") == std::string::npos)
                throw liste.Fehler(form);
            const size_t prozent = muster.find("%0");
            const size_t d = muster.find('d', prozent);
            if (d == std::string::npos || d > prozent + 3) throw liste.Fehler("the pattern needs %0Nd");
            const int stellen = std::stoi(muster.substr(prozent + 2, d - prozent - 2));
            for (int i = von; i <= bis; ++i)
                bild(muster.substr(0, prozent) + fmt::format("{:0{}}", i, stellen) + muster.substr(d + 1));
        } else {
            throw liste.Fehler(fmt::format("unknown setting \"{}\"", wort));
        }
    }
    std::string fehler;
    std::vector<uint8_t> film = BaueFilm(plan, &fehler);
    if (film.empty()) throw Baufehler(listenPfad, 0, fehler);
    return film;
}
