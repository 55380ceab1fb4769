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
    // an empty array.
    void SetSize(SInt32 n)
    {
        if (n == size)
            return;
        delete[] array;
        array = nullptr;
        size = 0;
        if (n <= 0)
            return;
        // Value-initialised, so that no element is ever read undefined.
        array = new (std::nothrow) T[size_t(n)]();
        VZ_ASSERT(array != nullptr);
        size = n;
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
