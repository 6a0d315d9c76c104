// The entry point of the story events that the day and the turn may set off.
#pragma once

/// Checks the quest triggers of the player. The quest engine fills this in; until then it does nothing.
void PruefeQuestTrigger(int spieler);
