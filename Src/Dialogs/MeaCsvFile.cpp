/*
 * Turns one measurement into the bytes of its CSV export and hands them to the stick folder, which
 * replaces the target file whole; the result of that write goes back to the caller unchanged.
 */
#include "MeaCsvFile.h"

#include "VZFile.h"

namespace MeaCsvFile {

QByteArray FileName(const VZ::String& meaFileName)
{
    VZ::String name = VZ::PATH_GetFile(meaFileName);
    VZ::PATH_CutFileExt(name);
    VZ::PATH_AddFileExt(name, "csv");
    return QByteArray(name.Adr(), name.GetLen());
}

QByteArray Content(const VZ::List<Mea::Item>& rows)
{
    QString text;
    for (VZ::List<Mea::Item>::Handle h = rows.First(); !h.IsNil(); h.Next())
        text += Mea::CsvRow(h.Entry());
    return text.toUtf8();
}

StickFile::Result Write(const StickFile::Folder& folder, const QByteArray& name, const Mea& mea)
{
    VZ::List<Mea::Item> rows;
    mea.ExportUTF8(rows);
    return folder.Write(name, Content(rows));
}

} // namespace MeaCsvFile
