// The kernel's mount table as the board's mount check reads it: any text,
// and after a zero byte the path asked for. The verdict ignores a trailing
// slash of the path, and a complete line appended for a mount point, with
// the kernel's escapes, lists that mount point and changes nothing for any
// other path.
#include "Platform.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// A mount point as the kernel writes it into the table.
std::string Escaped(const std::string& path)
{
    std::string field;
    for (const char c : path) {
        switch (c) {
        case ' ':
            field += "\\040";
            break;
        case '\t':
            field += "\\011";
            break;
        case '\n':
            field += "\\012";
            break;
        case '\\':
            field += "\\134";
            break;
        default:
            field += c;
        }
    }
    return field;
}

std::string Line(const std::string& mountPoint)
{
    return "\n40 22 8:1 /data " + Escaped(mountPoint) + " rw,relatime shared:1 - ext4 /dev/root rw\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = input.find('\0');
    const std::string table = input.substr(0, zero);
    const std::string path = zero == std::string::npos ? std::string("/mnt/isdcard") : input.substr(zero + 1);
    if (path.empty())
        return 0;
    // Never the same mount point, trailing slashes or not.
    const std::string other = "/other" + path;
    const bool listed = Platform::MountTableLists(table, path);
    if (Platform::MountTableLists(table, path + "/") != listed)
        std::abort();
    if (!Platform::MountTableLists(table + Line(path), path))
        std::abort();
    if (Platform::MountTableLists(table + Line(other), path) != listed)
        std::abort();
    return 0;
}
