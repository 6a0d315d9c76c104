// The scripted host with a real window beside it, for the test that holds the window's pictures
// to the script's shots: time and input come from the script alone, the window only shows.
#include <csignal>

#include "platform/host.h"

namespace pc::intern {

namespace {

class Skriptfenster final : public Host {
public:
    explicit Skriptfenster(std::unique_ptr<Host> skript)
        : skript_(std::move(skript)), fenster_(ErzeugeFensterhost(true)) {}

    uint64_t Jetzt() override { return skript_->Jetzt(); }
    void Abfrage() override { skript_->Abfrage(); }
    void HoleEreignisse() override {
        fenster_->HoleEreignisse();
        skript_->HoleEreignisse();
    }
    void WarteBis(uint64_t bis) override { skript_->WarteBis(bis); }
    void Grafikmodus(int breite, int hoehe) override { fenster_->Grafikmodus(breite, hoehe); }
    void Zeige(const Monitorbild& bild, std::span<const Bildrechteck> geaendert) override {
        fenster_->Zeige(bild, geaendert);
    }
    bool IstVirtuell() const override { return true; }
    bool ZeigtBilder() const override { return true; }
    void NachFoto() override { std::raise(SIGSTOP); }
    bool BleibtNachStopp() const override { return true; }  // the script goes on after a restart
    Host& Skriptteil() override { return *skript_; }

private:
    std::unique_ptr<Host> skript_;
    std::unique_ptr<Host> fenster_;
};

}  // namespace

std::unique_ptr<Host> ErzeugeSkriptfenster(std::unique_ptr<Host> skript) {
    return std::make_unique<Skriptfenster>(std::move(skript));
}

}  // namespace pc::intern
