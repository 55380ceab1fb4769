#include "StickFile.h"

#include "Platform.h"
#include "VZFile.h"

#include <QHash>
#include <QSet>
#include <QVector>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StickFile {

namespace {

// Temporary files of a write: ".<name>~<process>-<number>.vzpart", the form
// the folder listings of the base library leave out as well.
const char TempEnd[] = ".vzpart";

bool IsTempName(const QByteArray& name)
{
    return name.startsWith('.') && name.endsWith(TempEnd) && name.contains('~');
}

std::atomic<unsigned long> tempSerial{0};

QByteArray TempName(const QByteArray& name)
{
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, "~%ld-%lu", long(::getpid()), ++tempSerial);
    return QByteArray(".") + name + QByteArray(suffix) + QByteArray(TempEnd);
}

Result ErrorResult(int err)
{
    return err == ENOSPC ? Result::FULL : Result::FAILED;
}

// Writes all n bytes; a partial write is continued and an interrupted one
// repeated, so that a nearly full medium ends in ENOSPC.
Result WriteAll(int fd, const char* data, qint64 n, const VZ::String& folder, const QByteArray& name)
{
    while (n > 0) {
        if (const int fault = Platform::WriteFault(folder, name.constData()))
            return ErrorResult(fault);
        const ssize_t w = ::write(fd, data, size_t(n));
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0)
            return ErrorResult(errno);
        if (w == 0)
            return Result::FULL; // a regular file takes nothing only when there is no room
        data += w;
        n -= w;
    }
    return Result::OK;
}

// Replaces name in the folder dirFd by what fill writes into a temporary
// file beside it; the temporary file is gone on every way out.
template <class Fill> Result Replace(int dirFd, const QByteArray& name, Fill fill)
{
    if (dirFd < 0 || !IsEntryName(name))
        return Result::FAILED;
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = TempName(name);
        fd = ::openat(dirFd, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_SYNC | O_CLOEXEC,
                      0666);
        if (fd < 0 && errno != EEXIST)
            return ErrorResult(errno);
        if (fd >= 0 && !VZ::FILE_HoldTemp(dirFd, temp.constData(), fd)) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0)
        return Result::FAILED;
    // The lock stays on a second descriptor of the file until it has been
    // renamed or removed, so that no clearing of the folder takes it for a
    // left-over one, while the close of the written one still reports.
    const int hold = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    Result result = hold >= 0 ? fill(fd) : Result::FAILED;
    if (result == Result::OK && ::fsync(fd) != 0)
        result = ErrorResult(errno);
    // A close can report what the medium refused last.
    if (::close(fd) != 0 && result == Result::OK)
        result = ErrorResult(errno);
    // The rename replaces a link of that name itself, never what it points at.
    if (result == Result::OK && ::renameat(dirFd, temp.constData(), dirFd, name.constData()) != 0)
        result = ErrorResult(errno);
    if (result != Result::OK)
        ::unlinkat(dirFd, temp.constData(), 0);
    if (hold >= 0)
        ::close(hold);
    if (result == Result::OK)
        ::fsync(dirFd); // some file systems cannot sync a folder; the rename stands
    return result;
}

bool EndsWithNoCase(const QByteArray& name, const QByteArray& suffix)
{
    return name.size() >= suffix.size() && name.right(suffix.size()).toLower() == suffix.toLower();
}

} // namespace

Folder::~Folder()
{
    Close();
}

void Folder::Close()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

