#pragma once
// Doubly linked list that owns its elements. The first element's prev points
// to the last one, so both ends are reached in one step while the forward
// direction stays null-terminated.
#include "VZTypeDefs.h"

#include <new>

namespace VZ {

template <class T> class List
{
    struct Element
    {
        T entry{};
        Element* next = nullptr;
        Element* prev = nullptr;
    };

public:
    // A plain element pointer: owns nothing and dangles once its element is
    // removed.
    class Handle
    {
    public:
        Handle() = default;

        bool IsNil() const { return e == nullptr; }
        void SetNil() { e = nullptr; }

        T& operator()() const { return Entry(); }
        T& Entry() const
        {
            VZ_ASSERT(e != nullptr);
            return e->entry;
        }

        // The first element is the one whose prev (the last element) ends the
        // list; a handle knows this without knowing its list.
        bool IsFirst() const { return e != nullptr && e->prev->next == nullptr; }
        bool IsLast() const { return e != nullptr && e->next == nullptr; }

        bool Next()
        {
            if (e == nullptr)
                return false;
            e = e->next;
            return e != nullptr;
        }
        bool Prev()
        {
            if (e == nullptr)
                return false;
            e = IsFirst() ? nullptr : e->prev;
            return e != nullptr;
        }

    private:
        friend class List;
        explicit Handle(Element* element) : e(element) {}
        Element* e = nullptr;
    };

    List() = default;
    ~List() { SetEmpty(); }

    // Nothing copies a list; a memberwise copy would free the elements twice.
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    bool IsEmpty() const { return first == nullptr; }

    void SetEmpty()
    {
        while (RemoveFirst()) {
        }
    }

    SInt32 GetCount() const
    {
        if (count == INVALID) {
            SInt32 n = 0;
            for (const Element* e = first; e != nullptr; e = e->next)
                ++n;
            count = n;
        }
        return count;
    }

    Handle First() const { return Handle(first); }
    Handle Last() const { return Handle(first != nullptr ? first->prev : nullptr); }

    Handle Append()
    {
        Element* e = NewElement();
        if (first == nullptr) {
            e->prev = e;
            first = e;
            count = 1;
            return Handle(e);
        }
        e->prev = first->prev;
        first->prev->next = e;
        first->prev = e;
        CountUp();
        return Handle(e);
    }

    Handle InsertAfter(Handle h)
    {
        if (h.e == nullptr)
            return Handle();
        Element* e = NewElement();
        e->next = h.e->next;
        e->prev = h.e;
        if (h.e->next != nullptr)
            h.e->next->prev = e;
        else
            first->prev = e;
        h.e->next = e;
        CountUp();
        return Handle(e);
    }

    bool RemoveFirst()
    {
        if (first == nullptr)
            return false;
        Element* old = first;
        first = old->next;
        if (first != nullptr) {
            first->prev = old->prev;
            CountDown();
        } else {
            count = 0;
        }
        delete old;
        return true;
    }

    bool RemoveLast()
    {
        if (first == nullptr)
            return false;
        Element* last = first->prev;
        if (last == first) {
            first = nullptr;
            count = 0;
        } else {
            last->prev->next = nullptr;
            first->prev = last->prev;
            CountDown();
        }
        delete last;
        return true;
    }

    // Removes h's element and moves h to its successor (following) or its
    // predecessor; returns whether h still stands on an element.
    bool Remove(Handle& h, bool following)
    {
        Element* e = h.e;
        if (e == nullptr)
            return false;
        if (following)
            h.e = e->next;
        else
            h.e = (e == first) ? nullptr : e->prev;

        if (e->next == nullptr && e == first) {
            // The only element: its ring links point to itself.
            first = nullptr;
        } else {
            CloseRing();
            e->prev->next = e->next;
            e->next->prev = e->prev;
            if (e == first)
                first = e->next;
            OpenRing();
        }
        delete e;
        if (first == nullptr)
            count = 0;
        else
            CountDown();
        return h.e != nullptr;
    }

    // Exchanges the places of two elements by relinking, so handles keep
    // standing on their entries. Closing the list into a ring first removes
    // every special case for the ends, for neighbours and for a == b.
    void Swap(Handle a, Handle b)
    {
        if (a.e == nullptr || b.e == nullptr)
            return;
        CloseRing();
        Element* nextA = a.e->next;
        Element* nextB = b.e->next;
        VZ::Swap(a.e->prev->next, b.e->prev->next);
        VZ::Swap(nextA->prev, nextB->prev);
        VZ::Swap(a.e->next, b.e->next);
        VZ::Swap(a.e->prev, b.e->prev);
        if (a.e == first)
            first = b.e;
        else if (b.e == first)
            first = a.e;
        OpenRing();
    }

    // Stable insertion sort from the tail, ascending by T::operator>: each
    // element moves toward the end past every following element it is
    // strictly greater than, so equal elements keep their order.
    void Sort()
    {
        Handle p = Last();
        p.Prev();
        while (!p.IsNil()) {
            Handle x = p;
            Handle y = p;
            p.Prev();
            while (y.Next() && x() > y()) {
                Swap(x, y);
                VZ::Swap(x, y);
                x.Next();
            }
        }
    }

    // Moves h's element and all following ones to the end of rest. Neither
    // list's count is known without a walk, so both caches become invalid.
    void Separate(Handle h, List& rest)
    {
        if (h.e == nullptr || &rest == this)
            return;
        Element* tail = first->prev;
        if (h.e == first) {
            first = nullptr;
            count = 0;
        } else {
            h.e->prev->next = nullptr;
            first->prev = h.e->prev;
            count = INVALID;
        }
        if (rest.first == nullptr) {
            rest.first = h.e;
        } else {
            rest.first->prev->next = h.e;
            h.e->prev = rest.first->prev;
        }
        rest.first->prev = tail;
        rest.count = INVALID;
    }

private:
    static Element* NewElement()
    {
        Element* e = new (std::nothrow) Element;
        VZ_ASSERT(e != nullptr);
        return e;
    }

    void CountUp()
    {
        if (count != INVALID)
            ++count;
    }
    void CountDown()
    {
        if (count != INVALID)
            --count;
    }

    // Only on a non-empty list: links the last element back to the first.
    void CloseRing() { first->prev->next = first; }
    void OpenRing() { first->prev->next = nullptr; }

    mutable SInt32 count = 0;
    Element* first = nullptr;
};

} // namespace VZ
