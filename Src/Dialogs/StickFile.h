#pragma once
// Files on a mounted USB stick, as the transfer of measurements and the
// name-list import and export use them. The stick is anyone's medium, so
// nothing on it is trusted:
//   - a folder on the stick is opened without following a symbolic link of
//     its name, and a file is read or replaced without following one either
//     (a link on the stick could point anywhere on the board);
//   - a file is written whole under a temporary name in its own folder and
//     then renamed over the target, so that a file of that name is either
//     left as it was or replaced complete; a failed write leaves nothing,
//     and what a write cut short by a power loss left is cleared by the next
//     writer into that folder;
//   - every write, the flush and the close are checked, and a full medium is
//     told apart from other failures;
//   - an entry of the stick is named by the bytes of its listing, never by a
//     text made from them, and shown by a text that is safe as plain text.
// GUI thread only; the host build plays a full stick through
// Platform::WriteFault.
#include "VZString.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace StickFile {

enum class Result
{
    OK,
    FULL,  // the medium ran out of space
    FAILED // anything else
};

// Largest block a copy moves at once.
constexpr int CopyBlock = 16384;

// One entry of a stick folder: its name as the folder holds it, and the text
// that shows it to the operator.
struct Entry
{
    QByteArray name;
    QString display;
};

// A folder on the stick, open while the object lives.
class Folder
{
public:
    Folder() = default;
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // Opens the folder mountPoint itself (a board path; the mount point may
    // be a link on the host, where mounting makes it one).
    bool OpenRoot(const VZ::String& mountPoint);
    // Opens the folder name directly below mountPoint, creating it when it
    // is missing; a link of that name, or anything else that is no folder,
    // fails. name is one segment: no "/", not "." or "..".
    bool OpenSub(const VZ::String& mountPoint, const char* name, bool create);
    bool IsOpen() const { return fd >= 0; }
    // Closes the folder; a stick is unmounted only with none of its folders open.
    void Close();
    // The board path of the folder.
    const VZ::String& Path() const { return path; }

    // Replaces the file name (a listing name, see IsEntryName) by content.
    Result Write(const QByteArray& name, const QByteArray& content) const;
    // Replaces the file name by a copy of the file srcPath (a board path),
    // byte for byte, in blocks of CopyBlock.
    Result Copy(const char* srcPath, const QByteArray& name) const;
    // Removes the temporary files that writes cut short (a power loss, a
    // pulled stick) left in the folder; those of a write in progress stay.
    // False when the folder cannot be read.
    bool ClearLeftOvers() const;
    // The whole regular file name, at most maxBytes; false for a link, a
    // folder, any other kind of entry, a larger file or a failed read.
    bool Read(const QByteArray& name, int maxBytes, QByteArray& content) const;
    // The regular files of the folder whose names end in suffix (letters
    // compared without regard to case), in the order the folder yields them;
    // links and temporary files of a write are left out. False when the
    // folder cannot be read.
    bool List(const QByteArray& suffix, std::vector<Entry>& entries) const;

private:
    int fd = -1;
    VZ::String path;
};

// Whether name may name an entry of a folder: not empty, no "/" and no zero
// byte, and neither "." nor "..".
bool IsEntryName(const QByteArray& name);

// The text that shows a listing name: UTF-8 where the bytes are valid UTF-8,
// else one Latin-1 character per byte; every control, format or separator
// character (line breaks, tabs, direction marks) becomes U+FFFD. Meant to be
// shown as plain text.
QString DisplayName(const QByteArray& name);

// Gives the entries distinct display texts: a text already given to an
// earlier entry gets " (2)", " (3)", ... so that a picked text names one
// entry. tries, when given, receives the number of texts weighed: at most
// three times the number of entries whatever the names, as each entry takes
// one text and a given text is turned down at most twice (once as a display
// of its own, once as a display with a number). One entry may weigh more
// than three, when the numbers after its display are given already.
void MakeDisplaysDistinct(std::vector<Entry>& entries, long* tries = nullptr);

// The entry whose display text is display; nullptr when none is.
const Entry* FindByDisplay(const std::vector<Entry>& entries, const QString& display);

} // namespace StickFile
