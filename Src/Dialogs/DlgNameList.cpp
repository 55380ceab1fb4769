#include "DlgNameList.h"

#include "Conf.h"
#include "DlgStatement.h"
#include "NameListFile.h"
#include "Platform.h"
#include "VZFile.h"
#include <cstdio>

VZ::String DlgNameList::ListFile()
{
    return VZ::PATH_Merge(CFG::MeaNameListPath, CFG::MeaNameListFile);
}

bool DlgNameList::LoadForUpdate(const char* pathFile, QStringList& list)
{
    return LoadNameList(pathFile, list) || !VZ::FILE_IsPresent(Platform::BoardPath(pathFile));
}

void DlgNameList::KeepUnreadable(const char* pathFile)
{
    std::printf("%sName list file \"%s\" unreadable, left unchanged\n", CFG::LogTag, pathFile);
    std::fflush(stdout);
}

bool DlgNameList::LoadNameList(const char* pathFile, QStringList& list)
{
    list.clear();
    VZ::Array<VZ::UInt08> content;
    if (!VZ::FILE_Read(Platform::BoardPath(pathFile), content, NameListFile::MaxFileBytes) ||
        !NameListFile::Decode(
            QByteArray::fromRawData(reinterpret_cast<const char*>(content.Adr()), content.GetSize()), list)) {
        std::printf("%sError reading namelist file.\n", CFG::LogTag);
        std::fflush(stdout);
        return false;
    }
    if (list.size() > CFG::MeaNameListCap) {
        list.erase(list.begin() + CFG::MeaNameListCap, list.end());
        std::printf("%sNumber of entries in namelist reduced to %d.\n", CFG::LogTag, CFG::MeaNameListCap);
        std::fflush(stdout);
        DlgStatement::Show(tr("Liste der Namen wurde auf die\nHöchstmenge von %1 Einträgen begrenzt.")
                               .arg(CFG::MeaNameListCap),
                           DlgStatement::CLOSE_20, true);
    }
    return true;
}

bool DlgNameList::SaveNameList(const char* pathFile, const QStringList& list)
{
    const QByteArray bytes = NameListFile::Encode(list);
    bool full = false;
    if (VZ::FILE_Write(Platform::BoardPath(pathFile), reinterpret_cast<const VZ::UInt08*>(bytes.constData()),
                       bytes.size(), full))
        return true;
    if (full) {
        std::printf("%sWriting failed, no space left on device\n", CFG::LogTag);
        std::fflush(stdout);
        DlgStatement::Show(tr("Wechseldatenträger ist voll"), DlgStatement::CLOSE_20, true);
    } else {
        std::printf("%sError writing measurement namelist file.\n", CFG::LogTag);
        std::fflush(stdout);
    }
    return false;
}

bool DlgNameList::Show(QStringList& list, QString& word)
{
    Q_UNUSED(list);
    word.clear();
    return false;
}
