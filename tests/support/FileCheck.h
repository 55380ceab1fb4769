#pragma once
// Readers of the files the program leaves on the card and the stick, written
// apart from the program's own code so that a test checks the files against
// their formats, not against the code that wrote them:
//
//     FileCheck::Entries mea;
//     ASSERT_TRUE(FileCheck::ReadKeyValues(path, mea));
//     EXPECT_TRUE(FileCheck::SignatureAccepted(path));   // the product's seal
//     EXPECT_EQ(FileCheck::CsvRows(csvPath)[0], (FileCheck::Row{"Sektion", "Allgemein"}));
//     EXPECT_EQ(FileCheck::NameList(listPath).value(0), "OST7");
//
// Only the constant values of the seal and the identification come from the
// program's build constants (SignatureAccepted below).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#ifdef PRODUCT_NAME
#include "Conf.h"
#endif

namespace FileCheck {

// The entries of a key-value text file by key, in byte order of the keys;
// the values as the bytes between their quotes.
using Entries = std::map<std::string, std::string>;

// Reads a key-value text file: comment lines ("#"), blank lines and lines
// key = "value", each ended by CR LF, LF or CR. False for anything else (a
// line without the form, a repeated key, a missing file); entries then
// holds what was read up to there.
bool ReadKeyValues(const QString& path, Entries& entries);

// Whether the measurement file at path is whole and genuine: a key-value
// text file whose "A-Ident" is ident and whose "A-Signature" (hexadecimal
// after "0x" or "0X", else decimal) equals the CRC-32 register, started at
// all ones and not inverted at the end, over every value but the
// signature's, in key order, then each salt byte plus addend.
bool SignatureAccepted(const QString& path, const char* ident, const std::uint8_t (&salt)[4],
                       std::uint8_t addend);
#ifdef PRODUCT_NAME
// The same with the product's identification and seal.
inline bool SignatureAccepted(const QString& path)
{
    return SignatureAccepted(path, CFG::MeaEntryIdent, CFG::MeaSignatureSalt, CFG::MeaSignatureAddend);
}
#endif

// The rows of a CSV file in UTF-8 without byte-order mark: fields in double
// quotes (a doubled quote stands for one), separated by commas, each row
// ended by CR LF. Empty for a file of another form (or none).
using Row = std::vector<QString>;
std::vector<Row> CsvRows(const QString& path);

// The names of a name-list file: the mark FF FE, then UTF-16 little-endian,
// each name in double quotes, separated by commas. Empty for a file of
// another form (or none).
QStringList NameList(const QString& path);

} // namespace FileCheck
