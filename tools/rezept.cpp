#include "tools/rezept.h"

#include <fmt/format.h>

Rezeptleser::Rezeptleser(std::string pfad) : pfad_(std::move(pfad)), datei_(pfad_) {
    if (!datei_) throw Baufehler(pfad_, 0, "cannot open");
}

bool Rezeptleser::NaechsteZeile() {
    if (!std::getline(datei_, zeile_)) return false;
    ++nummer_;
    if (!zeile_.empty() && zeile_.back() == '\r') zeile_.pop_back();
    return true;
}

const std::string& Rezeptleser::Schluessel() {
    werte_.clear();
    werte_.str(zeile_.substr(0, zeile_.find('#')));
    schluessel_.clear();
    werte_ >> schluessel_;
    return schluessel_;
}

int Rezeptleser::Zahl(int kleinster) {
    int wert = 0;
    if (!(werte_ >> wert) || wert < kleinster) throw Fehler(fmt::format("\"{}\" needs a number", schluessel_));
    return wert;
}

std::string Rezeptleser::Wort(const std::string& fehlt) {
    std::string wert;
    if (!(werte_ >> wert)) throw Fehler(fehlt.empty() ? fmt::format("\"{}\" needs a value", schluessel_) : fehlt);
    return wert;
}

bool Rezeptleser::ZahlWennDa(int& wert) {
    return static_cast<bool>(werte_ >> wert);
}
