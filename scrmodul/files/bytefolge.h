// Little-endian byte images of the container records: one reader that never leaves its bytes and
// one writer, both driven by the same field list of a record (a function template over either).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

/// Reads fields in order; past the end every field reads as 0 and `Gut` turns false.
class Bytefolge {
public:
    explicit Bytefolge(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    void operator()(uint8_t& wert) { wert = static_cast<uint8_t>(Nimm(1)); }
    void operator()(uint16_t& wert) { wert = static_cast<uint16_t>(Nimm(2)); }
    void operator()(uint32_t& wert) { wert = Nimm(4); }
    void Bytes(uint8_t* ziel, size_t n) {
        if (!Platz(n)) {
            std::memset(ziel, 0, n);
            return;
        }
        std::memcpy(ziel, bytes_.data() + pos_, n);
        pos_ += n;
    }
    void Leer(size_t n) {
        if (Platz(n)) pos_ += n;
    }
    bool Gut() const { return gut_; }
    size_t Position() const { return pos_; }

private:
    bool Platz(size_t n) {
        if (bytes_.size() - pos_ < n) {
            gut_ = false;
            pos_ = bytes_.size();
            return false;
        }
        return true;
    }
    uint32_t Nimm(size_t n) {
        if (!Platz(n)) return 0;
        uint32_t wert = 0;
        for (size_t i = 0; i < n; ++i) wert |= static_cast<uint32_t>(bytes_[pos_ + i]) << (8 * i);
        pos_ += n;
        return wert;
    }
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    bool gut_ = true;
};

/// Appends fields in order.
class Bytepuffer {
public:
    explicit Bytepuffer(std::vector<uint8_t>& ziel) : ziel_(ziel) {}
    void operator()(const uint8_t& wert) { Lege(wert, 1); }
    void operator()(const uint16_t& wert) { Lege(wert, 2); }
    void operator()(const uint32_t& wert) { Lege(wert, 4); }
    void Bytes(const uint8_t* quelle, size_t n) { ziel_.insert(ziel_.end(), quelle, quelle + n); }
    void Leer(size_t n) { ziel_.insert(ziel_.end(), n, 0); }

private:
    void Lege(uint32_t wert, size_t n) {
        for (size_t i = 0; i < n; ++i) ziel_.push_back(static_cast<uint8_t>(wert >> (8 * i)));
    }
    std::vector<uint8_t>& ziel_;
};

/// Applies a record's field list to a byte image: reads it, or writes it into `ziel`.
template <class Satz, class Felder>
bool LeseSatz(std::span<const uint8_t> bytes, Satz& satz, Felder felder) {
    Bytefolge leser(bytes);
    felder(leser, satz);
    return leser.Gut();
}
template <class Satz, class Felder>
void SchreibeSatz(std::vector<uint8_t>& ziel, const Satz& satz, Felder felder) {
    Bytepuffer schreiber(ziel);
    felder(schreiber, const_cast<Satz&>(satz));
}