bool Folder::OpenRoot(const VZ::String& mountPoint)
{
    Close();
    path = mountPoint;
    fd = ::open(Platform::BoardPath(mountPoint), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd >= 0;
}

bool Folder::OpenSub(const VZ::String& mountPoint, const char* name, bool create)
{
    Folder root;
    Close();
    path = VZ::PATH_Merge(mountPoint, VZ::String(name));
    if (!name || !IsEntryName(QByteArray(name)) || !root.OpenRoot(mountPoint))
        return false;
    if (create && ::mkdirat(root.fd, name, 0777) != 0 && errno != EEXIST)
        return false;
    fd = ::openat(root.fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    return fd >= 0;
}

Result Folder::Write(const QByteArray& name, const QByteArray& content) const
{
    return Replace(fd, name,
                   [&](int out) { return WriteAll(out, content.constData(), content.size(), path, name); });
}

Result Folder::Copy(const char* srcPath, const QByteArray& name) const
{
    const int src = srcPath ? ::open(Platform::BoardPath(srcPath), O_RDONLY | O_CLOEXEC) : -1;
    if (src < 0)
        return Result::FAILED;
    const Result result = Replace(fd, name, [&](int out) {
        char block[CopyBlock];
        for (;;) {
            const ssize_t r = ::read(src, block, sizeof block);
            if (r < 0 && errno == EINTR)
                continue;
            if (r < 0)
                return Result::FAILED;
            if (r == 0)
                return Result::OK;
            const Result w = WriteAll(out, block, r, path, name);
            if (w != Result::OK)
                return w;
        }
    });
    ::close(src);
    return result;
}

bool Folder::ClearLeftOvers() const
{
    return VZ::DIR_ClearLeftOvers(fd);
}

bool Folder::Read(const QByteArray& name, int maxBytes, QByteArray& content) const
{
    content.clear();
    if (fd < 0 || !IsEntryName(name))
        return false;
    const int in = ::openat(fd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(in, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= maxBytes;
    // Read to the end, whatever the size said: a file that grew meanwhile
    // is bounded all the same.
    char block[CopyBlock];
    while (ok) {
        const ssize_t r = ::read(in, block, sizeof block);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0) {
            ok = r == 0;
            break;
        }
        ok = content.size() + r <= maxBytes;
        if (ok)
            content.append(block, int(r));
    }
    ::close(in);
    if (!ok)
        content.clear();
    return ok;
}

bool Folder::List(const QByteArray& suffix, std::vector<Entry>& entries) const
{
    entries.clear();
    const int listed = fd >= 0 ? ::dup(fd) : -1;
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return false;
    }
    ::rewinddir(dir); // the copy shares the position of the folder's own descriptor
    while (const dirent* d = ::readdir(dir)) {
        const QByteArray name(d->d_name);
        if (!IsEntryName(name) || IsTempName(name) || !EndsWithNoCase(name, suffix))
            continue;
        struct stat st;
        if (::fstatat(fd, d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        entries.push_back(Entry{name, DisplayName(name)});
    }
    ::closedir(dir);
    return true;
}

bool IsEntryName(const QByteArray& name)
{
    return !name.isEmpty() && !name.contains('/') && !name.contains('\0') && name != "." && name != "..";
}

QString DisplayName(const QByteArray& name)
{
    QString text = QString::fromUtf8(name);
    if (text.toUtf8() != name)
        text = QString::fromLatin1(name);
    QVector<uint> points = text.toUcs4();
    for (uint& c : points) {
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            c = QChar::ReplacementCharacter;
            break;
        default:
            break;
        }
    }
    return QString::fromUcs4(points.constData(), points.size());
}

void MakeDisplaysDistinct(std::vector<Entry>& entries, long* tries)
{
    // A text once given stays given, so the next entry of the same display
    // goes on from the number where the previous one stopped: each text is
    // tried once per display at most, and a long listing of alike names takes
    // no longer than a varied one.
    QSet<QString> given;
    QHash<QString, int> next; // per display the number to try next; 1 the display itself
    given.reserve(int(entries.size()));
    long tried = 0;
    for (Entry& e : entries) {
        int& n = next[e.display];
        n = std::max(n, 1);
        QString text;
        do {
            text = n == 1 ? e.display : e.display + QStringLiteral(" (%1)").arg(n);
            ++n;
            ++tried;
        } while (given.contains(text));
        e.display = text;
        given.insert(text);
    }
    if (tries)
        *tries = tried;
}

const Entry* FindByDisplay(const std::vector<Entry>& entries, const QString& display)
{
    for (const Entry& e : entries)
        if (e.display == display)
            return &e;
    return nullptr;
}

} // namespace StickFile
