#pragma once
// Decimal fixed-point numbers: a signed 32-bit raw value scaled by 10^n for
// n = 0..6 decimals. INVALID (the smallest raw value) marks a missing value
// and passes through every conversion; every loss of digits is rounded in an
// explicit direction.
#include "VZTypeDefs.h"

#include <cmath>

namespace VZ {

// Bounds of the raw conversion, indexed [source][destination] precision.
// Scaling up by the factor m fails outside [lower, upper]; scaling down by m
// may overflow in the rounding correction outside [lower, upper]. The
// diagonal is never used.
struct FixPntTables
{
    SInt32 factor[7][7];
    SInt32 lower[7][7];
    SInt32 upper[7][7];
};

constexpr FixPntTables MakeFixPntTables()
{
    FixPntTables t{};
    for (int s = 0; s < 7; ++s) {
        for (int d = 0; d < 7; ++d) {
            SInt32 m = 1;
            for (int i = 0; i < (s < d ? d - s : s - d); ++i)
                m *= 10;
            t.factor[s][d] = m;
            if (s < d) {
                t.lower[s][d] = INVALID / m;
                t.upper[s][d] = 2147483647 / m;
            } else if (s > d) {
                t.lower[s][d] = INVALID + m;
                t.upper[s][d] = 2147483647 - m;
            } else {
                t.lower[s][d] = INVALID;
                t.upper[s][d] = INVALID;
            }
        }
    }
    return t;
}

constexpr FixPntTables FIXPNT_TABLES = MakeFixPntTables();

class FixPnt
{
public:
    enum Type
    {
        FixP0 = 0,
        FixP1 = 1,
        FixP2 = 2,
        FixP3 = 3,
        FixP4 = 4,
        FixP5 = 5,
        FixP6 = 6
    };

    virtual ~FixPnt() = default;

    virtual const FixPnt& Inject(SInt32 raw)
    {
        f = raw;
        return *this;
    }
    virtual SInt32 Eject() const { return f; }
    virtual Type GetType() const = 0;
    virtual SInt32 GetBase() const = 0;
    virtual bool IsInteger() const = 0;

    virtual bool operator==(const FixPnt& b) const { return Compare(*this, b) == 0; }
    virtual bool operator==(double d) const { return Compare(*this, d) == 0; }
    virtual bool operator!=(const FixPnt& b) const { return Compare(*this, b) != 0; }
    virtual bool operator!=(double d) const { return Compare(*this, d) != 0; }
    virtual bool operator<(const FixPnt& b) const { return Compare(*this, b) == -1; }
    virtual bool operator<(double d) const { return Compare(*this, d) == -1; }
    virtual bool operator>(const FixPnt& b) const { return Compare(*this, b) == 1; }
    virtual bool operator>(double d) const { return Compare(*this, d) == 1; }
    virtual bool operator<=(const FixPnt& b) const { return Compare(*this, b) != 1; }
    virtual bool operator<=(double d) const { return Compare(*this, d) != 1; }
    virtual bool operator>=(const FixPnt& b) const { return Compare(*this, b) != -1; }
    virtual bool operator>=(double d) const { return Compare(*this, d) != -1; }

    // No special case for INVALID: callers test for it first.
    virtual double ToDouble() const { return double(f) / double(GetBase()); }

    // The result of the conversion is dropped: a double out of range leaves
    // the number INVALID.
    FixPnt& operator=(double d)
    {
        Convert(d, *this, ROUND);
        return *this;
    }

    // The one routine that changes precision. Scaling up fails (INVALID,
    // false) when the value does not fit; scaling down rounds in direction
    // bias and never fails.
    static bool Convert(Type src, SInt32 r, Type dst, SInt32& out, Bias bias)
    {
        VZ_ASSERT(src >= FixP0 && src <= FixP6 && dst >= FixP0 && dst <= FixP6);
        if (r == INVALID || src == dst) {
            out = r;
            return true;
        }
        const SInt32 m = FIXPNT_TABLES.factor[src][dst];
        const SInt32 lo = FIXPNT_TABLES.lower[src][dst];
        const SInt32 hi = FIXPNT_TABLES.upper[src][dst];
        if (src < dst) {
            if (r < lo || r > hi) {
                out = INVALID;
                return false;
            }
            out = r * m;
            return true;
        }
        if (r < lo || r > hi) {
            // The rounding correction would leave the 32-bit range: the same
            // steps in 64 bits give the exact result, which always fits.
            out = SInt32(ScaleDown(SInt64(r), SInt64(m), bias));
            return true;
        }
        out = ScaleDown(r, m, bias);
        return true;
    }

    static bool Convert(const FixPnt& src, FixPnt& dst, Bias bias)
    {
        return Convert(src.GetType(), src.f, dst.GetType(), dst.f, bias);
    }

    // The double -2147483648.0 is the image of INVALID and converts back to
    // it. Values that do not fit, and NaN, give INVALID and false.
    static bool Convert(double d, FixPnt& dst, Bias bias)
    {
        return ConvertDouble(d, dst.GetBase(), dst.f, bias);
    }

    static int Compare(const FixPnt& a, const FixPnt& b)
    {
        const bool invalidA = a.f == INVALID, invalidB = b.f == INVALID;
        // INVALID lies below every valid number, also below one that is out
        // of the other precision's range.
        if (invalidA || invalidB)
            return invalidA == invalidB ? 0 : (invalidA ? -1 : 1);
        const Type ta = a.GetType(), tb = b.GetType();
        SInt32 ra = a.f, rb = b.f;
        if (ta < tb) {
            if (!Convert(ta, a.f, tb, ra, ROUND))
                return a.f > 0 ? 1 : -1;
        } else if (ta > tb) {
            if (!Convert(tb, b.f, ta, rb, ROUND))
                return b.f > 0 ? -1 : 1;
        }
        return ra > rb ? 1 : (ra < rb ? -1 : 0);
    }

