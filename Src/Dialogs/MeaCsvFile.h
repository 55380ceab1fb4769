#pragma once
// The CSV export file of one measurement on the USB stick: its name beside
// the measurement file's, and its bytes (UTF-8 without byte-order mark, one
// row of Mea::CsvRow per line of the measurement's CSV rows, nothing else).
#include "Mea.h"
#include "StickFile.h"
#include "VZList.h"
#include "VZString.h"

#include <QByteArray>

namespace MeaCsvFile {

// The export's file name: the measurement file's name with its extension
// replaced by "csv" ("D150314T101010A.mea" gives "D150314T101010A.csv").
QByteArray FileName(const VZ::String& meaFileName);

// The file's bytes for the rows of Mea::ExportUTF8. An empty section's row
// of empty name and value stays a row ("",""); a quote inside a text is
// doubled.
QByteArray Content(const VZ::List<Mea::Item>& rows);

// Writes the export of mea as name into folder, replacing a file of that
// name whole; FULL when the stick ran out of space, and nothing of the new
// file is left on any failure.
StickFile::Result Write(const StickFile::Folder& folder, const QByteArray& name, const Mea& mea);

} // namespace MeaCsvFile
