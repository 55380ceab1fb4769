#pragma once
// The internal memory card in the tests: its mount point as the board names
// it, the folder that holds the settings and the measurement folders (on the
// host a bare mount point, nothing mounted there, while it holds the
// marker); what lies under it; the states a test puts the card in, and the
// boxes the program shows for them.
#include "BoardRoot.h"
#include "Conf.h"
#include "Platform.h"
#include "VZFile.h"

#include <QString>
#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

inline std::string CardMountPoint()
{
    const std::string settings = CFG::SettFileFolder;
    return settings.substr(0, settings.rfind('/'));
}

inline std::string BareCardMarker()
{
    return CardMountPoint() + "/" + Platform::UnmountedMarker;
}

// What lies under the card's mount point: each file's board path below it
// with its bytes, each folder's with "/" and no bytes, the marker aside. On
// the host the bare mount point and the card are one folder, so anything
// written or made under the bare mount point shows as a change here.
inline std::map<std::string, std::string> UnderCardMountPoint(const BoardRoot& root)
{
    namespace fs = std::filesystem;
    const fs::path top = root(CardMountPoint());
    std::map<std::string, std::string> found;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(top)) {
        const std::string rel = e.path().lexically_relative(top).string();
        if (rel == Platform::UnmountedMarker)
            continue;
        if (e.is_directory())
            found[rel + "/"] = "";
        else
            found[rel] = root.ReadFile(CardMountPoint() + "/" + rel);
    }
    return found;
}

// The boxes of a card that is missing (its file system not mounted
// included) and of one that does not take a write.
inline QString CardMissingBox()
{
    return QStringLiteral("Interne Speicherkarte fehlt oder ist fehlerhaft");
}

inline QString CardAccessBox()
{
    return QStringLiteral("Interne Speicherkarte: Zugriffsfehler<p><i>(System bitte neu starten)</i>");
}

// The memory card as a test puts it before the program reads or writes it:
// mounted; its file system gone from the mount point (the marker); or
// mounted but failing every write, as a card gone read-only or damaged does.
enum class CardState
{
    THERE,
    GONE,
    REFUSING,
};

inline const char* CardStateText(CardState card)
{
    return card == CardState::THERE ? "there" : card == CardState::GONE ? "gone" : "refusing";
}

inline ssize_t CardRefusesWrite(int, const void*, size_t)
{
    errno = EIO;
    return -1;
}

inline void PutCard(const BoardRoot& root, CardState card)
{
    if (card == CardState::GONE)
        root.WriteFile(BareCardMarker(), "");
    else
        std::filesystem::remove(root(BareCardMarker()));
    VZ::FileInternal::SetWriteCall(card == CardState::REFUSING ? CardRefusesWrite : nullptr);
}
