#pragma once
// The index entry of one stored measurement file: the file's name, size and
// modification time, the few values of the measurement that the list of
// stored measurements shows, and how loading the file went. An entry is
// filled from the file itself (Setup, which loads and verifies the whole
// file) or from its line of the index cache (Import), and gives that line
// back (Export).
//
// Cache line: the fields joined by "|", no bar at either end:
//   size|file time|measurement time|name|amount|result|status
// with the name as its UTF-16 code units in numbers (so no field holds a
// bar). The amount is SF6 in Orvane, Novec 4710 in Pellix; Tavrin has two,
// SF6 then He, and so eight fields. The file name is the line's key in the
// cache, not part of the line.
#include "GasComponent.h"
#include "Mea.h"
#include "VZDateTime.h"
#include "VZFixPnt.h"
#include "VZString.h"
#include "VZTypeDefs.h"

#include <QString>
#include <iterator>

class MeaHeader
{
public:
    enum Status
    {
        ACCEPTED = 0, // loaded, and the signature matched
        REJECTED = 1, // unreadable, or no measurement file of this product
        MODIFIED = 2, // loaded, but the signature is missing or wrong
        DEVOID = 3    // nothing known: empty, or the file could not be examined
    };

    static constexpr int AmountCount = int(std::size(IndexedAmounts));

    MeaHeader() { SetEmpty(); }

    // Ordered by measurement time, then by file name in the library order;
    // entries without a measurement time come last. Equal when both the
    // time and the name (byte for byte) are.
    bool operator==(const MeaHeader& o) const;
    bool operator!=(const MeaHeader& o) const { return !(*this == o); }
    bool operator<(const MeaHeader& o) const;
    bool operator>(const MeaHeader& o) const { return o < *this; }

    // Nothing known: no name, size, times, amount or result; DEVOID.
    void SetEmpty();
    // From the file fileName of the measurement folder, loaded and verified;
    // true when it was examined and classified. A file that cannot be
    // examined leaves a DEVOID entry (with its name when it exists).
    bool Setup(const VZ::String& fileName);
    // From a cache line; false, and an empty entry, unless the line has the
    // product's number of fields. Unreadable fields take their defaults.
    bool Import(const VZ::String& fileName, const VZ::String& line);
    void Export(VZ::String& fileName, VZ::String& line) const;

    VZ::String GetFileName() const { return fileName; }
    VZ::SInt32 GetFileSize() const { return fileSize; }
    VZ::DateTime GetFileTime() const { return fileTime; }
    VZ::DateTime GetMeaTime() const { return meaTime; }
    QString GetMeaName() const { return meaName; }
    // The amounts of the product's index (GasComponents.h, IndexedAmounts).
#if PRODUCT_ORVANE
    VZ::FixPnt1 GetMeaAmountSF6() const
    {
        return meaAmounts[0];
    }
#elif PRODUCT_PELLIX
    VZ::FixPnt1 GetMeaAmountNovec() const
    {
        return meaAmounts[0];
    }
#elif PRODUCT_TAVRIN
    VZ::FixPnt1 GetMeaAmountSf6() const
    {
        return meaAmounts[0];
    }
    VZ::FixPnt1 GetMeaAmountHe() const
    {
        return meaAmounts[1];
    }
#endif
    Mea::Result GetMeaResult() const
    {
        return meaResult;
    }
    Status GetStatus() const
    {
        return status;
    }

private:
    VZ::String fileName;
    VZ::SInt32 fileSize;
    VZ::DateTime fileTime;
    VZ::DateTime meaTime;
    QString meaName;
    VZ::FixPnt1 meaAmounts[AmountCount];
    Mea::Result meaResult;
    Status status;
};

// The status in the cache line: "A", "R", "M", else "---"; reading takes
// exactly these letters, anything else is DEVOID.
VZ::String BiC(MeaHeader::Status value);
void BiC(const VZ::String& text, MeaHeader::Status& value);
