/*
 * Binds the text format in KeyValueText to a file name, a headline and a sorted entry list.
 * Loading reads the whole file and parses it into the list; saving composes the whole text from
 * headline and list before writing it. Loading never clears the list first, so a reload needs
 * SetEmpty before it.
 */
#include "VZKeyValue.h"

#include "VZFile.h"

namespace VZ {

namespace {

// Outlives every call, because the lookup returns a reference to it for an absent key.
const String EMPTY_VALUE;

} // namespace

const KeyValue& KeyValue::operator=(const KeyValue& other)
{
    if (&other == this)
        return *this;
    list.SetEmpty();
    fileName = other.fileName;
    headline = other.headline;
    list = other.list;
    return *this;
}

bool KeyValue::operator==(const KeyValue& other) const
{
    // With equal counts both walks end together, so neither list can have entries left over.
    if (GetCount() != other.GetCount())
        return false;
    Entry a = First(), b = other.First();
    for (; a.IsValid() && b.IsValid(); a.Next(), b.Next())
        if (a.GetKey() != b.GetKey() || a.GetValue() != b.GetValue())
            return false;
    return true;
}

const String& KeyValue::operator()(const String& key) const
{
    Entries::Handle h;
    return list.Find(key, h) ? h.Entry() : EMPTY_VALUE;
}

bool KeyValue::operator()(const String& key, const String& value)
{
    if (!KeyValueText::IsKey(key) || !KeyValueText::IsValue(value))
        return false;
    if (value.IsEmpty())
        return list.Remove(key);
    Entries::Handle h;
    // The result is not needed: h stands on the new or the already present element, so the
    // assignment covers insert and overwrite.
    list.InsertUnique(key, h);
    h.Entry() = value;
    return true;
}

bool KeyValue::Load()
{
    return Load(fileName);
}

bool KeyValue::Load(const String& fn)
{
    SInt32 r1, r2;
    return Load(fn, r1, r2);
}

bool KeyValue::Load(const String& fn, SInt32& sytaxErr, SInt32& dblEntry, SInt32 maxSize)
{
    // Kept even when reading fails, so a later Save() writes to this name.
    fileName = fn;
    sytaxErr = dblEntry = INVALID;
    String text;
    if (!FILE_Read(fileName, text, maxSize))
        return false;
    return LoadText(text, sytaxErr, dblEntry);
}

bool KeyValue::LoadText(const String& text, SInt32& sytaxErr, SInt32& dblEntry)
{
    sytaxErr = dblEntry = INVALID;
    return KeyValueText::Parse(text, list, sytaxErr, dblEntry);
}

bool KeyValue::Save() const
{
    String text;
    // A failed Compose skips the write, leaving the file untouched.
    return KeyValueText::Compose(headline, list, text) && FILE_Write(fileName, text);
}

bool KeyValue::Save(const String& fn)
{
    fileName = fn;
    return Save();
}

} // namespace VZ
