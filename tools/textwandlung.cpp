#include "tools/textwandlung.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "game/state/masken.h"
#include "platform/cp437.h"
#include "tools/fehler.h"

namespace {

int ZeileBei(const std::string& text, size_t pos) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

std::string Gross(std::string wort) {
    for (char& c : wort) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return wort;
}

}  // namespace

std::string NachCp437(std::string_view quelle, const std::string& name) {
    std::string ergebnis;
    ergebnis.reserve(quelle.size());
    int zeile = 1;
    for (size_t pos = 0; pos < quelle.size();) {
        const size_t anfang = pos;
        const char32_t zeichen = cp437::LeseUtf8(quelle, pos);
        if (zeichen == U'\r' && pos < quelle.size() && quelle[pos] == '\n') continue;
        if (zeichen == 0xFFFD && quelle.substr(anfang, 3) != "\xEF\xBF\xBD")
            throw Baufehler(name, zeile, "malformed UTF-8");
        if (zeichen == 0xFEFF && anfang == 0) continue;  // a byte-order mark some editors write
        const int byte = cp437::ByteVon(zeichen);
        if (byte < 0 || zeichen == 0)
            throw Baufehler(name, zeile,
                            fmt::format("character U+{:04X} is not in code page 437", static_cast<uint32_t>(zeichen)));
        if (zeichen == U'\n') ++zeile;
        ergebnis.push_back(static_cast<char>(byte));
    }
    return ergebnis;
}

std::vector<uint8_t> BaueTextdatei(const std::string& text, const std::string& name, const Textformat& format) {
    std::vector<uint8_t> daten;
    daten.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c != '\n') {
            daten.push_back(static_cast<uint8_t>(c));
            continue;
        }
        if (format.Ende == Zeilenende::CrLf) daten.push_back('\r');
        daten.push_back(format.Ende == Zeilenende::Null ? 0 : '\n');
    }
    if (format.HoechstBytes > 0 && daten.size() > static_cast<size_t>(format.HoechstBytes)) {
        // Name the line where the reader's buffer ends, so the author knows what is lost.
        size_t pos = 0;
        for (size_t gezaehlt = 0; pos < text.size(); ++pos) {
            gezaehlt += (text[pos] == '\n' && format.Ende == Zeilenende::CrLf) ? 2 : 1;
            if (gezaehlt > static_cast<size_t>(format.HoechstBytes)) break;
        }
        throw Baufehler(name, ZeileBei(text, pos),
                        fmt::format("{} bytes, but the reader takes at most {}", daten.size(), format.HoechstBytes));
    }
    if (format.Verwuerfelt)
        for (uint8_t& b : daten) b ^= DatenMaske;
    return daten;
}

void PruefeSchluesseltexte(const std::string& text, const std::string& name, const Schluesselregeln& regeln) {
    std::set<std::string> gesehen;
    for (size_t pos = text.find('>'); pos != std::string::npos; pos = text.find('>', pos)) {
        const int zeile = ZeileBei(text, pos);
        // Both readers end a key at a blank (the text table also at "="); the text table takes a
        // line break or a quote into the key and does not skip a blank before it.
        const size_t anfang = pos + 1;
        size_t ende = anfang;
        while (ende < text.size() && text[ende] != ' ' && text[ende] != '=' && text[ende] != '\n' && text[ende] != '"')
            ++ende;
        const std::string schluessel = Gross(text.substr(anfang, ende - anfang));
        if (schluessel.empty()) throw Baufehler(name, zeile, "record without a key right after \">\"");
        const bool gleich = ende < text.size() && text[ende] == '=';
        if (ende >= text.size() || !(text[ende] == ' ' || (gleich && regeln.GleichEndetSchluessel)))
            throw Baufehler(name, zeile, fmt::format("key \"{}\" must be followed by a blank", schluessel));
        if (schluessel.size() > 100) throw Baufehler(name, zeile, "key longer than 100 characters");
        if (!regeln.Schluessel.empty() && !regeln.Schluessel.contains(schluessel))
            throw Baufehler(name, zeile, fmt::format("unknown key \"{}\"", schluessel));
        if (!gesehen.insert(schluessel).second)
            throw Baufehler(name, zeile, fmt::format("key \"{}\" given twice; only the first is read", schluessel));

        const size_t auf = text.find('"', ende);
        const size_t naechster = text.find('>', ende);
        if (auf == std::string::npos || (naechster != std::string::npos && naechster < auf))
            throw Baufehler(name, zeile, fmt::format("key \"{}\" has no quoted text", schluessel));
        const size_t zu = text.find('"', auf + 1);
        if (zu == std::string::npos) throw Baufehler(name, zeile, "text without its closing quote");
        const std::string inhalt = text.substr(auf + 1, zu - auf - 1);
        if (inhalt.find('>') != std::string::npos)
            throw Baufehler(name, ZeileBei(text, auf + 1 + inhalt.find('>')),
                            "\">\" inside a text would start a record");
        // The keyed readers turn a line break into one blank; the text table keeps its bytes.
        const auto eigene = regeln.Grenzen.find(schluessel);
        const int grenze = eigene != regeln.Grenzen.end() ? eigene->second : regeln.HoechstZeichen;
        const int laenge =
            static_cast<int>(inhalt.size()) +
            (regeln.UmbruchZeichen - 1) * static_cast<int>(std::count(inhalt.begin(), inhalt.end(), '\n'));
        if (grenze > 0 && laenge > grenze)
            throw Baufehler(
                name, zeile,
                fmt::format("text of \"{}\" has {} characters, at most {} fit", schluessel, laenge, grenze));
        pos = zu + 1;
    }
}

