#pragma once
// The measurement-name list file as bytes, apart from the file system: how a
// file of any origin (the settings folder, a USB stick) is read into clean
// entries, how the list is written, and how a typed name enters the list.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace NameListFile {

// Largest file the reader takes in: a written list of 500 names is far
// smaller; anything bigger on a stick is no name list.
constexpr int MaxFileBytes = 1024 * 1024;

// The entries of a file: UTF-16 big- or little-endian by the byte-order mark
// (an odd last byte ignored), else one Latin-1 character per byte; upper
// case; each of ":=*?\/" as "_"; split at ";", ",", CR and LF; white space
// simplified, then double quotes at the start and at the end stripped; empty
// entries and repeats dropped, the first one kept; in file order, not capped.
// A zero character (a zero byte of 8-bit text, a zero code unit of UTF-16)
// is no text but damage, such as a block of zeros or a byte-order mark
// turned to zeros: false and an empty list, so that the file is not taken
// for a list and written back without what it held.
bool Decode(const QByteArray& bytes, QStringList& list);

// The file as written: the byte-order mark, then each entry in double quotes,
// separated by commas, as UTF-16 little-endian.
QByteArray Encode(const QStringList& list);

// The list entry of a typed name: "," and ";" would split it when the file is
// read again, so they become "_".
QString Entry(const QString& word);

// Puts entry first (an equal entry further back goes) and cuts the list to
// cap entries, dropping the oldest.
void PutFirst(QStringList& list, const QString& entry, int cap);

} // namespace NameListFile
