#pragma once
// The serial link to the Marlo device: one request line out, one matching
// response line back. The program always asks, the device always answers;
// there is no checksum, sequence number or repetition at this level. The unit
// knows nothing of what the locations mean and holds no lock: its one user
// serialises every exchange.
#include "VZTypeDefs.h"

// One request and, after the exchange, its response.
class MDMsg
{
public:
    enum Type
    {
        READ = 1,
        WRITE = 2
    };
    static constexpr VZ::SInt32 CAPACITY = 64; // most data bytes of one message
    typedef VZ::UInt08 Bytes[CAPACITY];

    // Discarded, READ, location 0xFFFFFFFF, no bytes; the data bytes stay
    // uninitialised.
    MDMsg() : discarded(true), type(READ), loc(0xFFFFFFFFu), num(0) {}
    MDMsg(const MDMsg& other);
    MDMsg& operator=(const MDMsg& other);

    // A read request of n bytes at loc.
    void Setup(VZ::UInt32 loc, VZ::SInt32 n);
    // A write request of n bytes at loc; the bytes are copied from data
    // unless it is null.
    void Setup(VZ::UInt32 loc, VZ::SInt32 n, const VZ::UInt08* data);

    bool IsDiscarded() const { return discarded; }
    void Discard() { discarded = true; }
    Type GetType() const { return type; }
    VZ::UInt32 GetLoc() const { return loc; }
    VZ::UInt08 GetNum() const { return num; }

    // The bound is the capacity, not the number of bytes in use.
    const VZ::UInt08& operator[](int index) const
    {
        VZ_ASSERT(index >= 0 && index < CAPACITY);
        return data[index];
    }
    VZ::UInt08& operator[](int index)
    {
        VZ_ASSERT(index >= 0 && index < CAPACITY);
        return data[index];
    }
    const Bytes& Data() const { return data; }
    Bytes& Data() { return data; }

private:
    bool discarded;
    Type type;
    VZ::UInt32 loc;
    VZ::UInt08 num;
    Bytes data;
};

// The open serial device and the exchange over it.
class MDPort
{
public:
    static constexpr int TIMEOUT = 200;       // ms without a byte that ends a receive
    static constexpr int BAUDRATE = 57600;    // 8N1
    static constexpr int LINE_CAPACITY = 240; // characters of a received line
    // An exchange that has not found its answer after this long fails like a
    // silent one, so that a device that keeps sending other lines cannot hold
    // the port (and its user's lock) for ever.
    static constexpr int MAX_EXCHANGE_TIME = 1000; // ms

    MDPort() : serFd(-1) {}
    ~MDPort();
    MDPort(const MDPort&) = delete;
    MDPort& operator=(const MDPort&) = delete;

    // Closes a descriptor that is still open, then opens and configures the
    // serial device. False (and closed) when it cannot be opened.
    bool Open(const char* name);
    void Close();
    bool IsOpen() const { return serFd >= 0; }

    // One complete exchange: true when a matching response arrived; msg then
    // holds the bytes read (READ) or still the bytes written (WRITE).
    // Otherwise false with msg discarded.
    bool Transceive(MDMsg& msg) const;
    // Receives one line and drops it.
    void Flush() const;

private:
    int serFd;
};
