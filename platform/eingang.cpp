#include "platform/eingang.h"

#include <algorithm>

namespace pc::intern {

namespace {

bool Abgelaufen(uint64_t jetzt, uint64_t zeit, uint64_t abfragen, uint64_t abfragenDamals) {
    return jetzt - zeit >= HalteNs && abfragen - abfragenDamals >= HalteAbfragen;
}

}  // namespace

void Mauspuffer::Dazu(const Mausaenderung& aenderung) {
    warte_.push_back(aenderung);
}

void Mauspuffer::VerwirfBewegungen() {
    std::erase_if(warte_, [](const Mausaenderung& a) { return !a.istKnopf; });
}

std::optional<Mausaenderung> Mauspuffer::Naechste(uint64_t jetzt, uint64_t abfragen) {
    if (warte_.empty()) return std::nullopt;
    if (knopfGeliefert_ && !Abgelaufen(jetzt, zeitKnopf_, abfragen, abfragenKnopf_)) return std::nullopt;

    if (!warte_.front().istKnopf) {
        // Motions in a row are one motion: only where the pointer ends up counts.
        Mausaenderung bewegung = warte_.front();
        warte_.pop_front();
        while (!warte_.empty() && !warte_.front().istKnopf) {
            bewegung = warte_.front();
            warte_.pop_front();
        }
        bewegungGeliefert_ = true;
        zeitBewegung_ = jetzt;
        abfragenBewegung_ = abfragen;
        return bewegung;
    }

    // The program must have seen the pointer arrive before the press.
    if (bewegungGeliefert_ && !Abgelaufen(jetzt, zeitBewegung_, abfragen, abfragenBewegung_)) return std::nullopt;
    const Mausaenderung knopf = warte_.front();
    warte_.pop_front();
    knopfGeliefert_ = true;
    zeitKnopf_ = jetzt;
    abfragenKnopf_ = abfragen;
    return knopf;
}

namespace {

bool IstDruck(const Tastenereignis& taste) {
    return taste.wort != 0 && (taste.scancode & 0x80) == 0;
}

}  // namespace

void Tastenpuffer::Dazu(const Tastenereignis& taste, uint64_t /*jetzt*/) {
    const auto wartenderDruck = [](const Wartend& w) { return IstDruck(w.taste); };
    if (IstDruck(taste) && std::ranges::count_if(warte_, wartenderDruck) >= static_cast<long>(WartendeTastenHoechstens))
        return;
    warte_.push_back({taste, false});
}

bool Tastenpuffer::DruckWartet() const {
    return std::ranges::any_of(warte_, [](const Wartend& w) { return w.taste.wort != 0; });
}

void Tastenpuffer::VerwirfDruecke() {
    std::erase_if(warte_, [](const Wartend& w) { return IstDruck(w.taste); });
}

std::optional<Tastenereignis> Tastenpuffer::Naechste(uint64_t jetzt, bool ringBelegt) {
    for (;;) {
        if (warte_.empty()) return std::nullopt;
        const Wartend vorn = warte_.front();
        const Tastenereignis& taste = vorn.taste;
        const bool losgelassen = (taste.scancode & 0x80) != 0;
        if (IstDruck(taste) && ringBelegt) {
            for (Wartend& w : warte_) w.hinterUngelesener |= IstDruck(w.taste);
            return std::nullopt;
        }
        if (losgelassen && jetzt - letzterDruck_ < HalteNs) return std::nullopt;
        warte_.pop_front();
        if (IstDruck(taste) && vorn.hinterUngelesener && taste.wort == WortAltX) continue;
        if (!losgelassen) letzterDruck_ = jetzt;
        return taste;
    }
}

void Randfuehrung::SetzeFenster(int links, int virtuelleBreite, int fensterbreite) {
    links_ = std::max(0, links);
    virtuelleBreite_ = virtuelleBreite;
    fensterbreite_ = std::max(1, fensterbreite);
}

int Randfuehrung::Spalte(int spalte, uint64_t jetzt) {
    const int groessterLinks = virtuelleBreite_ - fensterbreite_;
    int zone = 0;
    if (aktiv_ && groessterLinks > 0) {
        if (spalte < ZoneLinks && links_ > 0) zone = -1;
        if (spalte > fensterbreite_ - ZoneRechts && links_ < groessterLinks) zone = 1;
    }
    if (zone == 0) {
        richtung_ = 0;
        return links_ + spalte;
    }
    if (zone != richtung_) {
        richtung_ = zone;
        seit_ = jetzt;
        startLinks_ = links_;
    }
    const auto verdient = static_cast<int>((jetzt - seit_) * SpaltenJeSekunde / 1'000'000'000);
    // At most what keeps the pointer inside the window at the right (the library draws it there
    // before it scrolls), and the same at the left, so that a library that scrolls only a few times
    // a second (a debug build) is slower alike at both edges.
    const int hoechstensSchritt = ZoneRechts - 2;
    if (zone > 0) {
        const int ziel = std::min(startLinks_ + verdient, groessterLinks);
        const int schritt = std::clamp(ziel - links_, 0, hoechstensSchritt);
        return links_ + fensterbreite_ - ZoneRechts + 1 + schritt;
    }
    const int ziel = std::max(startLinks_ - verdient, 0);
    const int schritt = std::clamp(links_ - ziel, 0, hoechstensSchritt);
    return links_ + 1 - schritt;
}

}  // namespace pc::intern
