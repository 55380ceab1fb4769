#pragma once
// Ordered map held as a doubly linked ring in key order with up to 15 skip
// lanes above it. Each element keeps a back link (retro) to the nearest
// preceding element of at least its own level, so that it can be unlinked
// from all its lanes without a new search and an insertion next to a known
// element need not search from the top.
//
// Keys are ordered by operator< and operator>, and told apart by operator==.
// The two need not agree: strings collate "Straße" equal to "Strasse" while
// being different keys. Such keys form one contiguous group in the ring, a
// new element goes behind its whole group, and only operator== makes a key
// "present".
#include "VZTypeDefs.h"

#include <new>

namespace VZ {

// Lets a test look at the lanes; nothing else defines it.
template <class Key, class Data> struct SkipListProbe;

template <class Key, class Data> class SkipList
{
    enum
    {
        MAX_LEVEL = 15
    };

    struct Element
    {
        Key key{};
        Data data{};
        Element* next;
        Element* prev;
        UInt08 level;
        Element** skipTower; // successor per lane, null at a lane's end
        Element* retro;      // the head's retro is the head itself
    };

public:
    class Handle
    {
    public:
        Handle() = default;

        bool IsNil() const { return e == nullptr; }
        void SetNil() { e = nullptr; }
        const Key& GetKey() const
        {
            VZ_ASSERT(e != nullptr);
            return e->key;
        }
        Data& Entry() const
        {
            VZ_ASSERT(e != nullptr);
            return e->data;
        }
        // Only the head links back to itself, so the end of the ring is
        // known without the list.
        bool IsLast() const { return e != nullptr && e->next->retro == e->next; }
        void Next()
        {
            if (e != nullptr)
                e = IsLast() ? nullptr : e->next;
        }

    private:
        friend class SkipList;
        explicit Handle(Element* element) : e(element) {}
        Element* e = nullptr;
    };

    SkipList() = default;
    SkipList(const SkipList& other) { *this = other; }
    ~SkipList()
    {
        SetEmpty();
        if (base != nullptr)
            DeleteRawElement(base);
    }

    const SkipList& operator=(const SkipList& other)
    {
        if (this == &other)
            return *this;
        SetEmpty();
        Handle hint;
        for (Handle h = other.First(); !h.IsNil(); h.Next()) {
            hint = Insert(h.GetKey(), hint);
            hint.Entry() = h.Entry();
        }
        return *this;
    }

    bool IsEmpty() const { return count == 0; }
    SInt32 GetCount() const { return count; }

    void SetEmpty()
    {
        if (count == 0)
            return;
        Element* x = base->prev;
        while (x != base) {
            x = x->prev;
            DeleteRawElement(x->next);
        }
        base->next = base->prev = base;
        for (int i = 0; i < MAX_LEVEL; ++i)
            base->skipTower[i] = nullptr;
        count = 0;
    }

    Handle First() const { return count > 0 ? Handle(base->next) : Handle(); }
    Handle Last() const { return count > 0 ? Handle(base->prev) : Handle(); }

    bool Find(const Key& k, Handle& h) const
    {
        h.SetNil();
        if (base == nullptr || base->next == base)
            return false;
        Element* x = base;
        for (int i = MAX_LEVEL - 1; i >= 0; --i) {
            Element* t = x->skipTower[i];
            while (t != nullptr && k > t->key) {
                x = t;
                t = x->skipTower[i];
            }
            if (t != nullptr && k == t->key) {
                h.e = t;
                return true;
            }
        }
        for (Element* t = x->next; t != base && !(k < t->key); t = t->next) {
            if (k == t->key) {
                h.e = t;
                return true;
            }
        }
        return false;
    }

    bool Contains(const Key& k) const
    {
        Handle h;
        return Find(k, h);
    }

    bool InsertUnique(const Key& k)
    {
        Element* e;
        return InsertUnique(k, e);
    }

    // A present key keeps its data.
    bool InsertUnique(const Key& k, const Data& d)
    {
        Element* e;
        if (!InsertUnique(k, e))
            return false;
        e->data = d;
        return true;
    }

    // h stands on the new element, or on the present one of that key.
    bool InsertUnique(const Key& k, Handle& h) { return InsertUnique(k, h.e); }

    // Always inserts, behind every element of an equal key. A hint next to
    // the place spares the search from the top.
    Handle Insert(const Key& k, Handle hint) { return Handle(Insert(k, hint.e)); }

    bool Remove(const Key& k)
    {
        Handle h;
        if (!Find(k, h))
            return false;
        Remove(h, true);
        return true;
    }

    // h moves to the following (or preceding) element and is nil when there
    // is none; the result tells whether h stands on an element.
    bool Remove(Handle& h, bool following)
    {
        Element* d = h.e;
        h.SetNil();
        if (d == nullptr || count == 0)
            return false;
        d->prev->next = d->next;
        d->next->prev = d->prev;
        Element* x = d->retro;
        for (int i = d->level - 1; i >= 0; --i) {
            while (x->skipTower[i] != d)
                x = x->skipTower[i];
            Element* q = d->skipTower[i];
            x->skipTower[i] = q;
            if (q != nullptr && x->level >= q->level)
                q->retro = x;
        }
        if (d->next != base && d->next->level == 0)
            d->next->retro = d->prev;
        Element* neighbour = following ? d->next : d->prev;
        DeleteRawElement(d);
        --count;
        if (neighbour == base)
            return false;
        h.e = neighbour;
        return true;
    }

    bool RemoveLast()
    {
        Handle h = Last();
        if (h.IsNil())
            return false;
        Remove(h, false);
        return true;
    }

private:
    friend struct SkipListProbe<Key, Data>;

    // Shared by every list of one instantiation and kept for the whole run.
    struct Generator
    {
        UInt32 next = 1;
        UInt32 randomBits = 3; // 3: the bit store is used up
    };
    static Generator& GeneratorState()
    {
        static Generator g;
        return g;
    }

    UInt16 SLRandom() const
    {
        Generator& g = GeneratorState();
        g.next = g.next * 1103515245u + 12345u;
        return UInt16(g.next >> 16);
    }

    // Two bits per step: a level of at least n has the probability 1/4^n.
    UInt08 NewRandomLevel() const
    {
        Generator& g = GeneratorState();
        UInt08 level = 0;
        for (;;) {
            if (g.randomBits == 3) {
                const UInt32 lo = SLRandom();
                const UInt32 hi = SLRandom();
                g.randomBits = lo | (hi << 16) | 0xC0000000u;
            }
            const UInt32 group = g.randomBits & 3u;
            g.randomBits >>= 2;
            if (group != 0)
                return level;
            ++level;
            if (g.randomBits == 3)
                return level;
        }
    }

    void CreateRawElement(Element*& elem, UInt08 level) const
    {
        elem = new (std::nothrow) Element;
        VZ_ASSERT(elem != nullptr);
        elem->next = elem->prev = elem->retro = base;
        elem->level = level;
        elem->skipTower = nullptr;
        if (level > 0) {
            elem->skipTower = new (std::nothrow) Element*[level];
            VZ_ASSERT(elem->skipTower != nullptr);
        }
    }

    void DeleteRawElement(Element* elem) const
    {
        delete[] elem->skipTower;
        delete elem;
    }

    void CreateHead()
    {
        if (base != nullptr)
            return;
        CreateRawElement(base, MAX_LEVEL);
        base->next = base->prev = base->retro = base;
        for (int i = 0; i < MAX_LEVEL; ++i)
            base->skipTower[i] = nullptr;
    }

    // The nearest element at or before pre whose level is at least level.
    Element* RetroFrom(Element* pre, UInt08 level) const
    {
        while (pre != base && pre->level < level)
            pre = pre->retro;
        return pre;
    }

    // Searches from the top for the last element that does not sort after k:
    // pre receives it and retro the nearest element of at least level at or
    // before it. With unique set, an element equal to k ends the search and
    // is returned (otherwise the result is null); the lanes then stop short
    // of k's group so that the bottom walk sees every member of it.
    Element* Descend(const Key& k, UInt08 level, bool unique, Element*& pre, Element*& retro) const
    {
        pre = retro = base;
        Element* x = base;
        for (int i = MAX_LEVEL - 1; i >= 0; --i) {
            for (Element* t = x->skipTower[i]; t != nullptr && (unique ? k > t->key : !(k < t->key));
                 t = x->skipTower[i]) {
                x = t;
                if (x->level >= level)
                    retro = x;
            }
        }
        pre = x;
        for (Element* t = x->next; t != base && !(k < t->key); t = t->next) {
            if (unique && k == t->key)
                return t;
            pre = t;
            if (t->level >= level)
                retro = t;
        }
        return nullptr;
    }

    // Worker behind InsertUnique: true with newElem on the new element, or
    // false with newElem on the present element of an equal key. A level is
    // drawn for every attempt.
    bool InsertUnique(const Key& k, Element*& newElem)
    {
        CreateHead();
        const UInt08 level = NewRandomLevel();
        Element* pre;
        Element* retro;
        Element* present = Descend(k, level, true, pre, retro);
        if (present != nullptr) {
            newElem = present;
            return false;
        }
        newElem = Link(k, level, pre, retro);
        return true;
    }

    // Worker behind Insert: equal keys are allowed.
    Element* Insert(const Key& k, Element* hint)
    {
        CreateHead();
        const UInt08 level = NewRandomLevel();
        Element* pre = nullptr;
        Element* retro = nullptr;
        if (hint != nullptr) {
            if (k < hint->key) {
                if (hint->prev == base || !(k < hint->prev->key))
                    pre = hint->prev;
            } else if (hint->next == base || !(k > hint->next->key)) {
                pre = hint;
                while (pre->next != base && !(k < pre->next->key))
                    pre = pre->next;
            }
            if (pre != nullptr)
                retro = RetroFrom(pre, level);
        }
        if (pre == nullptr)
            Descend(k, level, false, pre, retro);
        return Link(k, level, pre, retro);
    }

    // Links a new element of the given level behind pre; retro is the
    // nearest element of at least that level at or before pre.
    Element* Link(const Key& k, UInt08 level, Element* pre, Element* retro)
    {
        Element* e;
        CreateRawElement(e, level);
        e->key = k;
        e->retro = retro;
        e->prev = pre;
        e->next = pre->next;
        pre->next->prev = e;
        pre->next = e;
        Element* cursor = retro;
        for (int i = level - 1; i >= 0; --i) {
            Element* t = cursor->skipTower[i];
            while (t != nullptr && !(k < t->key)) {
                cursor = t;
                t = cursor->skipTower[i];
            }
            if (t != nullptr && t->level <= level)
                t->retro = e;
            e->skipTower[i] = t;
            cursor->skipTower[i] = e;
        }
        if (e->next != base && e->next->level == 0)
            e->next->retro = e;
        ++count;
        return e;
    }

    SInt32 count = 0;
    Element* base = nullptr;
};

} // namespace VZ
