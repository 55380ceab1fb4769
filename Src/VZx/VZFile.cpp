// 64-bit sizes and offsets also on a 32-bit board.
#define _FILE_OFFSET_BITS 64

#include "VZFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VZ {

namespace {

const SInt32 COPY_BLOCK = 16384;
const size_t CUR_DIR_BUFFER = 16384;

enum ACC_MODE
{
    ACC_MODE_OK = 0,
    ACC_MODE_RD = 4,
    ACC_MODE_WR = 2,
    ACC_MODE_RDWR = 6,
    ACC_MODE_EX = 1
};

FileInternal::WriteCall writeCall = ::write;
FileInternal::ReadCall readCall = ::read;

bool IsSep(char c)
{
    return c == '/' || c == '\\';
}

SInt32 FindLastDot(const String& s)
{
    for (SInt32 i = s.GetLen() - 1; i >= 0; --i)
        if (s[i] == '.')
            return i;
    return INVALID;
}

// Index of the extension dot, or INVALID when the text has no extension.
SInt32 FindExtDot(const String& path)
{
    const SInt32 dot = FindLastDot(path);
    if (dot == INVALID || dot == 0 || IsSep(path[dot - 1]))
        return INVALID;
    return dot;
}

bool FileAccess(const char* pathFile, int mode)
{
    return pathFile && access(pathFile, mode) == 0;
}

bool ReadFileInfo(const char* pathFile, FileInfo& info)
{
    info.pathFile = pathFile;
    info.type = FT_ERR;
    info.size = INVALID;
    struct stat st;
    if (!pathFile || stat(pathFile, &st) != 0 || st.st_size >= (off_t(1) << 31))
        return false;
    if (S_ISREG(st.st_mode)) {
        info.type = FT_REGULAR;
        info.size = SInt32(st.st_size);
    } else {
        info.type = S_ISDIR(st.st_mode) ? FT_FOLDER : FT_OTHER;
    }
    // A time outside the unsigned seconds count stays invalid instead of
    // wrapping onto a wrong date.
    if (st.st_mtime >= 0 && SInt64(st.st_mtime) <= SInt64(4294967295u))
        info.modTime.Import(UInt32(st.st_mtime));
    else
        info.modTime = DateTime();
    return true;
}

// Reading never creates a file.
int OpenRead(const char* pathFile)
{
    return open(pathFile, O_RDONLY | O_CLOEXEC);
}

void CloseFile(int fd)
{
    if (fd >= 0)
        close(fd);
}

// One read of at most n bytes (repeated only when a signal interrupts it).
ssize_t ReadFile(int fd, void* buf, size_t n)
{
    ssize_t r;
    do
        r = readCall(fd, buf, n);
    while (r < 0 && errno == EINTR);
    return r;
}

// Reads until size bytes are in or the file ends: a single read may deliver
// less (the kernel hands out at most 0x7ffff000 bytes a call, and signals cut
// reads short). The count read, or -1.
SInt64 ReadUpTo(int fd, char* buf, SInt32 size)
{
    SInt64 got = 0;
    while (got < size) {
        const ssize_t r = ReadFile(fd, buf + got, size_t(size - got));
        if (r < 0)
            return -1;
        if (r == 0)
            break;
        got += r;
    }
    return got;
}

bool TryResize(Array<UInt08>& a, SInt32 n)
{
    return a.TrySetSize(n);
}
bool TryResize(String& s, SInt32 n)
{
    return s.TrySetLen(n);
}
char* Bytes(Array<UInt08>& a)
{
    return reinterpret_cast<char*>(a.Adr());
}
char* Bytes(String& s)
{
    return s.Adr();
}

// The whole file into content (an array or a string), sized by the file: a
// size that cannot be had in memory is a failure, never an end of the
// program, since the file decides it.
template <class Buffer> bool ReadWhole(const char* pathFile, Buffer& content, SInt32 maxSize)
{
    const SInt32 size = FILE_ReadSize(pathFile);
    if (size == INVALID || size > maxSize)
        return false;
    const int fd = OpenRead(pathFile);
    if (fd < 0)
        return false;
    SInt64 got = -1;
    if (TryResize(content, size))
        got = ReadUpTo(fd, Bytes(content), size);
    CloseFile(fd);
    if (got < size) {
        // A file that shrank meanwhile gives what it still held.
        Buffer shorter;
        if (got < 0 || !TryResize(shorter, SInt32(got))) {
            TryResize(content, 0);
            return false;
        }
        if (got > 0)
            std::memcpy(Bytes(shorter), Bytes(content), size_t(got));
        content.SwapResources(shorter);
    }
    return true;
}

// Fills content from fd; a shorter read shortens content to what was read.
bool ReadFileNext(int fd, Array<UInt08>& content)
{
    if (fd < 0)
        return false;
    const SInt32 size = content.GetSize();
    const ssize_t r = size > 0 ? ReadFile(fd, content.Adr(), size_t(size)) : 0;
    if (r < 0)
        return false;
    if (r < size) {
        Array<UInt08> shorter{SInt32(r)};
        if (r > 0)
            std::memcpy(shorter.Adr(), content.Adr(), size_t(r));
        content.SwapResources(shorter);
    }
    return true;
}

// Writes all num bytes: a partial write is continued and an interrupted one
// repeated, so that a nearly full medium ends in ENOSPC and reports full.
bool WriteFileNext(int fd, const UInt08* buffer, SInt32 num, bool& full)
{
    full = false;
    if (fd < 0 || num < 0)
        return false;
    if (!buffer)
        return num == 0;
    SInt32 done = 0;
    while (done < num) {
        const ssize_t w = writeCall(fd, buffer + done, size_t(num - done));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            full = errno == ENOSPC;
            return false;
        }
        if (w == 0) {
            // A regular file takes no bytes only when there is no room left.
            full = true;
            return false;
        }
        done += SInt32(w);
    }
    return true;
}

