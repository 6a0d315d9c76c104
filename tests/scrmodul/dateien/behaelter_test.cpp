// The packed containers: single packed files, offset-table files and grouped files, written with
// the library's own writers, read back, and refused when broken.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/maschine.h"
#include "scrmodul/files/packdatei.h"
#include "umgebung.h"

namespace {

using Behaelter = DateienTest;

std::vector<uint8_t> Muster(size_t n, int saat) {
    std::vector<uint8_t> d(n);
    for (size_t i = 0; i < n; ++i) d[i] = static_cast<uint8_t>((i * saat) ^ (i >> 5));
    return d;
}

void Ueberschreibe(const std::string& name, const std::vector<uint8_t>& d) {
    ASSERT_EQ(SchreibeDateiSicher(name.c_str(), d.data(), static_cast<int32_t>(d.size()), 0),
              static_cast<int>(d.size()));
}

TEST_F(Behaelter, EinzelnGepackteDateiInBeideRichtungen) {
    const std::vector<uint8_t> daten = Muster(9000, 3);
    Strom* aus = EinzOeffnen("A.PAK", "wb");
    ASSERT_NE(aus, nullptr);
    EXPECT_GT(EinzSchreiben(daten.data(), 1, daten.size(), aus), 0);
    EXPECT_EQ(StromSchliessen(aus), 0);

    Strom* ein = EinzOeffnen("A.PAK", "rb");
    ASSERT_NE(ein, nullptr);
    EXPECT_EQ(StromGroesse(ein), 9000);
    std::vector<uint8_t> gelesen(9100);
    ASSERT_EQ(StromLesen(gelesen.data(), 1, gelesen.size(), ein), 9000u);
    gelesen.resize(9000);
    EXPECT_EQ(gelesen, daten);
    EXPECT_EQ(StromSuchen(ein, 4000, 0), 0);
    uint8_t b;
    ASSERT_EQ(StromLesen(&b, 1, 1, ein), 1u);
    EXPECT_EQ(b, daten[4000]);
    StromSchliessen(ein);

    uint16_t datum, zeit;
    EXPECT_EQ(DatumHolen("A.PAK", datum, zeit), 0);
    EXPECT_GE(datum >> 9, 40) << "written after 2020";
    EXPECT_EQ(DatumHolen("FEHLT.PAK", datum, zeit), 2);
    const uint16_t weihnachten = (1995 - 1980) << 9 | 12 << 5 | 24, mittag = 12 << 11 | 30 << 5 | 10;
    ASSERT_EQ(DatumSetzen("A.PAK", weihnachten, mittag), 0);
    EXPECT_EQ(DatumHolen("A.PAK", datum, zeit), 0);
    EXPECT_EQ(datum, weihnachten);
    EXPECT_EQ(zeit, mittag);
}

TEST_F(Behaelter, KaputteEinzelDateienOeffnenNicht) {
    ASSERT_EQ(EinzDateiSchreiben("B.PAK", Muster(100, 5)), 0);
    std::vector<uint8_t> d = LeseHost(HostDatei("B.PAK"));
    std::vector<uint8_t> version = d, kurz(d.begin(), d.begin() + 20);
    version[7] = '8';
    Ueberschreibe("V.PAK", version);
    Ueberschreibe("K.PAK", kurz);
    EXPECT_EQ(EinzOeffnen("V.PAK", "rb"), nullptr);
    EXPECT_EQ(EinzOeffnen("K.PAK", "rb"), nullptr);

    // Packed data cut short: the read delivers less, never more than the stated size.
    std::vector<uint8_t> abgeschnitten(d.begin(), d.begin() + 30);
    Ueberschreibe("C.PAK", abgeschnitten);
    Strom* s = EinzOeffnen("C.PAK", "rb");
    ASSERT_NE(s, nullptr);
    std::vector<uint8_t> puffer(200);
    EXPECT_LT(StromLesen(puffer.data(), 1, puffer.size(), s), 100u);
    StromSchliessen(s);
}

int fehlerAufrufe = 0;

TEST_F(Behaelter, TabellendateiMitPruefsumme) {
    const std::vector<std::vector<uint8_t>> eintraege = {Muster(10, 1), Muster(5000, 7), {}, Muster(300, 11)};
    ASSERT_EQ(DrdfSchreiben("T.DRD", eintraege), 0);
    ASSERT_NE(DrdfOeffnen("T.DRD", "rb"), nullptr);
    EXPECT_EQ(DrdfGroesse(-1), 4);
    EXPECT_EQ(DrdfGroesse(1), 5000);
    EXPECT_EQ(DrdfGroesse(4), -1);
    std::vector<uint8_t> puffer(6000);
    ASSERT_EQ(DrdfLesen(1, puffer.data(), -1), 5000);
    EXPECT_TRUE(std::equal(eintraege[1].begin(), eintraege[1].end(), puffer.begin()));
    ASSERT_EQ(DrdfLesen(3, nullptr, 100), 100);
    ASSERT_EQ(DrdfWeiterLesen(puffer.data(), 1000), 200) << "a read stops at the entry's size";
    EXPECT_TRUE(std::equal(eintraege[3].begin() + 100, eintraege[3].end(), puffer.begin()));
    EXPECT_EQ(DrdfLesen(2, puffer.data(), -1), 0);
    EXPECT_EQ(DrdfLesen(7, puffer.data(), -1), -1);
    EXPECT_EQ(DrdfSchliessen(), 0);
    EXPECT_EQ(DrdfGroesse(-1), -1);

    ArchivHooks(nullptr, nullptr, nullptr, nullptr, [](FILE*) { ++fehlerAufrufe; });
    const std::vector<uint8_t> gut = LeseHost(HostDatei("T.DRD"));
    std::vector<uint8_t> tabelle = gut, anzahl = gut, kurz(gut.begin(), gut.begin() + 50), kopf = gut;
    tabelle[36 + 9] ^= 1;
    anzahl[8] = 0xFF, anzahl[9] = 0xFF;
    kopf[3] = 'X';
    const std::vector<std::vector<uint8_t>> kaputt = {tabelle, anzahl, kurz, kopf};
    for (size_t i = 0; i < kaputt.size(); ++i) {
        Ueberschreibe("K.DRD", kaputt[i]);
        EXPECT_EQ(DrdfOeffnen("K.DRD", "rb"), nullptr) << "case " << i;
    }
    EXPECT_EQ(fehlerAufrufe, 1) << "only the checksum calls the error hook";
}

TEST_F(Behaelter, GruppendateiFindetTeileBeimNamen) {
    std::vector<GrlzEintrag> eintraege(2);
    eintraege[0] = {12, Muster(700, 3), Muster(40, 9), {1, 2}, {3, 4}};
    eintraege[1] = {345, Bytes("Mast"), Bytes("Segel und Tau"), {5, 6}, {7, 8}};
    ASSERT_EQ(GrlzSchreiben("G.GRL", "kv", eintraege), 0);
    ASSERT_NE(GrlzOeffnen("G.GRL", "rb"), nullptr);

    GrlzTeil teil{};
    ASSERT_EQ(GrlzFinden("KV$345l", teil), 0);
    EXPECT_EQ(teil.Groesse, 13u);
    EXPECT_EQ(teil.Wert1, 7);
    char puffer[800];
    ASSERT_EQ(GrlzLesen(teil, puffer, -1), 13);
    EXPECT_EQ(std::string(puffer, 13), "Segel und Tau");
    ASSERT_EQ(GrlzFinden("kv$12m", teil), 0);
    ASSERT_EQ(GrlzLesen(teil, puffer, 500), 500);
    ASSERT_EQ(GrlzWeiterLesen(puffer + 500, 500), 200);
    EXPECT_EQ(std::vector<uint8_t>(puffer, puffer + 700), eintraege[0].M);
    for (const char* name : {"KV$345x", "KX$345m", "KV345m", "KV$m", "KV$99m", "KV$12mm", "K", "", "KV$999999m"})
        EXPECT_EQ(GrlzFinden(name, teil), -1) << name;
    EXPECT_EQ(GrlzSchliessen(), 0);

    std::vector<uint8_t> d = LeseHost(HostDatei("G.GRL"));
    d[10] = 0x10;  // 1 MB of entries in a file of a few hundred bytes
    Ueberschreibe("K.GRL", d);
    EXPECT_EQ(GrlzOeffnen("K.GRL", "rb"), nullptr);
}

TEST(Helfer, DreiByteZahlenUndSortierung) {
    uint8_t b[3];
    Schreibe24(b, 0x123456);
    EXPECT_EQ(b[0], 0x56);
    EXPECT_EQ(Lese24(b), 0x123456u);
    char saetze[] = "c3b2a1b0";
    SortiereSaetze(saetze, 4, 2, 1);
    EXPECT_STREQ(saetze, "a1b2b0c3");
    const uint8_t bytes[] = {1, 1};
    const Pruefsumme p = ArchivPruefsumme(bytes, 2);
    EXPECT_EQ(p.Summe, 3u);
    EXPECT_EQ(p.Xor, 3u);
}

}  // namespace
