// A measurement file as Mea::Load reads it: from the measurement folder, which
// a damaged card, a power loss or a copy from elsewhere may leave holding
// anything. The first byte chooses what the rest is:
//   even: a whole file;
//   odd:  edits of a signed file of the product: each three bytes replace the
//         byte at an offset (two bytes, big-endian, modulo the file's length)
//         by the third byte, sparing the signature's digits; one or two bytes
//         left over cut the file at that offset.
// No input faults or hangs. A file that loads as accepted saves and loads
// back to the same entries; an edited file is accepted only with exactly the
// values that were signed.
#include "Mea.h"

#include "Conf.h"
#include "MeaSample.h"
#include "Platform.h"
#include "VZFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

const char Name[] = "fuzz.mea";
const char Again[] = "again.mea";

std::string Path(const char* name)
{
    return std::string(Platform::BoardPath(CFG::MeaFilesFolder)) + "/" + name;
}

// A board root of its own in memory where possible, with the measurement
// folder and a signed file as the base of the edits.
struct Base
{
    Base()
    {
        dir = std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/meafuzz.XXXXXX";
        if (!::mkdtemp(&dir[0]) || ::chdir(dir.c_str()) != 0 ||
            !VZ::DIR_Create(Platform::BoardPath(CFG::MeaFilesFolder)) || !SampleMea(4).Save(Name) ||
            !VZ::FILE_Read(Path(Name).c_str(), text))
            std::abort();
        record = SampleMea(4);
        record.ToKeyValue(entries);
        const char* sig = std::strstr(text, "A-Signature");
        signature = VZ::SInt32(std::strchr(sig, '"') - text.Adr());
    }
    ~Base()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
    VZ::String text;
    Mea record;
    VZ::KeyValue entries;
    VZ::SInt32 signature; // the quote before the signature's digits
};

bool Write(const std::string& bytes)
{
    return VZ::FILE_Write(Path(Name).c_str(), reinterpret_cast<const VZ::UInt08*>(bytes.data()),
                          VZ::SInt32(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Base base;
    if (size == 0)
        return 0;
    const bool edit = (data[0] & 1) != 0;
    std::string bytes;
    if (!edit) {
        bytes.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    } else {
        bytes.assign(base.text, size_t(base.text.GetLen()));
        size_t at = 1;
        for (; at + 3 <= size; at += 3) {
            const size_t offset = (size_t(data[at]) << 8 | data[at + 1]) % bytes.size();
            if (offset > size_t(base.signature) && offset <= size_t(base.signature) + 10)
                continue;
            bytes[offset] = char(data[at + 2]);
        }
        if (at < size) {
            const size_t cut = size - at == 2 ? size_t(data[at]) << 8 | data[at + 1] : data[at];
            bytes.resize(std::min(bytes.size(), cut));
        }
    }
    if (!Write(bytes))
        std::abort();

    Mea m;
    if (m.Load(Name) != Mea::ACCEPTED)
        return 0;
    VZ::KeyValue read;
    m.ToKeyValue(read);
    if (edit && read != base.entries)
        std::abort();
    Mea again;
    if (!m.Save(Again) || again.Load(Again) != Mea::ACCEPTED) {
        VZ::KeyValue stored;
        if (m.ToKeyValue(stored))
            std::abort(); // what could be stored must load back
        return 0;
    }
    VZ::KeyValue back;
    again.ToKeyValue(back);
    if (back != read)
        std::abort();
    return 0;
}