// The path that a write replaces: a symbolic link is written through, as
// opening the link for writing would.
String ResolveTarget(const char* pathFile)
{
    struct stat st;
    if (lstat(pathFile, &st) == 0 && S_ISLNK(st.st_mode)) {
        char* real = realpath(pathFile, nullptr);
        if (real) {
            String resolved(real);
            std::free(real);
            return resolved;
        }
    }
    return String(pathFile);
}

// The folder a path lies in; a bare name lies in the working folder.
String FolderOf(const String& path)
{
    const String folder = PATH_GetPath(path);
    return folder.IsEmpty() ? String(".") : folder;
}

// Syncs the folder of path after a rename.
void SyncFolder(const String& path)
{
    const int fd = open(FolderOf(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd); // some file systems cannot sync a folder; the rename stands
        close(fd);
    }
}

// The name of a temporary file of a whole-file write:
// ".<name>~<digits>-<digits>.vzpart". The leading dot and the ending make a
// name that no operator file has, so that a left-over one can be told from
// the files beside it (on a USB stick: anything the operator put there).
const char TEMP_END[] = ".vzpart";

// The target name of a temporary file's name, or false when name is none.
bool TempTarget(const char* name, String& target)
{
    const size_t len = std::strlen(name);
    const size_t endLen = sizeof(TEMP_END) - 1;
    if (name[0] != '.' || len <= endLen || std::strcmp(name + len - endLen, TEMP_END) != 0)
        return false;
    const String stem(name, SInt32(len - endLen));
    const char* tilde = std::strrchr(stem, '~');
    if (!tilde || tilde - stem < 2) // a target name of at least one character
        return false;
    const char* c = tilde + 1;
    const char* digits = c;
    while (String::IsDigit(*c))
        ++c;
    if (c == digits || *c++ != '-')
        return false;
    digits = c;
    while (String::IsDigit(*c))
        ++c;
    if (c == digits || *c != 0)
        return false;
    target = String(stem.Adr() + 1, SInt32(tilde - stem - 1));
    return true;
}

bool IsTempName(const char* name)
{
    String target;
    return TempTarget(name, target);
}

