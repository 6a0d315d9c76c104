// Packed byte images of the game records: one field list per record drives a writer, a reader and
// a counter, so that what is written, what is read and the size cannot drift apart.
//
// A field list is a function template `Felder(A& a, R& r)` that calls `a(r.feld)` for every field
// in file order; R may be const (writing) or not (reading). Values are little-endian, packed.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

/// A fixed text field of N bytes (the terminating zero included). Setting cuts and terminates;
/// the bytes behind the text are part of the record's image and travel with it.
template <size_t N>
struct Text {
    static_assert(N >= 1);
    char z[N]{};

    constexpr void Setze(std::string_view text) {
        const size_t n = text.size() < N - 1 ? text.size() : N - 1;
        for (size_t i = 0; i < N; ++i) z[i] = i < n ? text[i] : '\0';
    }
    constexpr void Leere() { Setze({}); }
    /// The text up to its terminator, never past the field.
    constexpr std::string_view Sicht() const {
        size_t n = 0;
        while (n < N && z[n]) ++n;
        return {z, n};
    }
    constexpr const char* c_str() const { return z; }
    constexpr char* Daten() { return z; }
    static constexpr size_t Kapazitaet = N;
    constexpr bool Leer() const { return z[0] == '\0'; }
    /// Ensures a terminator inside the field.
    constexpr void Schliesse() { z[N - 1] = '\0'; }
};

template <class T>
struct IstText : std::false_type {};
template <size_t N>
struct IstText<Text<N>> : std::true_type {};

/// A value that occupies `Bytes` bytes in a file but means nothing there: a pointer or handle of
/// the running program. Written as zeros, skipped on reading, so the memory value stays.
template <class T, size_t Bytes>
struct Griff {
    T wert{};
};

template <class T>
struct IstGriff : std::false_type {};
template <class T, size_t B>
struct IstGriff<Griff<T, B>> : std::true_type {};

/// A record type R, const or not: the parameter of its field list.
template <class R, class T>
concept Satz = std::is_same_v<std::remove_const_t<R>, T>;

/// Common walk over a field: scalars, arrays, texts, handles and nested records.
template <class Ableitung>
class Bildgang {
public:
    template <class T>
    constexpr void operator()(T& feld) {
        using U = std::remove_const_t<T>;
        auto& selbst = static_cast<Ableitung&>(*this);
        if constexpr (std::is_array_v<U>) {
            for (auto& e : feld) (*this)(e);
        } else if constexpr (std::is_arithmetic_v<U> || std::is_enum_v<U>) {
            selbst.Wert(feld);
        } else if constexpr (IstText<U>::value) {
            selbst.Textfeld(feld);
        } else if constexpr (IstGriff<U>::value) {
            selbst.Griffeld(feld);
        } else {
            Felder(selbst, feld);
        }
    }
    /// Scrambles (or unscrambles) the bytes that follow with a one-byte mask; 0 ends it.
    constexpr void Maske(uint8_t maske) { maske_ = maske; }

protected:
    uint8_t maske_ = 0;
};

/// Counts the packed size of a record; usable at compile time.
class Zaehler : public Bildgang<Zaehler> {
public:
    size_t n = 0;
    template <class T>
    constexpr void Wert(const T&) {
        n += sizeof(T);
    }
    template <size_t N>
    constexpr void Textfeld(const Text<N>&) {
        n += N;
    }
    template <class T, size_t B>
    constexpr void Griffeld(const Griff<T, B>&) {
        n += B;
    }
    constexpr void Bytes(std::span<const uint8_t> b) { n += b.size(); }
};

/// The packed size of a record type, from its field list.
template <class R>
constexpr size_t PackGroesse() {
    Zaehler z;
    R r{};
    z(r);
    return z.n;
}

/// Writes packed images into a byte span; stops (and reports) at its end.
class BildSchreiber : public Bildgang<BildSchreiber> {
public:
    explicit BildSchreiber(std::span<uint8_t> ziel) : ziel_(ziel) {}
    size_t Position() const { return pos_; }
    bool Ok() const { return ok_; }

    template <class T>
    void Wert(const T& v) {
        using U = std::remove_const_t<T>;
        if constexpr (std::is_enum_v<U>) {
            Wert(static_cast<std::underlying_type_t<U>>(v));
        } else if constexpr (std::is_floating_point_v<U>) {
            static_assert(sizeof(U) == 4);
            Ganzzahl(std::bit_cast<uint32_t>(v), 4);
        } else {
            Ganzzahl(static_cast<uint64_t>(static_cast<std::make_unsigned_t<U>>(v)), sizeof(U));
        }
    }
    template <size_t N>
    void Textfeld(const Text<N>& t) {
        for (size_t i = 0; i < N; ++i) Byte(static_cast<uint8_t>(t.z[i]));
    }
    template <class T, size_t B>
    void Griffeld(const Griff<T, B>&) {
        for (size_t i = 0; i < B; ++i) Byte(0);
    }
    void Bytes(std::span<const uint8_t> b) {
        for (uint8_t x : b) Byte(x);
    }

private:
    void Ganzzahl(uint64_t v, size_t n) {
        for (size_t i = 0; i < n; ++i) Byte(static_cast<uint8_t>(v >> (8 * i)));
    }
    void Byte(uint8_t b) {
        if (pos_ >= ziel_.size()) {
            ok_ = false;
            return;
        }
        ziel_[pos_++] = b ^ maske_;
    }
    std::span<uint8_t> ziel_;
    size_t pos_ = 0;
    bool ok_ = true;
};

/// Reads packed images from a byte span. Past its end it delivers zeros and reports; every text
/// field comes out terminated.
class BildLeser : public Bildgang<BildLeser> {
public:
    explicit BildLeser(std::span<const uint8_t> quelle) : quelle_(quelle) {}
    size_t Position() const { return pos_; }
    bool Ok() const { return ok_; }

    template <class T>
    void Wert(T& v) {
        if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> u{};
            Wert(u);
            v = static_cast<T>(u);
        } else if constexpr (std::is_floating_point_v<T>) {
            v = std::bit_cast<T>(static_cast<uint32_t>(Ganzzahl(4)));
        } else {
            v = static_cast<T>(static_cast<std::make_unsigned_t<T>>(Ganzzahl(sizeof(T))));
        }
    }
    template <size_t N>
    void Textfeld(Text<N>& t) {
        for (size_t i = 0; i < N; ++i) t.z[i] = static_cast<char>(Byte());
        t.Schliesse();
    }
    template <class T, size_t B>
    void Griffeld(Griff<T, B>&) {
        for (size_t i = 0; i < B; ++i) Byte();
    }
    void Bytes(std::span<uint8_t> b) {
        for (uint8_t& x : b) x = Byte();
    }

private:
    uint64_t Ganzzahl(size_t n) {
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) v |= uint64_t{Byte()} << (8 * i);
        return v;
    }
    uint8_t Byte() {
        if (pos_ >= quelle_.size()) {
            ok_ = false;
            return 0;
        }
        return quelle_[pos_++] ^ maske_;
    }
    std::span<const uint8_t> quelle_;
    size_t pos_ = 0;
    bool ok_ = true;
};