    static int Compare(const FixPnt& a, double d)
    {
        const double w = d * double(a.GetBase());
        if (a.f == INVALID)
            return (d == -2147483648.0 || w == -2147483648.0) ? 0 : -1;
        if (d < -2147483648.0 || w < -2147483648.0)
            return 1;
        if (d > 2147483647.0 || w > 2147483647.0)
            return -1;
        const double r = double(a.f);
        return r > w ? 1 : (r < w ? -1 : 0);
    }

protected:
    FixPnt() = default;
    FixPnt(const FixPnt&) = default;
    // Assignment between different precisions would copy the raw value
    // unscaled; the concrete classes only assign their own kind.
    FixPnt& operator=(const FixPnt&) = default;

    static bool ConvertDouble(double d, SInt32 base, SInt32& out, Bias bias)
    {
        if (d == -2147483648.0) {
            out = INVALID;
            return true;
        }
        const double w = d * double(base);
        if (!(d >= -2147483648.0 && d <= 2147483647.0) || !(w >= -2147483648.0 && w <= 2147483647.0)) {
            out = INVALID;
            return false;
        }
        if (bias == FLOOR)
            out = SInt32(std::floor(w));
        else if (bias == CEIL)
            out = SInt32(std::ceil(w));
        else
            out = Round(w);
        return true;
    }

    template <class I> static I ScaleDown(I v, I m, Bias bias)
    {
        if (bias == CEIL) {
            if (v > 0)
                v += m - 1;
        } else if (bias == FLOOR) {
            if (v < 0)
                v -= m - 1;
        } else {
            v = v < 0 ? v - m / 2 : v + m / 2;
        }
        return v / m;
    }

    SInt32 f = INVALID;
};

// The members common to all precisions. D is the concrete class.
template <int N, class D> class FixPntN : public FixPnt
{
public:
    static constexpr SInt32 BASE = FIXPNT_TABLES.factor[0][N];

    // The default value is INVALID.
    FixPntN() = default;
    FixPntN(SInt32 v) { FromInteger(v); }
    FixPntN(SInt16 v) { FromInteger(v); }
    // Guards against a double silently truncated through the integer
    // constructor: doubles need an explicit bias.
    FixPntN(double) = delete;
    FixPntN(double d, Bias b) { ConvertDouble(d, BASE, f, b); }
    FixPntN(const FixPnt& x, Bias b) { Convert(x.GetType(), x.Eject(), Type(N), f, b); }

    D& operator=(double d)
    {
        FixPnt::operator=(d);
        return static_cast<D&>(*this);
    }

    Type GetType() const override { return Type(N); }
    SInt32 GetBase() const override { return BASE; }
    bool IsInteger() const override { return N == 0 || f % BASE == 0; }

    // Keeps the sign of the raw value: -1.25 gives -0.25.
    D GetFractPart() const
    {
        D r;
        r.f = f % BASE;
        return r;
    }

private:
    void FromInteger(SInt32 v) { Convert(FixP0, v, Type(N), f, ROUND); }
};

class FixPnt0 : public FixPntN<0, FixPnt0>
{
public:
    using FixPntN::FixPntN;
    using FixPntN::operator=;

    // For this precision the raw value is the integer itself.
    SInt32& ToInteger() { return f; }
    FixPnt0 operator*(SInt32 n) const
    {
        FixPnt0 r;
        r.f = f * n;
        return r;
    }
};

class FixPnt1 : public FixPntN<1, FixPnt1>
{
public:
    using FixPntN::FixPntN;
    using FixPntN::operator=;
};

class FixPnt2 : public FixPntN<2, FixPnt2>
{
public:
    using FixPntN::FixPntN;
    using FixPntN::operator=;
};

// The common type of pressures, gas amounts and limits. Its arithmetic works
// on raw values and checks neither INVALID nor overflow.
class FixPnt3 : public FixPntN<3, FixPnt3>
{
public:
    using FixPntN::FixPntN;
    using FixPntN::operator=;

    static FixPnt3 Inlay(SInt32 raw)
    {
        FixPnt3 r;
        r.f = raw;
        return r;
    }
    static FixPnt3 Tic() { return Inlay(1); }
    static FixPnt3 Min() { return Inlay(-2147483647); }
    static FixPnt3 Max() { return Inlay(2147483647); }

    FixPnt3 operator-(FixPnt3 b) const { return Inlay(f - b.f); }
    FixPnt3 operator/(SInt32 n) const { return Inlay(f / n); }
    FixPnt3& operator/=(SInt32 n)
    {
        f /= n;
        return *this;
    }
};

class FixPnt4 : public FixPntN<4, FixPnt4>
{
public:
    using FixPntN::FixPntN;
    using FixPntN::operator=;
};

class FixPnt5 : public FixPntN<5, FixPnt5>
{
public:
    using FixPntN::FixPntN;
    using FixPntN::operator=;
};

class FixPnt6 : public FixPntN<6, FixPnt6>
{
public:
    using FixPntN::FixPntN;
    using FixPntN::operator=;
};

inline FixPnt3 operator-(double d, FixPnt3 b)
{
    return FixPnt3(d, ROUND) - b;
}

// x rounded to an integer in direction b; INVALID stays INVALID.
inline SInt32 Round(const FixPnt& x, Bias b)
{
    return FixPnt0(x, b).Eject();
}

// value must be valid.
inline FixPnt3 Raster(FixPnt3 value, FixPnt3 raster, Bias b)
{
    return FixPnt3::Inlay(Raster(value.Eject(), raster.Eject(), b));
}

} // namespace VZ
