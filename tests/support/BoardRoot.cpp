/*
 * Creates a uniquely named directory, moves the whole process into it, and on destruction moves
 * back and deletes the tree. The file helpers build their paths through the call operator rather
 * than from the working directory. The mount record is condensed from the platform record, which
 * is itself read through ReadFile.
 */
#include "BoardRoot.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

BoardRoot::BoardRoot()
{
    char buf[4096];
    if (getcwd(buf, sizeof buf))
        oldCwd = buf;
    const char* tmp = std::getenv("TMPDIR");
    std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/boardroot.XXXXXX";
    std::string t = templ;
    // mkdtemp overwrites the X's in place, so it needs a writable string; t then holds the real
    // name.
    if (!mkdtemp(t.data()))
        throw std::runtime_error("mkdtemp failed");
    path = t;
    if (chdir(path.c_str()) != 0)
        throw std::runtime_error("chdir failed");
}

BoardRoot::~BoardRoot()
{
    // Leave the directory before deleting it, so the process does not stay in one that is gone.
    if (!oldCwd.empty() && chdir(oldCwd.c_str()) != 0) {
        // nothing sensible to do in a destructor
    }
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

std::string BoardRoot::operator()(const std::string& boardPath) const
{
    std::string rel = boardPath;
    // "/mnt/x" and "mnt/x" both become path + "/mnt/x".
    while (!rel.empty() && rel[0] == '/')
        rel.erase(0, 1);
    return path + "/" + rel;
}

void BoardRoot::MakeDir(const std::string& rel) const
{
    std::filesystem::create_directories((*this)(rel));
}

void BoardRoot::WriteFile(const std::string& rel, const std::string& content) const
{
    std::filesystem::path p((*this)(rel));
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string BoardRoot::ReadFile(const std::string& rel) const
{
    std::ifstream in((*this)(rel), std::ios::binary);
    std::ostringstream s;
    // A missing file reads as "", just like an empty one; Exists tells them apart.
    s << in.rdbuf();
    return s.str();
}

bool BoardRoot::Exists(const std::string& rel) const
{
    struct stat st;
    // lstat does not follow links, so a dangling symbolic link counts as existing.
    return ::lstat((*this)(rel).c_str(), &st) == 0;
}

std::vector<std::string> BoardRoot::PlatformRecord() const
{
    std::vector<std::string> lines;
    std::istringstream in(ReadFile("platform.log"));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string BoardRoot::MountRecord() const
{
    std::string seq;
    for (const std::string& line : PlatformRecord()) {
        if (line.rfind("mount ", 0) == 0)
            seq += 'm';
        else if (line.rfind("umount ", 0) == 0)
            seq += 'u';
    }
    return seq;
}
