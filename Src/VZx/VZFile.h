#pragma once
// Files, folders and path texts over the POSIX file interface.
//   FILE_  whole files: information, access tests, read, write, copy, delete
//   DIR_   folders: presence, creation of a whole chain, filtered listing
//   PATH_  path texts: separators ('/' and '\' alike), splitting, extensions
// Failures are results only (false, an empty text, FT_ERR or INVALID);
// nothing is printed. Files are written whole: the new content goes to a
// temporary file beside the target (".<name>~<process id>-<number>.vzpart"),
// reaches the medium, and then replaces the target, so a failed write never
// destroys the previous file. Writers in several threads may write at once.
// A temporary file that a power cut left behind is removed the next time its
// target is written, or when its folder is listed by a caller that asks for
// it. New files get the permissions 0666 less the umask; a replaced file
// keeps its own.
#include "VZArray.h"
#include "VZDateTime.h"
#include "VZList.h"
#include "VZString.h"
#include "VZTypeDefs.h"

#include <sys/types.h>

namespace VZ {

enum FileType
{
    FT_REGULAR = 0,
    FT_FOLDER = 1,
    FT_OTHER = 2,
    FT_ERR = 3
};

enum DirSelect
{
    DIR_FILES = 0,
    DIR_FOLDERS = 1,
    DIR_ALL = 2
};

// Whether a folder listing removes the left-over temporary files of writes
// it meets. Only for the program's own folders on the card: elsewhere a file
// of such a name is left alone, whoever made it.
enum DirLeftOvers
{
    DIR_KEEP_LEFTOVERS = 0,
    DIR_CLEAR_LEFTOVERS = 1
};

// One examined path or folder listing entry.
class FileInfo
{
public:
    // Ordered by path in the library collation (List<FileInfo>::Sort).
    bool operator>(const FileInfo& o) const { return pathFile > o.pathFile; }

    String pathFile;
    FileType type = FT_ERR;
    SInt32 size = INVALID; // bytes of a regular file, else INVALID
    DateTime modTime;
};

bool FILE_ReadInfo(const char* pathFile, FileInfo& info);
FileType FILE_ReadType(const char* pathFile);
SInt32 FILE_ReadSize(const char* pathFile);
bool FILE_IsPresent(const char* pathFile);
bool FILE_IsFolder(const char* path);
bool FILE_IsReadable(const char* pathFile);
bool FILE_IsWritable(const char* pathFile);
bool FILE_IsReadWritable(const char* pathFile);
bool FILE_IsExecutable(const char* pathFile);

// The whole file, read until its size or its end; a missing or special file,
// one larger than maxSize bytes (readers of files from a USB stick bound
// what they take in) or one whose size cannot be had in memory gives false
// and an empty result. Reading never creates a file.
bool FILE_Read(const char* pathFile, Array<UInt08>& content, SInt32 maxSize = 2147483647);
bool FILE_Read(const char* pathFile, String& text, SInt32 maxSize = 2147483647);

// Replace the whole file. full is set when the medium ran out of space.
bool FILE_Write(const char* pathFile, const UInt08* content, SInt32 num, bool& full);
bool FILE_Write(const char* pathFile, const UInt08* content, SInt32 num);
bool FILE_Write(const char* pathFile, const Array<UInt08>& content, bool& full);
bool FILE_Write(const char* pathFile, const Array<UInt08>& content);
bool FILE_Write(const char* pathFile, const String& content, bool& full);
bool FILE_Write(const char* pathFile, const String& content);

// Copies in blocks of 16384 bytes. A missing source gives false and creates
// nothing; on failure the target is as it was before the call.
bool FILE_Copy(const char* srcPathFile, const char* dstPathFile, bool& full);
bool FILE_Copy(const char* srcPathFile, const char* dstPathFile);

// Removes a file or an empty folder.
bool FILE_Delete(const char* pathFile);
bool FILE_Rename(const char* oldPathFile, const char* newPathFile);

bool DIR_IsPresent(const char* path);
// Creates the folder and every missing folder above it; true when a folder of
// that name exists afterwards.
bool DIR_Create(const char* path);
// The entries of the folder of pathFilter whose names match its last segment
// (wildcards * and ?, case ignored), in the order the system delivers them;
// "." and ".." never appear, nor do temporary files of a write, which
// DIR_CLEAR_LEFTOVERS removes unless a writer still holds them.
bool DIR_List(const char* pathFilter, List<FileInfo>& list, DirSelect select,
              DirLeftOvers leftOvers = DIR_KEEP_LEFTOVERS);
// The left-over temporary files of writes in the open folder dirFd are
// removed, those that a writer still holds stay; false when the folder cannot
// be read. For a writer that works inside an open folder (a USB stick's, whose
// links are never followed) and names its temporary files as the whole-file
// writes do: it holds each one with FILE_HoldTemp, which locks fd, just
// created as name in dirFd, and tells whether name is still that file (a
// clearing may have taken it between its creation and the lock). The hold
// lasts while the lock's open file stays open.
bool FILE_HoldTemp(int dirFd, const char* name, int fd);
bool DIR_ClearLeftOvers(int dirFd);
bool DIR_Delete(const char* path);
String GetCurDir();
bool SetCurDir(const char* path);

void PATH_UnifySep(char* path, char sep);
void PATH_UnifySep(String& path, char sep);
bool PATH_HasFinalSep(const String& path);
void PATH_CutFinalSep(String& path);
// /a/b/c gives /a/b and c; /a/b/ gives /a and b; /x gives / and x; name gives
// an empty folder and name. path may be the same object as folder or segment.
void PATH_Split(const String& path, String& folder, String& segment);
// Joins with exactly one separator.
String PATH_Merge(const String& lPath, const String& rPath);
String PATH_GetPath(const String& path);
String PATH_GetFile(const String& path);
String PATH_GetFileName(const String& path);
// The extension dot is the last '.' of the whole text, unless it begins the
// text or follows a separator.
String PATH_GetFileExt(const String& path);
void PATH_CutFileExt(String& path);
void PATH_AddFileExt(String& path, const String& ext);

namespace FileInternal {
// The write and read calls behind every file write and read; tests replace
// them to simulate short transfers, interruptions and a full medium. Each
// returns the previous one; null restores the system's call.
typedef ssize_t (*WriteCall)(int fd, const void* buf, size_t n);
WriteCall SetWriteCall(WriteCall call);
typedef ssize_t (*ReadCall)(int fd, void* buf, size_t n);
ReadCall SetReadCall(ReadCall call);
} // namespace FileInternal

} // namespace VZ
