// String and conversion helpers on 8-bit byte strings.
//
// Every function is a pure function of its arguments: no state, no exceptions for bad input.
// Positions are 1-based. Case folding concerns the ASCII letters only.
#pragma once

#include <cstdint>
#include <string>

// ---- Numbers and booleans (numbers.cpp) ----

// Integer parses: optional leading blanks, optional sign, decimal digits or a base prefix
// ("$" or "0x" hexadecimal, "&" octal, "%" binary). The whole text must be a number that fits
// the result type; anything else gives 0.
int32_t i4Val(const std::string& P_SA);
int64_t i8Val(const std::string& P_SA);
int64_t iVal(const std::string& P_SA);
// Parses an unsigned 32-bit number and keeps its low 8 bits ("300" gives 44).
uint8_t u1Val(const std::string& P_SA);
uint64_t u8Val(const std::string& P_SA);
// True for "on" and "-1" (after trimming spaces, any case) and for texts starting with
// "t", "y" or "1".
bool bVal(const std::string& P_SA);
std::string saTrueFalse(bool P_B);
std::string saStr(int64_t P_I8);

// ---- Hexadecimal (numbers.cpp) ----

std::string saCharToHex(char P_CH);
std::string saByteToHex(uint8_t P_B1);
// Always 16 upper-case digits, zero-padded.
std::string saU8ToHex(uint64_t P_U8);
// Place-value sum in wrapping unsigned arithmetic; a non-digit counts as -1 at its place
// ("G" gives 2^64-1). No prefix handling.
uint64_t u8HexToU8(const std::string& P_SA);

// ---- Search, replace, trimming and splicing (strings.cpp) ----

// Replaces every occurrence of P_SASEARCHFOR. A replacement that forms a new occurrence with
// the text around it is replaced as well ("aabb", "ab" -> "" gives ""). When the replacement
// itself contains the search text, the search continues after each inserted replacement
// instead, so the call always ends. An empty search text changes nothing.
std::string saSNRStr(const std::string& P_SA, const std::string& P_SASEARCHFOR,
                     const std::string& P_SAREPLACEWITH, bool P_BCASESENSITIVE);
// Case-insensitive form.
std::string saSNRStr(const std::string& P_SA, const std::string& P_SASEARCHFOR,
                     const std::string& P_SAREPLACEWITH);

// ASCII letters only; the string is converted in place, so a caller that hands it over makes no
// copy.
std::string saUpperCase(std::string P_SA);
std::string saLowerCase(std::string P_SA);
std::string saReverse(const std::string& P_SA);
// Trimming removes the space character (code 32) only; tabs stay.
std::string saTrim(const std::string& P_SA);
std::string saLTrim(const std::string& P_SA);
std::string saRTrim(const std::string& P_SA);
std::string saLeftStr(const std::string& P_SA, int32_t P_I);
std::string saRightStr(const std::string& P_SA, int32_t P_I);
std::string saGetStringBeforeEqualSign(const std::string& P_SA);
std::string saGetStringAfterEqualSign(const std::string& P_SA);
std::string saRepeatChar(char P_CH, int32_t P_IHOWMANY);
// Substring of at most P_I8LENGTH characters from P_I8START; empty when the start lies past
// the end.
std::string saMid(const std::string& P_SASRC, int64_t P_I8START, int64_t P_I8LENGTH);
// The source with P_I8LENGTH characters removed from P_I8START; unchanged when the start lies
// outside the text.
std::string saCut(const std::string& P_SASRC, int64_t P_I8START, int64_t P_I8LENGTH);
// Inserts before P_I8START, padding a shorter source with spaces so the insertion lands
// exactly at that column. A start that would pad the text beyond 2^31 - 1 characters is out of
// range and gives the source unchanged.
std::string saInsert(const std::string& P_SASRC, const std::string& P_SAINSERTME,
                     int64_t P_I8START);
// The path with its file-name part cut at that part's first ".".
std::string saFileNameNoExt(const std::string& P_SAFILENAME);
// Lower-cases, trims spaces and control characters, then upper-cases the first character and
// every character following a space.
std::string saProper(const std::string& P_SASENTENCE);

// ---- Escaping and encoding (escaping.cpp) ----

// Escapes the five XML special characters as entities.
std::string saHTMLScrub(const std::string& P_S);
// Decodes the five entities and "&#00;".."&#31;" in any letter case, in one pass.
std::string saHTMLUnScrub(const std::string& P_S);
// HTML form encoding: letters and digits stay, space becomes "+", every other byte "%XX".
std::string saEncodeURI(const std::string& P_SA);

// ---- File I/O result texts (escaping.cpp) ----

// "<code> <text>"; language -1 leaves the text out, every other language gives English.
std::string saIOResult(uint16_t P_U2, int32_t P_I4LANGUAGE = 1);
