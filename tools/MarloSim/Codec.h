#pragma once
// Texts of the simulated Marlo device: the device's side of the request and
// answer lines, and the escaped text form used by the control channel and the
// request log. Written on its own, without the program's port code, so that
// a fault on one side of the line shows against the other.
#include <cstdint>
#include <string>
#include <vector>

namespace MarloSim {

struct Request
{
    bool write = false;
    std::uint32_t loc = 0;
    int count = 0;
    std::vector<std::uint8_t> data; // write only
};

// What the device firmware accepts: "R LLLLLLLL NN" or "W LLLLLLLL NN DD ..."
// with upper-case hexadecimal digits, single blanks, a count of 01 to 40 and,
// for a write, exactly count bytes. Anything else is refused.
bool ParseRequest(const std::string& line, Request& req);

// "r LLLLLLLL NN DD ..." for a read, "w LLLLLLLL NN" for a write, without
// line end.
std::string FormatAnswer(const Request& req, const std::vector<std::uint8_t>& bytes);

// Control and log texts: backslash escapes \r \n \t \v \f \0 \\ and \xHH for
// every byte outside printable ASCII.
std::string Escape(const std::string& raw);
bool Unescape(const std::string& text, std::string& raw);

std::string Hex(const std::vector<std::uint8_t>& bytes); // "0A FF 01"
bool ParseHexBytes(const std::string& text, std::vector<std::uint8_t>& bytes);
// Decimal, or hexadecimal after "0x".
bool ParseInt(const std::string& text, long long& value);
// Decimal fraction with up to three decimals into thousandths ("-1.5" -> -1500).
bool ParseMilli(const std::string& text, long long& value);
std::string FormatMilli(long long value);
// "5.4" or "V5.4" into the binary-coded-decimal byte 0x54.
bool ParseVersion(const std::string& text, std::uint8_t& bcd);
std::string FormatVersion(std::uint8_t bcd);

std::vector<std::string> Words(const std::string& line);

// Big-endian numbers of n bytes in the device's memory.
std::uint32_t GetBE(const std::uint8_t* b, int n);
void PutBE(std::uint8_t* b, int n, std::uint32_t v);

} // namespace MarloSim
