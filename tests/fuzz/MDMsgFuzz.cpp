// Fuzz target for what the program reads from the Marlo device: received
// bytes go through the line assembly, every line on its way is judged as
// the answer so far or not, and every line is matched against a request.
// Input: one byte type (bit 0: write), four bytes location, one byte count,
// then the bytes the device sends.
#include "MDMsg.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// Where the blank after the location of the answer that begins at letter
// stands: after the letter, blanks and the location's digits.
const char* LocationEnd(const char* letter)
{
    const char* p = letter + 1;
    while (*p == ' ')
        ++p;
    while (*p != ' ' && *p != 0)
        ++p;
    return p;
}

// Whether some answer letter of text is followed by a location that a blank
// has ended.
bool SomeLocationEnded(const char* text, char letter)
{
    for (const char* at = std::strchr(text, letter); at; at = std::strchr(at + 1, letter)) {
        const char* end = LocationEnd(at);
        if (*end == ' ' && end > at + 1 && end[-1] != ' ')
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 6)
        return 0;
    const VZ::UInt32 loc = VZ::UInt32(data[1]) << 24 | VZ::UInt32(data[2]) << 16 | VZ::UInt32(data[3]) << 8 |
                           VZ::UInt32(data[4]);
    const int num = data[5] % (MDMsg::CAPACITY + 1);
    VZ::UInt08 sent[MDMsg::CAPACITY];
    for (int i = 0; i < MDMsg::CAPACITY; ++i)
        sent[i] = VZ::UInt08(0xA5 ^ i);
    MDMsg request;
    if (data[0] & 1)
        request.Setup(loc, num, sent);
    else
        request.Setup(loc, num);
    char text[MD_REQUEST_CAPACITY + 1];
    ExportMsgReq(request, text);
    Check(std::strlen(text) <= size_t(MD_REQUEST_CAPACITY));

    const char letter = request.GetType() == MDMsg::READ ? 'r' : 'w';

    // The request's own line, its echo, is never its answer.
    for (std::size_t n = 1; n <= std::strlen(text); ++n) {
        const std::string part(text, n);
        Check(!BeginsMsgRsp(part.c_str(), request));
    }

    MDLine line;
    for (std::size_t i = 6; i < size; ++i) {
        if (!line.Take(char(data[i]))) {
            // No letter and no beginning of a location without its end make
            // an answer on its way.
            if (BeginsMsgRsp(line.Text(), request))
                Check(SomeLocationEnded(line.Text(), letter));
            continue;
        }
        // A line as the receive rules leave it: short enough, no line-end
        // characters or TABs, no leading, trailing or double blanks.
        const char* received = line.Text();
        const std::size_t n = std::strlen(received);
        Check(n <= size_t(MDLine::CAPACITY));
        Check(n == 0 || (received[0] != ' ' && received[n - 1] != ' '));
        for (std::size_t k = 0; k < n; ++k) {
            Check(std::strchr("\r\n\v\f\t", received[k]) == nullptr);
            Check(k + 1 == n || received[k] != ' ' || received[k + 1] != ' ');
        }
        MDMsg msg = request;
        const bool answered = ImportMsgRsp(received, msg);
        Check(answered == !msg.IsDiscarded());
        if (answered) {
            Check(msg.GetType() == request.GetType() && msg.GetLoc() == loc && msg.GetNum() == num);
            if (msg.GetType() == MDMsg::WRITE)
                Check(std::memcmp(msg.Data(), sent, size_t(num)) == 0);
            // On its way the answer was seen as such from the blank after its
            // location on, its letter being the last one on the line (the
            // fields hold none), so that the port read it to its end.
            const char* at = std::strrchr(received, letter);
            Check(at != nullptr);
            const char* located = LocationEnd(at);
            Check(*located == ' ');
            for (std::size_t k = std::size_t(located - received) + 1; k <= n; ++k) {
                const std::string part(received, k);
                Check(BeginsMsgRsp(part.c_str(), request));
            }
        }
    }
    return 0;
}
