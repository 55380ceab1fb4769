// Fuzz target for what the program reads from the Marlo device: received
// bytes go through the line assembly, every line on its way is judged as a
// beginning of the answer or the echo, and every line is matched against a
// request. Input: one byte type (bit 0: write), four bytes location, one
// byte count, then the bytes the device sends.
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

    // The request's own line is its echo from its first character on.
    for (std::size_t n = 1; n <= std::strlen(text); ++n) {
        const std::string part(text, n);
        Check(BeginsMsgEcho(part.c_str(), request));
    }

    MDLine line;
    for (std::size_t i = 6; i < size; ++i) {
        if (!line.Take(char(data[i]))) {
            BeginsMsgRsp(line.Text(), request);
            BeginsMsgEcho(line.Text(), request);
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
            // On its way the answer had begun from its letter on, the last
            // one on the line (the fields hold none), so that the port read
            // it to its end.
            const char* letter = std::strrchr(received, request.GetType() == MDMsg::READ ? 'r' : 'w');
            Check(letter != nullptr);
            for (std::size_t k = std::size_t(letter - received) + 1; k <= n; ++k) {
                const std::string part(received, k);
                Check(BeginsMsgRsp(part.c_str(), request));
            }
        }
    }
    return 0;
}
