#pragma once
// Heap array of a size chosen at run time: one owned block and its length.
// Resizing drops the contents; callers refill.
#include "VZTypeDefs.h"

#include <new>

namespace VZ {

template <class T> class Array
{
public:
    Array() = default;
    explicit Array(SInt32 n) { SetSize(n); }
    Array(const Array& other) { *this = other; }
    ~Array() { SetSize(0); }

    bool IsEmpty() const { return GetSize() == 0; }
    void SetEmpty() { SetSize(0); }
    SInt32 GetSize() const { return size; }

    // Keeps the contents only when n is the current size; a negative n gives
    // an empty array. Running out of memory is a programming error here; where
    // the size comes from outside (a file), TrySetSize is the one to use.
    void SetSize(SInt32 n)
    {
        const bool done = TrySetSize(n);
        VZ_ASSERT(done);
    }

    // The same, but memory that cannot be had gives false and an empty array.
    bool TrySetSize(SInt32 n)
    {
        if (n == size)
            return true;
        delete[] array;
        array = nullptr;
        size = 0;
        if (n <= 0)
            return true;
        // Value-initialised, so that no element is ever read undefined.
        array = new (std::nothrow) T[size_t(n)]();
        if (!array)
            return false;
        size = n;
        return true;
    }

    void SetSize(SInt32 n, const T& v)
    {
        SetSize(n);
        Fill(v);
    }

    void Fill(const T& v)
    {
        for (SInt32 i = 0; i < size; ++i)
            array[i] = v;
    }

    const Array& operator=(const Array& other)
    {
        if (&other == this)
            return *this;
        SetSize(other.size);
        for (SInt32 i = 0; i < size; ++i)
            array[i] = other.array[i];
        return *this;
    }

    // For handing the contents to system calls; null when empty.
    T* Adr() const { return array; }

    T& operator[](SInt32 i) const
    {
        VZ_ASSERT(i >= 0 && i < size);
        return array[i];
    }

    // Hands the blocks over without copying an element.
    void SwapResources(Array& other)
    {
        VZ::Swap(array, other.array);
        VZ::Swap(size, other.size);
    }

private:
    T* array = nullptr;
    SInt32 size = 0;
};

} // namespace VZ
