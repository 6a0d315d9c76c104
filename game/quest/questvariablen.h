// The quest's view of the game: named numbers and texts bound from the game state before a run
// and written back after it, the value lookup of goods and standing expressions, goods moves,
// the change tally, the quest's random numbers and the resume test of a waiting quest.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Fresh start of a quest: every bound value, the twenty markers at 0, the 30 icons emptied.
void QuestVariablenBinden();
/// The bound values again, markers, pirate captains and icons kept.
void QuestVariablenAuffrischen();
/// Copies the writable values back into the game state.
void QuestVariablenZurueckschreiben();

/// Value of the last numeric variable of that name; 0 when none.
int32_t WertVonVariable(std::string_view name);
/// Slot of the first numeric variable of that name, -1 when none.
int ErsteVariable(std::string_view name);
/// Slot of the first text variable of that name, -1 when none.
int ErsteTextvariable(std::string_view name);
/// True when the text starts with a minus sign or a digit.
bool IstZahlzeichen(std::string_view text);
/// The decimal number at the start when it begins with a digit, else 0.
int32_t ZahlOderNull(std::string_view text);
/// The value of WAREHAUS[g], WARESCHIFF[g], WARE[g], WARENPREIS[g] or ANSEHENSTADT(x) found in
/// the text; 0 when it holds none.
int32_t WertVonAusdruck(std::string_view text);
/// Moves n units of the good named in a WARESCHIFF[g] or WAREHAUS[g] text; op is '=', '+' or '-'.
void WarenZuweisung(std::string_view text, int32_t n, char op);
/// Adds a change to the tally of that variable (money, favour, town and country standings).
void ZaehleAenderung(std::string_view name, int32_t aenderung);
/// 1..n, never the previous result when n > 1.
int32_t ZufallOhneWiederholung(int32_t n);
/// 0..n.
int32_t QuestZufall(int32_t n);
/// 1 when the waiting quest's stop condition holds.
int PruefeQuestBedingung();
/// 1-based position of the hit area in "(A,B,...)", -1 when none is hit.
int KlickflaecheAusListe(std::string_view liste);
/// Zeroes the tally (the reserved third entry stays).
void LoescheQuestSchnittstelle();
/// Copies a player's current values into the tally. Nothing calls it.
void MerkeQuestSchnittstelle(int spieler);
/// Clears the held flag of all 30 icons.
void LoescheQuesticonBesitz();

/// The town word of a town number as the quest files write it (0 HAMBURG .. 12 IRLAND), nullptr
/// outside 0..12.
const char* QuestStadtwort(int32_t stadt);
/// Replaces the part in parentheses of "ANSEHENSTADT(x)" by the town word of the first variable x.
std::string WandleAnsehenstadt(std::string text);
