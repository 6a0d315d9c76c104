#include "umgebung.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/maschine.h"
#include "scrmodul/core/start.h"
#include "scrmodul/graphics/rles.h"

namespace schlachtpruefung {

namespace {

/// A set of `n` opaque boxes of w x h in colour 11 (the pennant colour), so that sizes are known.
void SchreibeSet(const char* name, int n, int w, int h) {
    std::vector<SpriteVorlage> bilder(static_cast<size_t>(n));
    for (auto& b : bilder) {
        b.W = w;
        b.H = h;
        b.Pixel.assign(static_cast<size_t>(w * h), 11);
    }
    const auto bytes = BaueRlesSet(bilder);
    ASSERT_GT(SchreibeBrush(name, bytes), 0) << name;
}

class Umgebung : public ::testing::Environment {
public:
    void SetUp() override {
        char vorlage[] = "/tmp/kord-schlacht-XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        std::filesystem::current_path(vorlage);
        setenv("KORDAVINE_DRIVE_C", vorlage, 1);
        pc::SetzeSkript("", false);
        ScrmInit(0, nullptr);
        BrushPfad[0] = '\0';
        for (const char* name : {"2r.spr", "3r.spr", "2rs.spr", "3rs.spr", "2rk.spr", "3rk.spr"})
            SchreibeSet(name, 120, 40, 20);
        for (const char* name : {"1t.spr", "2t.spr", "3t.spr", "1tkk.spr", "2tkk.spr", "3tkk.spr", "1ts.spr", "2ts.spr",
                                 "3ts.spr", "1tk.spr", "2tk.spr", "3tk.spr", "expl.spr"})
            SchreibeSet(name, 120, 30, 30);
        SchreibeSet("cann.spr", 33, 6, 6);
        SchreibeSet("schla.rle", 47, 16, 16);
        Verzeichnis = vorlage;
    }
    void TearDown() override { std::filesystem::remove_all(Verzeichnis); }
    std::filesystem::path Verzeichnis;
};

const auto* const Angemeldet = ::testing::AddGlobalTestEnvironment(new Umgebung);

}  // namespace

void SchlachtTest::SetUp() {
    Uhr = std::make_unique<Schlachtuhr>(42);
    AktuelleSchlachtuhr = Uhr.get();
    LoescheLandMaske();
    AlleSchiffe().clear();
}

void SchlachtTest::TearDown() {
    SchlachtWarten = {};
    AlleSchiffe().clear();
    AktuelleSchlachtuhr = nullptr;
    Uhr.reset();
}

void SchlachtTest::Ticke(int n) {
    const int32_t ziel = GetTick() + n;
    while (GetTick() < ziel) pc::Warte(1);
}

std::unique_ptr<Schiff> BaueSchiff(int typ, int x, int y, int kx, int ky, int besitzer) {
    auto s = ErzeugeSchiffTyp(typ, 0, 0, x, y, kx, ky);
    static int naechsteId = 0;
    SchiffsDaten d;
    d.Id = naechsteId++;
    d.Besitzer = besitzer;
    std::snprintf(d.Name, sizeof d.Name, "Probe %d", typ);
    s->LadeSchiffsDaten(d);
    return s;
}

}  // namespace schlachtpruefung
