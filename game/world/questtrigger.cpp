// The story events come with the quest engine; until then no trigger fires.
#include "game/world/questtrigger.h"

void PruefeQuestTrigger(int) {}