// Removes the temporary file name of the folder dirFd (AT_FDCWD: name is a
// path) when no writer holds it any more: every writer keeps its temporary
// file locked until it has replaced the target, so a file whose lock can be
// taken was left by a writer that died (a power cut, a crash). True when the
// file is gone.
bool RemoveStaleTemp(int dirFd, const char* name)
{
    const int fd = openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat held, named;
    if (fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        fstatat(dirFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino)
        removed = unlinkat(dirFd, name, 0) == 0;
    close(fd);
    return removed;
}

bool RemoveStaleTemp(const String& path)
{
    return RemoveStaleTemp(AT_FDCWD, path);
}

// Removes the left-over temporary files of one target, and only its own.
void RemoveStaleTempsOf(const String& target)
{
    String folder, name;
    PATH_Split(target, folder, name);
    if (name.IsEmpty())
        return;
    folder = FolderOf(target);
    DIR* dir = opendir(folder);
    if (!dir)
        return;
    String of;
    while (const dirent* entry = readdir(dir))
        if (TempTarget(entry->d_name, of) && of == name)
            RemoveStaleTemp(PATH_Merge(folder, String(entry->d_name)));
    closedir(dir);
}

// Makes the temporary names of a process unique across its threads.
std::atomic<UInt32> tempSerial{0};

// A whole-file write in progress: the new content goes to a temporary file
// in the target's folder, which replaces the target only once it is complete
// and on the medium. Until then the target keeps its previous content; a
// write that is not committed leaves nothing behind.
class WholeFileWriter
{
public:
    explicit WholeFileWriter(const char* pathFile) : target(ResolveTarget(pathFile))
    {
        RemoveStaleTempsOf(target);
        String folder, name;
        PATH_Split(target, folder, name);
        struct stat old;
        const bool replacing = stat(target, &old) == 0 && S_ISREG(old.st_mode);
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            char suffix[48];
            std::snprintf(suffix, sizeof(suffix), "~%ld-%lu%s", long(getpid()),
                          static_cast<unsigned long>(++tempSerial), TEMP_END);
            temp = PATH_Merge(folder, String(".") + name + suffix);
            // Data files: no execute bits.
            fd = open(temp, O_WRONLY | O_CREAT | O_EXCL | O_SYNC | O_CLOEXEC, 0666);
            if (fd < 0) {
                if (errno != EEXIST)
                    break;
                continue;
            }
            if (!HoldTemp()) {
                close(fd);
                fd = -1;
            }
        }
        if (fd < 0) {
            openFull = errno == ENOSPC;
            return;
        }
        // The replacement keeps the permissions of the file it replaces.
        if (replacing)
            fchmod(fd, old.st_mode & 07777);
    }
    ~WholeFileWriter()
    {
        if (fd >= 0) {
            unlink(temp); // while still locked, so that no cleaning races for it
            close(fd);
        }
    }
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    int Fd() const { return fd; }
    bool OpenFull() const { return openFull; }

    bool Commit(bool& full)
    {
        if (fd < 0)
            return false;
        if (fsync(fd) != 0) {
            full = errno == ENOSPC;
            return false;
        }
        // The lock stays until the rename is done, so that no cleaning of the
        // folder takes the complete file for a left-over one; the content is
        // on the medium already.
        if (rename(temp, target) != 0)
            return false;
        close(fd);
        fd = -1;
        SyncFolder(target);
        return true;
    }

private:
    // Locks the new temporary file, and makes sure that it is still the one
    // of that name: a folder cleaning may have taken it for a left-over file
    // between its creation and the lock.
    bool HoldTemp() { return FILE_HoldTemp(AT_FDCWD, temp, fd); }

    String target;
    String temp;
    int fd = -1;
    bool openFull = false;
};

bool MakeDir(const char* path)
{
    if (mkdir(path, 0777) == 0)
        return true;
    // Something of that name exists already: only a folder will do.
    return errno == EEXIST && FILE_IsFolder(path);
}

bool ListDir(const char* pathFilter, List<FileInfo>& list, DirSelect select, DirLeftOvers leftOvers)
{
    list.SetEmpty();
    String folder, pattern;
    PATH_Split(String(pathFilter), folder, pattern);
    DIR* dir = opendir(folder);
    if (!dir)
        return false;
    while (const dirent* entry = readdir(dir)) {
        const String name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        // A temporary file is no entry of its own: one being written is not
        // there yet, a left-over one goes where the caller says so.
        if (IsTempName(name)) {
            if (leftOvers == DIR_CLEAR_LEFTOVERS)
                RemoveStaleTemp(PATH_Merge(folder, name));
            continue;
        }
        if (!name.Matches(pattern, false))
            continue;
        List<FileInfo>::Handle h = list.Append();
        FILE_ReadInfo(PATH_Merge(folder, name), h.Entry());
        const bool isFolder = h.Entry().type == FT_FOLDER;
        if ((select == DIR_FILES && isFolder) || (select == DIR_FOLDERS && !isFolder))
            list.RemoveLast();
    }
    closedir(dir);
    return true;
}

} // namespace

FileInternal::WriteCall FileInternal::SetWriteCall(WriteCall call)
{
    const WriteCall previous = writeCall;
    writeCall = call ? call : ::write;
    return previous;
}

FileInternal::ReadCall FileInternal::SetReadCall(ReadCall call)
{
    const ReadCall previous = readCall;
    readCall = call ? call : ::read;
    return previous;
}

// ---------------------------------------------------------------- files

