#include "game/ui/spielschriften.h"

#include "scrmodul/graphics/font.h"

FontKopf *FontTitel = nullptr, *FontStandard = nullptr, *FontZweit = nullptr, *FontQuest = nullptr,
         *FontQuest2 = nullptr, *FontKlein = nullptr;
RlesSet* Menuerahmen = nullptr;
int Koordinatenanzeige = 0;

void NimmFont(FontKopf* font) {
    if (font) SetzeFont(font);
}
