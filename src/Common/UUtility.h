#pragma once

#include "platform/rtl/MurmurHash2.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

// Text and file-name routines shared by the whole program. Texts are UTF-8; "digit" means an
// ASCII digit, and upper-casing touches only the ASCII letters.

// s without the characters < > : " / \ | ? * and control characters, and without spaces unless
// KeepSpaces. A result made only of dots ("." or "..") has them replaced by "_", so the result
// always names a file inside the folder it is put in.
std::string SafeFileName(std::string_view s, bool KeepSpaces);

// -1, 0 or 1: names ordered with their digit runs compared as numbers (Paddock 9 before
// Paddock 10), ignoring case and spaces; names that tie that way are ordered by their exact text.
int NaturalCompare(std::string_view a, std::string_view b);

// s split near its middle at a space (dropped), hyphen or slash (kept at the end of line1),
// looking up to six characters either side; line2 is empty when there is no such place.
void SplitInTwoLines(std::string_view s, std::string& line1, std::string& line2);

// The digits of s read together as one decimal number (1a2b3 gives 123); 0 without digits.
// Raises ConvertError beyond the signed 32-bit range.
std::int32_t DigitsToInt(std::string_view s);

// Upper-cases the first character, every character after a space, and the character after the
// last backslash (cloud folder names use backslashes).
std::string CapitaliseWords(std::string_view s);

std::string RemoveBackslashes(std::string_view s);

// The file name without its extension and without a month stamp such as "Jun0210" (the short
// month name in the user's format followed by "0") and whatever follows it; the folder stays.
std::string FarmNameFromFileName(std::string_view FileName);

// Moves the years in FromYear..ToYear on by one: four-digit years, and the two-digit year that
// ends a season written as a four-digit year, "/" or "-", and two digits (Season 2019/20 becomes
// Season 2020/21). Other numbers, and the form of every number, stay as they are.
std::string IncrementYears(std::string_view s, int FromYear, int ToYear);

// Deletes a folder the program owns, with everything in it, asking nothing and showing nothing.
// The folder must lie inside the program's roaming or local folder (".../Verdane"); anything
// else, a relative path, those folders themselves and a path naming a file are refused. A link
// in the folder's place is removed, not followed. A missing folder is not an error. Raises Error
// on refusal and when anything could not be deleted.
void DeleteFolder(const std::string& Path);

}  // namespace verdane