void LeseSchluesselliste(const std::string& pfad, Schluesselregeln& regeln) {
    std::ifstream datei(pfad);
    if (!datei) throw Baufehler(pfad, 0, "cannot open");
    std::string zeile;
    for (int nummer = 1; std::getline(datei, zeile); ++nummer) {
        if (const size_t k = zeile.find('#'); k != std::string::npos) zeile.erase(k);
        std::istringstream woerter(zeile);
        std::string schluessel;
        if (!(woerter >> schluessel)) continue;
        schluessel = Gross(schluessel);
        if (!regeln.Schluessel.insert(schluessel).second)
            throw Baufehler(pfad, nummer, fmt::format("key \"{}\" listed twice", schluessel));
        int grenze = 0;
        if (woerter >> grenze) {
            if (grenze < 1) throw Baufehler(pfad, nummer, "a limit is 1 or more characters");
            regeln.Grenzen[schluessel] = grenze;
        } else if (!woerter.eof()) {
            throw Baufehler(pfad, nummer, "the limit must be a number");
        }
    }
}

void PruefeDatensaetze(const std::string& text, const std::string& name, const Satzregeln& regeln) {
    for (size_t pos = text.find('>'); pos != std::string::npos; pos = text.find('>', pos + 1)) {
        const int zeile = ZeileBei(text, pos);
        size_t anfang = pos + 1;
        while (anfang < text.size() && text[anfang] == ' ') ++anfang;
        size_t ende = anfang;
        while (ende < text.size() && text[ende] != ' ' && text[ende] != '=' && text[ende] != '\n' && text[ende] != '\r')
            ++ende;
        const std::string wort = Gross(text.substr(anfang, ende - anfang));
        if (!regeln.Schluessel.empty() && !regeln.Schluessel.contains(wort))
            throw Baufehler(name, zeile, fmt::format("unknown key \"{}\"", wort));
        const size_t schluss = text.find(';', ende);
        const size_t naechster = text.find('>', ende);
        if (schluss == std::string::npos || (naechster != std::string::npos && naechster < schluss))
            throw Baufehler(name, zeile, fmt::format("record \"{}\" is not closed by \";\"", wort));
        if (const auto grenze = regeln.Grenzen.find(wort); grenze != regeln.Grenzen.end()) {
            // The value follows the equals sign and its blanks; the reader drops double quotes.
            size_t wert = text.find('=', ende);
            wert = wert == std::string::npos || wert > schluss ? schluss : wert + 1;
            while (wert < schluss && text[wert] == ' ') ++wert;
            const std::string inhalt = text.substr(wert, schluss - wert);
            const int laenge = static_cast<int>(inhalt.size() - std::count(inhalt.begin(), inhalt.end(), '"'));
            if (laenge > grenze->second)
                throw Baufehler(
                    name, zeile,
                    fmt::format("value of \"{}\" has {} characters, at most {} fit", wort, laenge, grenze->second));
        }
    }
    if (regeln.AbschnittBis < regeln.AbschnittVon) return;
    for (size_t pos = text.find('['); pos != std::string::npos; pos = text.find('[', pos + 1)) {
        const size_t zu = text.find(']', pos);
        const std::string nummer = text.substr(pos + 1, zu == std::string::npos ? 0 : zu - pos - 1);
        const bool zahl = !nummer.empty() && nummer.size() < 6 &&
                          std::all_of(nummer.begin(), nummer.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!zahl || std::stoi(nummer) < regeln.AbschnittVon || std::stoi(nummer) > regeln.AbschnittBis)
            throw Baufehler(name, ZeileBei(text, pos),
                            fmt::format("section \"[{}]\" must be a number from {} to {}", nummer, regeln.AbschnittVon,
                                        regeln.AbschnittBis));
    }
}