bool FILE_ReadInfo(const char* pathFile, FileInfo& info)
{
    return ReadFileInfo(pathFile, info);
}

FileType FILE_ReadType(const char* pathFile)
{
    FileInfo info;
    ReadFileInfo(pathFile, info);
    return info.type;
}

SInt32 FILE_ReadSize(const char* pathFile)
{
    FileInfo info;
    return ReadFileInfo(pathFile, info) && info.type == FT_REGULAR ? info.size : INVALID;
}

bool FILE_IsPresent(const char* pathFile)
{
    return FileAccess(pathFile, ACC_MODE_OK);
}
bool FILE_IsFolder(const char* path)
{
    return FILE_ReadType(path) == FT_FOLDER;
}
bool FILE_IsReadable(const char* pathFile)
{
    return FileAccess(pathFile, ACC_MODE_RD);
}
bool FILE_IsWritable(const char* pathFile)
{
    return FileAccess(pathFile, ACC_MODE_WR);
}
bool FILE_IsReadWritable(const char* pathFile)
{
    return FileAccess(pathFile, ACC_MODE_RDWR);
}
bool FILE_IsExecutable(const char* pathFile)
{
    return FileAccess(pathFile, ACC_MODE_EX);
}

bool FILE_Read(const char* pathFile, Array<UInt08>& content, SInt32 maxSize)
{
    content.SetEmpty();
    return ReadWhole(pathFile, content, maxSize);
}

bool FILE_Read(const char* pathFile, String& text, SInt32 maxSize)
{
    text.SetEmpty();
    return ReadWhole(pathFile, text, maxSize);
}

bool FILE_Write(const char* pathFile, const UInt08* content, SInt32 num, bool& full)
{
    full = false;
    if (!pathFile || !*pathFile || num < 0)
        return false;
    WholeFileWriter file(pathFile);
    if (file.Fd() < 0) {
        full = file.OpenFull();
        return false;
    }
    return WriteFileNext(file.Fd(), content, num, full) && file.Commit(full);
}

bool FILE_Write(const char* pathFile, const UInt08* content, SInt32 num)
{
    bool full;
    return FILE_Write(pathFile, content, num, full);
}

bool FILE_Write(const char* pathFile, const Array<UInt08>& content, bool& full)
{
    return FILE_Write(pathFile, content.Adr(), content.GetSize(), full);
}

bool FILE_Write(const char* pathFile, const Array<UInt08>& content)
{
    return FILE_Write(pathFile, content.Adr(), content.GetSize());
}

bool FILE_Write(const char* pathFile, const String& content, bool& full)
{
    return FILE_Write(pathFile, reinterpret_cast<const UInt08*>(content.Adr()), content.GetLen(), full);
}

bool FILE_Write(const char* pathFile, const String& content)
{
    return FILE_Write(pathFile, reinterpret_cast<const UInt08*>(content.Adr()), content.GetLen());
}

bool FILE_Copy(const char* srcPathFile, const char* dstPathFile, bool& full)
{
    full = false;
    if (!srcPathFile || !dstPathFile || !*dstPathFile)
        return false;
    const int src = OpenRead(srcPathFile);
    if (src < 0)
        return false;
    bool ok = false;
    {
        WholeFileWriter dst(dstPathFile);
        full = dst.OpenFull();
        Array<UInt08> buffer;
        while (dst.Fd() >= 0) {
            buffer.SetSize(COPY_BLOCK);
            if (!ReadFileNext(src, buffer))
                break;
            if (buffer.IsEmpty()) {
                ok = dst.Commit(full);
                break;
            }
            if (!WriteFileNext(dst.Fd(), buffer.Adr(), buffer.GetSize(), full))
                break;
        }
    }
    CloseFile(src);
    return ok;
}

bool FILE_Copy(const char* srcPathFile, const char* dstPathFile)
{
    bool full;
    return FILE_Copy(srcPathFile, dstPathFile, full);
}

bool FILE_Delete(const char* pathFile)
{
    return pathFile && remove(pathFile) == 0;
}

bool FILE_Rename(const char* oldPathFile, const char* newPathFile)
{
    return oldPathFile && newPathFile && rename(oldPathFile, newPathFile) == 0;
}

bool FILE_HoldTemp(int dirFd, const char* name, int fd)
{
    struct stat held, named;
    return fd >= 0 && name && flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &held) == 0 &&
           fstatat(dirFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
           named.st_ino == held.st_ino;
}

// ---------------------------------------------------------------- folders

bool DIR_IsPresent(const char* path)
{
    return FILE_IsFolder(path);
}

