// What a quest shows: speech, narration and random lines over the location picture, speakers
// with colours of their own, the reading pause, location pictures and cut-scenes with subtitles.
#pragma once

#include <string>

/// Speech (art 1) or narration (art 2) of the line at the position; sets `Lesezeit`.
int ZeigeAussage(int position, int art);
/// One of the lines of a #5 chosen at random; may jump to the line's label.
int ZufallsAussage(int position);
/// #4 BRIEF, BILD or ANIM; an ANIM with a subtitle block goes on behind the block.
int ZeigeBildOderAnim(int position);
/// The slot of the speaker (upper-cased, trailing blanks dropped), a new slot for a new name.
int SprecherSlot(const std::string& name);
/// Empties speaker slots 0..12.
void LoescheSprecher();
/// The reading pause of the last text; a click ends it.
void WarteLesezeit();
/// Shows the location picture again with its ambient animation, wiping the texts.
void ErneuereOrtsbild();
/// The colour pair of a slot: text colour and outline colour.
void Sprecherfarbe(int slot, int& text, int& umriss);

/// Which of k lines a #5 head picks ("(k)" or "[b1,...,bk]" with rising bounds) for the random
/// number it draws; 0 when none.
int WaehleZufallszeile(const std::string& kopf);
/// The subtitle text of the cut-scene block from `von` to `bis` (its #6 and #8 lines), empty when none.
std::string BaueUntertitel(int von, int bis);
/// The end of the "BEGINN CUTSZENE" .. "ENDE CUTSZENE" block behind the ANIM line at the
/// position, -1 when the block is not complete before the next #4.
int SucheCutszene(int position);
