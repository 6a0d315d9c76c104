// The LZSS scheme: decoding by the format's rules, and the encoder's output decoding back.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "scrmodul/files/lzss.h"

namespace {

std::vector<uint8_t> Dekodiere(const std::vector<uint8_t>& gepackt, size_t n) {
    return LzssEntpacke(gepackt, n);
}

TEST(Lzss, DekodiertNachDenRegelnDesFormats) {
    struct Fall {
        const char* was;
        std::vector<uint8_t> gepackt;
        std::vector<uint8_t> erwartet;
    };
    std::vector<uint8_t> achtzehnLiterale{0xFF};
    for (int i = 0; i < 8; ++i) achtzehnLiterale.push_back(static_cast<uint8_t>('a' + i));
    achtzehnLiterale.push_back(0xFF);
    for (int i = 8; i < 16; ++i) achtzehnLiterale.push_back(static_cast<uint8_t>('a' + i));
    // Two literals, then a match at ring position FFFh: it wraps to 0, where its own output lands.
    achtzehnLiterale.insert(achtzehnLiterale.end(), {0x03, 'q', 'r', 0xFF, 0xF0});
    std::vector<uint8_t> alphabet;
    for (int i = 0; i < 18; ++i) alphabet.push_back(static_cast<uint8_t>('a' + i));
    alphabet.insert(alphabet.end(), {'r', 'r', 'r'});

    const Fall faelle[] = {
        {"literal, then a match overlapping its own output", {0x01, 0x41, 0xEE, 0xF0}, {0x41, 0x41, 0x41, 0x41}},
        {"b1 = 0Fh is a match of 18", {0x00, 0x00, 0x0F}, std::vector<uint8_t>(18, ' ')},
        {"b1 = 00h is a match of 3", {0x00, 0x00, 0x00}, std::vector<uint8_t>(3, ' ')},
        {"position FFFh wraps to 0", achtzehnLiterale, alphabet},
        {"input ending inside an item stops after the last whole one", {0x03, 'x', 'y', 0x00}, {'x', 'y'}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Dekodiere(f.gepackt, 100), f.erwartet) << f.was;
}

TEST(Lzss, TrefferUeberDasEndeEinerAnfrageKommtBeimNaechstenAufruf) {
    // Four literals "abcd", then a match of 18 copying them over and over.
    const std::vector<uint8_t> gepackt{0x0F, 'a', 'b', 'c', 'd', 0xEE, 0xFF};
    auto z = std::make_unique<LzssZustand>();
    LzssReset(*z);
    size_t i = 0;
    auto quelle = [&]() -> int { return i < gepackt.size() ? gepackt[i++] : -1; };
    uint8_t erste[10], zweite[30];
    ASSERT_EQ(z->Entpacke(erste, 10, quelle), 10u);
    EXPECT_EQ(std::string(erste, erste + 10), "abcdabcdab");
    ASSERT_EQ(z->Entpacke(zweite, 30, quelle), 12u);
    EXPECT_EQ(std::string(zweite, zweite + 12), "cdabcdabcdab");
}

TEST(Lzss, GepackteDatenKommenUnveraendertZurueck) {
    std::mt19937 zufall(1558);
    auto zufaellig = [&](size_t n) {
        std::vector<uint8_t> d(n);
        for (auto& b : d) b = static_cast<uint8_t>(zufall());
        return d;
    };
    auto text = [](size_t n) {
        const std::string satz = "Die Kogge liegt im Hafen von Antwerpen. ";
        std::vector<uint8_t> d(n);
        for (size_t i = 0; i < n; ++i) d[i] = static_cast<uint8_t>(satz[i % satz.size()]);
        return d;
    };
    for (const size_t n : {0u, 1u, 2u, 3u, 17u, 18u, 19u, 4077u, 4095u, 4096u, 4097u, 70001u}) {
        const std::vector<std::vector<uint8_t>> daten = {zufaellig(n), text(n), std::vector<uint8_t>(n, ' '),
                                                         std::vector<uint8_t>(n, 0)};
        for (const auto& d : daten) {
            const std::vector<uint8_t> gepackt = LzssPacke(d);
            ASSERT_EQ(Dekodiere(gepackt, d.size()), d) << "length " << n;
        }
        if (n > 1000) {
            EXPECT_LT(LzssPacke(text(n)).size(), n / 4) << "repetitive text must shrink";
        }
    }
}

TEST(Lzss, SpeicherPackerSchreibtNichtUeberDieKapazitaet) {
    std::mt19937 zufall(7);
    std::vector<uint8_t> daten(5000);
    for (auto& b : daten) b = static_cast<uint8_t>(zufall());
    std::vector<uint8_t> ziel(200 + 16, 0xAA);
    EXPECT_EQ(LzssPackeSpeicher(daten.data(), static_cast<long>(daten.size()), ziel.data(), 200), 200);
    for (size_t i = 200; i < ziel.size(); ++i) ASSERT_EQ(ziel[i], 0xAA) << "byte " << i << " beyond the capacity";

    const std::vector<uint8_t> gepackt = LzssPacke(daten);
    std::vector<uint8_t> aus(100 + 16, 0xAA);
    EXPECT_EQ(LzssEntpackeSpeicher(gepackt.data(), static_cast<long>(gepackt.size()), aus.data(), 100), 100);
    EXPECT_TRUE(std::equal(aus.begin(), aus.begin() + 100, daten.begin()));
    for (size_t i = 100; i < aus.size(); ++i) ASSERT_EQ(aus[i], 0xAA);
}

}  // namespace
