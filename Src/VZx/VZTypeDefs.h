#pragma once
// Fixed-width integer names, the missing-value marker, the rounding direction
// and small inline integer helpers under the whole base library.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace VZ {

typedef std::uint8_t UInt08;
typedef std::int8_t SInt08;
typedef std::uint16_t UInt16;
typedef std::int16_t SInt16;
typedef std::uint32_t UInt32;
typedef std::int32_t SInt32;
typedef std::uint64_t UInt64;
typedef std::int64_t SInt64;

// Marks a missing value in integers and fixed-point raw values.
constexpr SInt32 INVALID = -2147483647 - 1;

// Rounding direction of every lossy conversion; values other than FLOOR and
// CEIL are treated as ROUND (halves away from zero). The fixed underlying type
// makes every such integer a valid value of the type.
enum Bias : SInt32
{
    FLOOR = -1,
    ROUND = 0,
    CEIL = 1
};

// Programming errors end the program with the condition and its place.
[[noreturn]] inline void AssertFailed(const char* cond, const char* file, int line, const char* func)
{
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d, function %s\n", cond, file, line, func);
    std::fflush(stderr);
    std::abort();
}

inline UInt08 LoNibble(UInt08 b)
{
    return UInt08(b & 0x0F);
}
inline UInt08 HiNibble(UInt08 b)
{
    return UInt08((b >> 4) & 0x0F);
}
inline UInt08 LoByte(UInt16 w)
{
    return UInt08(w & 0xFF);
}
inline UInt08 HiByte(UInt16 w)
{
    return UInt08((w >> 8) & 0xFF);
}
inline UInt16 LoWord(UInt32 l)
{
    return UInt16(l & 0xFFFF);
}
inline UInt16 HiWord(UInt32 l)
{
    return UInt16((l >> 16) & 0xFFFF);
}
inline UInt16 MakeWord(UInt08 hi, UInt08 lo)
{
    return UInt16(UInt16(hi) * 256u + lo);
}
inline UInt32 MakeLong(UInt16 hi, UInt16 lo)
{
    return UInt32(hi) * 65536u + lo;
}

// Min returns b only when b < a, Max only when a < b: equal arguments give a.
template <class T> inline const T& Min(const T& a, const T& b)
{
    return (b < a) ? b : a;
}
template <class T> inline const T& Max(const T& a, const T& b)
{
    return (a < b) ? b : a;
}

template <class T> inline void Swap(T& a, T& b)
{
    T t = a;
    a = b;
    b = t;
}

inline SInt32 Abs(SInt32 v)
{
    return v < 0 ? -v : v;
}

// Never overflows: the distance of the extremes is 4294967295.
inline UInt32 Dist(SInt32 a, SInt32 b)
{
    return a < b ? UInt32(b) - UInt32(a) : UInt32(a) - UInt32(b);
}

// Midpoint truncated toward zero, without overflow.
inline SInt32 Mid(SInt32 a, SInt32 b)
{
    const UInt32 d = Dist(a, b);
    const SInt32 lo = a < b ? a : b;
    const SInt32 r = SInt32(UInt32(lo) + d / 2u);
    return (r < 0 && (d & 1u)) ? r + 1 : r;
}

// Maps value from [srcMin, srcMax] onto [dstMin, dstMax]; both ranges may be
// given descending. Half a destination step is added before the truncating
// scaling so that e.g. progress percentages round sensibly.
inline SInt32 TransLinear(SInt32 value, SInt32 srcMin, SInt32 srcMax, SInt32 dstMin, SInt32 dstMax)
{
    if (srcMin > srcMax)
        Swap(srcMin, srcMax);
    if (srcMin == srcMax || dstMin == dstMax) {
        if (value < srcMin)
            return dstMin;
        if (value > srcMax)
            return dstMax;
        return Mid(dstMin, dstMax);
    }
    const UInt32 deltaSrc = UInt32(srcMax) - UInt32(srcMin);
    const UInt32 deltaDst = Dist(dstMin, dstMax);
    const UInt32 half = (deltaSrc / deltaDst) / 2u;
    SInt32 v = SInt32(UInt32(value) + half);
    if (v < 0 && value > 0 && half > 0)
        v = 2147483647;
    if (v <= srcMin)
        return dstMin;
    if (v >= srcMax)
        return dstMax;
    const UInt32 d = UInt32(UInt64(Dist(v, srcMin)) * UInt64(deltaDst) / UInt64(deltaSrc));
    return dstMin < dstMax ? SInt32(UInt32(dstMin) + d) : SInt32(UInt32(dstMin) - d);
}

// Halves away from zero; the caller stays within the SInt32 range.
inline SInt32 Round(double x)
{
    return x < 0 ? SInt32(x - 0.5) : SInt32(x + 0.5);
}

// A multiple of raster counted in 64 bits, brought back into the range of
// valid values (-2147483647 to 2147483647, INVALID excluded) by one raster
// toward zero where it lies beyond.
inline SInt32 RasterWithinRange(SInt64 multiple, SInt32 raster)
{
    if (multiple > 2147483647)
        multiple -= raster;
    else if (multiple < -2147483647)
        multiple += raster;
    return SInt32(multiple);
}

// Nearest multiple of raster, halves away from zero; raster <= 0 leaves value.
// Near the ends of the range the multiple stays within it.
inline SInt32 Raster(SInt32 value, SInt32 raster)
{
    if (raster <= 0)
        return value;
    const SInt64 v = value, r = raster;
    return RasterWithinRange(v > 0 ? ((v + r / 2) / r) * r : ((v - r / 2) / r) * r, raster);
}

inline SInt32 Raster(SInt32 value, SInt32 raster, Bias bias)
{
    if (raster <= 0)
        return value;
    const SInt64 v = value, r = raster;
    if (bias == FLOOR)
        return RasterWithinRange(v > 0 ? (v / r) * r : ((v - r + 1) / r) * r, raster);
    if (bias == CEIL)
        return RasterWithinRange(v > 0 ? ((v + r - 1) / r) * r : (v / r) * r, raster);
    return Raster(value, raster);
}

} // namespace VZ

// Programming errors (index out of range, impossible branch): always checked.
#define VZ_ASSERT(cond)                                                                                      \
    ((cond) ? static_cast<void>(0) : ::VZ::AssertFailed(#cond, __FILE__, __LINE__, __func__))
