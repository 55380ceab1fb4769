#pragma once
// The key = "value" text format as pure functions over text: reading a whole
// text into sorted entries, and composing the text of a file from entries.
// Nothing here touches a file (VZKeyValue does), so the format is tested and
// fuzzed on its own.
//
// There is no escaping, so keys are printable ASCII without blank and without
// # * = ?, and values are Latin-1 text without the double quote and without
// most control characters. A text is optional "# " headline lines, then one
// line per entry in key order with the equals signs aligned, each line ending
// in CR LF; on reading, LF and CR alone end lines too.
#include "VZSkipList.h"
#include "VZString.h"
#include "VZTypeDefs.h"

namespace VZ {
namespace KeyValueText {

typedef SkipList<String, String> Entries;

// Bounds that keep every file of the format sane to hold and to write again.
// A longer key or value is refused when set and is a syntax error when read;
// no key the program uses comes near 255 characters, no value near 64 KiB. A
// composed text longer than a file may hold (FILE_Write takes an SInt32
// count) is refused.
constexpr SInt32 MAX_KEY_LEN = 255;
constexpr SInt32 MAX_VALUE_LEN = 65535;
constexpr SInt32 MAX_TEXT_LEN = 2147483647;

bool IsKeyChar(char c);
bool IsValChar(char c);
// 1 to MAX_KEY_LEN key characters.
bool IsKey(const String& key);
// 0 to MAX_VALUE_LEN value characters.
bool IsValue(const String& value);

// Adds the entries of text to list (a key held already counts as repeated);
// the text ends at its first zero byte. Rows count from 1; CR LF is one line
// end, a lone CR or LF one each, and line ends inside a value are no rows.
// False on the first syntax error (eRow = its row, list emptied) or repeated
// key (dRow = the row of its second occurrence, list left with only that key
// and its second value); the other row stays as it was.
bool Parse(const String& text, Entries& list, SInt32& eRow, SInt32& dRow);

// The whole text of a file: each headline line (split at LF, empty pieces
// kept) as "# " and the line with every byte outside printable ASCII made
// '.', then the entries. False, with text empty, when the text would be
// longer than MAX_TEXT_LEN or its memory cannot be had.
bool Compose(const String& headline, const Entries& list, String& text);

} // namespace KeyValueText
} // namespace VZ