bool DIR_Create(const char* path)
{
    if (!path)
        return false;
    if (MakeDir(path))
        return true;
    String folder, segment;
    PATH_Split(String(path), folder, segment);
    if (segment.IsEmpty() || !DIR_Create(folder))
        return false;
    return MakeDir(PATH_Merge(folder, segment));
}

bool DIR_List(const char* pathFilter, List<FileInfo>& list, DirSelect select, DirLeftOvers leftOvers)
{
    return ListDir(pathFilter, list, select, leftOvers);
}

bool DIR_ClearLeftOvers(int dirFd)
{
    const int listed = dirFd >= 0 ? fcntl(dirFd, F_DUPFD_CLOEXEC, 0) : -1;
    DIR* dir = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0)
            close(listed);
        return false;
    }
    rewinddir(dir); // the copy shares the position of the folder's own descriptor
    while (const dirent* entry = readdir(dir))
        if (IsTempName(entry->d_name))
            RemoveStaleTemp(dirFd, entry->d_name);
    closedir(dir);
    return true;
}

bool DIR_Delete(const char* path)
{
    return path && rmdir(path) == 0;
}

String GetCurDir()
{
    char buf[CUR_DIR_BUFFER];
    if (!getcwd(buf, sizeof(buf)))
        return String();
    return buf[0] ? String(buf) : String("./");
}

bool SetCurDir(const char* path)
{
    return path && chdir(path) == 0;
}

// ---------------------------------------------------------------- paths

void PATH_UnifySep(char* path, char sep)
{
    if (!path)
        return;
    if (!sep)
        sep = '/';
    for (; *path; ++path)
        if (IsSep(*path))
            *path = sep;
}

void PATH_UnifySep(String& path, char sep)
{
    if (!sep)
        sep = '/';
    for (SInt32 i = 0; i < path.GetLen(); ++i)
        if (IsSep(path[i]))
            path[i] = sep;
}

bool PATH_HasFinalSep(const String& path)
{
    return !path.IsEmpty() && IsSep(path.Last());
}

void PATH_CutFinalSep(String& path)
{
    if (PATH_HasFinalSep(path))
        path.Chop(1);
}

void PATH_Split(const String& path, String& folder, String& segment)
{
    const String p(path); // folder or segment may be path itself
    const SInt32 end = p.GetLen() - (PATH_HasFinalSep(p) ? 1 : 0);
    if (end == 0) {
        folder = p;
        segment.SetEmpty();
        return;
    }
    for (SInt32 i = end - 1; i >= 0; --i) {
        if (IsSep(p[i])) {
            folder = p.Left(i == 0 ? 1 : i);
            segment = p.Mid(i + 1, end);
            return;
        }
    }
    if (p[0] == '.') {
        folder = ".";
        segment.SetEmpty();
    } else {
        folder.SetEmpty();
        segment = p.Left(end);
    }
}

String PATH_Merge(const String& lPath, const String& rPath)
{
    if (!rPath.IsEmpty() && IsSep(rPath.First())) {
        String l(lPath);
        PATH_CutFinalSep(l);
        return l + rPath;
    }
    if (PATH_HasFinalSep(lPath) || lPath.IsEmpty() || rPath.IsEmpty())
        return lPath + rPath;
    return lPath + String('/') + rPath;
}

String PATH_GetPath(const String& path)
{
    if (path.GetLen() >= 2 && PATH_HasFinalSep(path))
        return path.Left(path.GetLen() - 1);
    String folder, segment;
    PATH_Split(path, folder, segment);
    return folder;
}

String PATH_GetFile(const String& path)
{
    if (PATH_HasFinalSep(path))
        return String();
    String folder, segment;
    PATH_Split(path, folder, segment);
    return segment;
}

String PATH_GetFileName(const String& path)
{
    String name = PATH_GetFile(path);
    PATH_CutFileExt(name);
    return name;
}

String PATH_GetFileExt(const String& path)
{
    const SInt32 dot = FindExtDot(path);
    return dot == INVALID ? String() : path.Right(dot + 1);
}

void PATH_CutFileExt(String& path)
{
    const SInt32 dot = FindExtDot(path);
    if (dot != INVALID)
        path = path.Left(dot);
}

void PATH_AddFileExt(String& path, const String& ext)
{
    if (path.IsEmpty() || PATH_HasFinalSep(path))
        return;
    if (ext.IsEmpty() || ext.First() != '.')
        path += String('.');
    path += ext;
}

} // namespace VZ
