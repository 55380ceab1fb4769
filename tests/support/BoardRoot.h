#pragma once
// A temporary board root for one test: a fresh folder that becomes the
// working directory while the fixture lives, so that every board path of the
// host build ("dev/ttymxc0", "mnt/...") lands inside it. Removed afterwards.
#include <string>
#include <vector>

// Where the program mounts a USB stick, as the board names it.
inline constexpr char MountPoint[] = "/mnt/usb-storage/";

class BoardRoot
{
public:
    BoardRoot();
    ~BoardRoot();
    BoardRoot(const BoardRoot&) = delete;
    BoardRoot& operator=(const BoardRoot&) = delete;

    const std::string& Path() const { return path; }
    // Absolute path of a board path such as "/mnt/usb-storage/x" or "dev/fb0".
    std::string operator()(const std::string& boardPath) const;
    // Creates the folders of rel (relative to the root) and writes content.
    void WriteFile(const std::string& rel, const std::string& content) const;
    std::string ReadFile(const std::string& rel) const;
    bool Exists(const std::string& rel) const;
    void MakeDir(const std::string& rel) const;
    // What the host platform layer recorded here ("platform.log"), line by line.
    std::vector<std::string> PlatformRecord() const;
    // The stick's mounts and unmounts in that record, in order: "m", "u".
    std::string MountRecord() const;

private:
    std::string path;
    std::string oldCwd;
};
