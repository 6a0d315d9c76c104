// The texts of a quest: numbered entries of its text file, the placeholders that put game values
// into them, and the substring operations they use.
#pragma once

#include <span>
#include <string>
#include <string_view>

/// Size of the text file buffer; a longer file is read to this size.
inline constexpr int Ascgroesse = 40000;
/// A text after expansion holds at most this many characters.
inline constexpr int Textgrenze = 999;

/// The next `HoleQuestText` reads the text file named in `AscName` again.
void MarkiereQuesttextUngelesen();
/// Entry n of the quest's text file with its placeholders replaced (the last entry of that number
/// wins; a missing number repeats the previous text). The result lives in `Questtextpuffer`.
const char* HoleQuestText(int n);
/// Replaces every resolvable "<NAME>" by its value; the result is cut to `Textgrenze` characters.
std::string ErsetzePlatzhalter(std::string_view text);
/// The same on a zero-terminated buffer, cut to fit it.
void ErsetzePlatzhalter(std::span<char> text);
/// Replaces the first occurrence of `alt`.
std::string ErsetzeTeiltext(std::string_view text, std::string_view alt, std::string_view neu);
/// Index of the first occurrence of `teil`, -1 when none (or the text is empty); 0 for an empty `teil`.
int SucheTeiltext(std::string_view text, std::string_view teil);
/// The characters from `erster` to `letzter`, both included (cut to the text).
std::string KopiereTeiltext(std::string_view text, int erster, int letzter);
/// Name of the town 0..12; empty outside.
std::string HoleStadtname(int stadt);
/// Trader of the town 0..11; empty for Irland and outside.
std::string HoleHaendlername(int stadt);

/// Text number of the letter block "#13 NAME" in the logic buffer, -1 when there is none.
int SucheBrief(const std::string& name);
/// Shows the letter on "brief.piz", page after page ("@" ends a part, "$" a page); 1 when found.
int ZeigeBrief(const std::string& name);
/// The same from the inventory panel, with the screen put back afterwards.
int ZeigeBriefAusInventar(const std::string& name);
/// The letter as plain text parts split at byte F5h, no picture and no waiting. Nothing calls it.
void ZeigeBriefText(const std::string& name);
