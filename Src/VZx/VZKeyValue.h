#pragma once
// The key = "value" text file behind the settings, every measurement file and
// the measurement index cache. Entries are held sorted by key; keys are
// unique. The text format, with what a key and a value may hold, is
// VZKeyValueText's; both are checked when an entry is set and when a file is
// read. Files are written whole.
#include "VZKeyValueText.h"
#include "VZSkipList.h"
#include "VZString.h"
#include "VZTypeDefs.h"

namespace VZ {

class KeyValue
{
public:
    typedef KeyValueText::Entries Entries;

    // A position in the entries, walked in key order.
    class Entry
    {
    public:
        Entry() {}
        bool IsValid() const { return !hld.IsNil(); }
        const String& GetKey() const { return hld.GetKey(); }
        const String& GetValue() const { return hld.Entry(); }
        // Invalid after the last entry.
        void Next() { hld.Next(); }

    private:
        friend class KeyValue;
        explicit Entry(Entries::Handle h) : hld(h) {}
        Entries::Handle hld;
    };

    KeyValue() {}
    KeyValue(const KeyValue& other) { *this = other; }
    ~KeyValue() { SetEmpty(); }
    const KeyValue& operator=(const KeyValue& other);

    // The entries only; file name and headline are not compared.
    bool operator==(const KeyValue& other) const;
    bool operator!=(const KeyValue& other) const { return !(*this == other); }

    // The value of key, or an empty string when it is absent.
    const String& operator()(const String& key) const;
    // Sets an entry; an empty value removes the key (true when it was
    // present). A key or value with a character it may not hold, or longer
    // than the format's bound, gives false and changes nothing.
    bool operator()(const String& key, const String& value);
    bool Has(const String& key) const { return list.Contains(key); }

    bool IsEmpty() const { return list.IsEmpty(); }
    SInt32 GetCount() const { return list.GetCount(); }
    // Removes the entries; file name and headline stay.
    void SetEmpty() { list.SetEmpty(); }
    Entry First() const { return Entry(list.First()); }
    Entry Last() const { return Entry(list.Last()); }

    bool Load();
    bool Load(const String& fn);
    // Adds the entries of the file to those already held (a key held already
    // counts as a duplicate). sytaxErr and dblEntry receive the row of the
    // first syntax error or repeated key, else INVALID. After a syntax error
    // no entries are left, after a repeated key only that key with the value
    // of its second row. A file larger than maxSize bytes is not read (false,
    // both rows INVALID, the entries as before): readers of files from a USB
    // stick bound what they take in.
    bool Load(const String& fn, SInt32& sytaxErr, SInt32& dblEntry, SInt32 maxSize = 2147483647);
    // The same for a text already read; the file name stays.
    bool LoadText(const String& text, SInt32& sytaxErr, SInt32& dblEntry);
    // False when the file cannot be written whole, or when its text would be
    // longer than a file may hold.
    bool Save() const;
    bool Save(const String& fn);

    String fileName;
    String headline;

private:
    Entries list;
};

} // namespace VZ
