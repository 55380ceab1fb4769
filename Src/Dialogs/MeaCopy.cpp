/*
 * Carries out a transfer as a small state machine that the caller drives. Begin collects the file
 * names and opens the target folder, then each Step handles one file until it returns false, and
 * Exit or Finish ends it. The state and the two texts tell the caller how it stands. Release is
 * the one place that gives up the stick, and an empty usbMntPoint marks that this has happened.
 */
#include "MeaCopy.h"

#include "Conf.h"
#include "Mea.h"
#include "MeaCsvFile.h"
#include "Platform.h"
#include "SysServices.h"
#include "VZFile.h"

#include <cstdio>

namespace {

void Log(const char* format, const char* arg)
{
    // The format must take exactly one string; messages without an argument therefore end in %s
    // and pass "".
    std::printf("%s", CFG::LogTag);
    std::printf(format, arg);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

const char* MeaCopy::TargetFolder(MeaTransFormat format)
{
    switch (format) {
    case MTF_SAVE_NATIVE:
        return CFG::UsbMeaFolder;
    case MTF_EXPORT_CSV:
        return CFG::UsbCsvFolder;
    }
    return nullptr;
}

MeaCopy::MeaCopy(MeaTransFormat format, const VZ::String& usbMntPoint)
    : format(format), usbMntPoint(usbMntPoint)
{
}

MeaCopy::~MeaCopy()
{
    Release();
}

void MeaCopy::Begin(const VZ::String& pathFilter)
{
    files.clear();
    srcFolder = VZ::PATH_GetPath(pathFilter);
    const char* const folder = TargetFolder(format);
    VZ::List<VZ::FileInfo> list;
    // Under a bare mount point the files are not the card's.
    const bool mounted = MMCMounted();
    // Short-circuiting keeps the folder from being listed when the card is not mounted; the log
    // then tells the two cases apart.
    if (!mounted || !VZ::DIR_List(Platform::BoardPath(pathFilter), list, VZ::DIR_FILES)) {
        Log(mounted ? "Error reading folder %s" : "Folder %s not read (memory card not mounted)", pathFilter);
        infoText = tr("Fehler ...");
        actionText = tr("Kein Zugriff auf Messdateien\n");
        return;
    }
    for (VZ::List<VZ::FileInfo>::Handle h = list.First(); !h.IsNil(); h.Next())
        files.push_back(VZ::PATH_GetFile(h.Entry().pathFile));
    if (files.empty()) {
        Log("No measurements to transfer%s", "");
        actionText = tr("Keine Messungen vorhanden");
        return;
    }
    if (!folder || !target.OpenSub(usbMntPoint, folder, true)) {
        Log("Error creating folder \"%s\"", target.Path());
        infoText = tr("Fehler auf Wechseldatenträger:");
        actionText = tr("Zielverzeichnis kann nicht erstellt werden");
        // Emptied so that Total() is 0 for a transfer that did not begin. The stick stays held
        // until Exit, Finish or the destructor.
        files.clear();
        return;
    }
    // What transfers cut short left there goes; a stick is read on any PC.
    target.ClearLeftOvers();
    infoText = files.size() == 1 ? tr("Messung wird übertragen ...")
                                 : tr("%1 Messungen werden übertragen ...").arg(files.size());
    state = TRANSFERRING;
    started = true;
}

bool MeaCopy::Step()
{
    // Exit releases the stick but leaves the state at TRANSFERRING, so the test for an empty mount
    // point is what stops a later step.
    if (state != TRANSFERRING || usbMntPoint.IsEmpty() || count >= Total())
        return false;
    const VZ::String& fileName = files[size_t(count)];
    actionText = QString::fromLocal8Bit(fileName.Adr());
    // Counted before the transfer, so a failing file is included: if the third of five fails,
    // Count() is 3.
    ++count;
    const StickFile::Result result = Transfer(fileName);
    if (result != StickFile::Result::OK) {
        Fail(result, fileName);
        return false;
    }
    if (count < Total())
        return true;
    // The stick is unmounted before the texts report completion.
    Release();
    state = COMPLETED;
    infoText.clear();
    actionText = tr("Kopiervorgang abgeschlossen");
    std::printf("%sMeasurement files copied: %d\n", CFG::LogTag, count);
    std::fflush(stdout);
    return false;
}

StickFile::Result MeaCopy::Transfer(const VZ::String& fileName) const
{
    if (format == MTF_SAVE_NATIVE)
        return target.Copy(VZ::PATH_Merge(srcFolder, fileName),
                           QByteArray(fileName.Adr(), fileName.GetLen()));
    Mea mea;
    // A file that is not accepted gives FAILED, not FULL, so Fail shows the general error text.
    if (mea.Load(fileName) != Mea::ACCEPTED)
        return StickFile::Result::FAILED;
    return MeaCsvFile::Write(target, MeaCsvFile::FileName(fileName), mea);
}

void MeaCopy::Fail(StickFile::Result result, const VZ::String& fileName)
{
    // The stick is not released here; Exit or Finish does that.
    state = FAILED;
    infoText = tr("Kopiervorgang abgebrochen ...");
    if (result == StickFile::Result::FULL) {
        actionText = tr("Wechseldatenträger ist voll");
        Log("Transfer error. No left space left on device%s", "");
    } else {
        actionText = tr("Fehler bei Übertragung der Messung");
        Log("Error saving file %s", fileName);
    }
}

bool MeaCopy::Exit()
{
    if (state == TRANSFERRING || state == FAILED) {
        Release();
        return false;
    }
    return true;
}

bool MeaCopy::Finish(bool accepted)
{
    Release();
    return started && accepted && state == COMPLETED;
}

void MeaCopy::Release()
{
    // The target is closed before the unmount, so that this object no longer uses the folder.
    // Emptying the mount point makes further calls harmless.
    target.Close();
    if (usbMntPoint.IsEmpty())
        return;
    Unmount(usbMntPoint);
    usbMntPoint.SetEmpty();
}
