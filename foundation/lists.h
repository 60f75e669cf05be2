// Cursor-based doubly linked lists: every list of the program is a VFC_DL or a VFC_XDL.
//
// A list owns its cursor: item fields are read and written through the list and act on the
// current item; searches move the cursor onto the match. Positions are 1-based (iNN is the
// cursor's position, 0 on an empty list). Subclasses change the item type by overriding
// PVT_CreateItem and reuse every other operation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Creation time of an item: milliseconds since local midnight and day number (day 1 is
// 1 January of year 1).
struct VFC_TIMESTAMP {
    int32_t i4Time = 0;
    int32_t i4Date = 0;
};

VFC_TIMESTAMP NowTimeStamp();
// "yyyy-mm-dd hh:nn:ss" in local time.
std::string saFormatTimeStamp(const VFC_TIMESTAMP& P_TS);

class VFC_DLITEM {
public:
    VFC_DLITEM() : saClassName("VFC_DLITEM") {}
    virtual ~VFC_DLITEM() = default;
    VFC_DLITEM(const VFC_DLITEM&) = delete;
    VFC_DLITEM& operator=(const VFC_DLITEM&) = delete;

    VFC_DLITEM* lpPrev = nullptr;
    VFC_DLITEM* lpNext = nullptr;
    // Not owned by the item; a list with bDestroyNestedLists owns it as a nested VFC_DL.
    void* lpPTR = nullptr;
    std::string saClassName;
};

// Reads one string field of an item (or of the object under its lpPTR); used by the searches
// and the sort in place of a raw field offset.
using VFC_STRINGFIELD = std::function<const std::string&(const VFC_DLITEM*)>;
// Points at P_ISIZE bytes of an item (or of its lpPTR object) for FoundBinary.
using VFC_BINARYFIELD = std::function<const void*(const VFC_DLITEM*)>;

// The destructor empties the list through VFC_DL's own hooks (a base destructor cannot reach
// overrides), so a subclass whose destroy hooks do more must call DeleteAll in its destructor.
class VFC_DL : public VFC_DLITEM {
public:
    VFC_DL();
    ~VFC_DL() override;

    bool bDebug = false;
    void* lpOwner = nullptr;
    int32_t iType = 0;
    int32_t iItems = 0;
    int32_t iNN = 0;
    VFC_DLITEM* lpFirst = nullptr;
    VFC_DLITEM* lpLast = nullptr;
    // A copy shares another list's items and refuses every change.
    bool bCopy = false;
    int64_t PVT_i8AutoNumber = 0;
    VFC_DLITEM* lpItem = nullptr;
    // Treat every item's lpPTR as an owned nested VFC_DL, destroyed with the item.
    bool bDestroyNestedLists = false;
    // saHTMLTable renders the list under each lpPTR inside its row.
    bool bShowNestedLists = false;

    virtual VFC_DLITEM* PVT_CreateItem();
    virtual void PVT_CreateTask();
    virtual void PVT_DestroyItem(VFC_DLITEM* P_LP);
    virtual void PVT_DestroyTask(VFC_DLITEM* P_LP);
    virtual void Sync(VFC_DL* P_LPSAMETYPEOFCLASS);

    int64_t AutoNumber();
    bool AppendItemToList(VFC_DLITEM* P_LPNEWITEM);
    bool AppendItem();
    // Unlinks the current item and hands it to the caller, who then owns it.
    VFC_DLITEM* RemoveItemFromList();
    bool DeleteItem();
    bool DeleteAll();

    bool MoveFirst();
    bool MoveLast();
    bool MoveNext();
    bool MovePrevious();
    bool BOL() const;
    bool EOL() const;
    bool FoundNth(int32_t P_INN);

    bool FoundBinary(const void* P_LPWHAT, int32_t P_ISIZE, const VFC_BINARYFIELD& P_FIELD,
                     bool P_BSTARTATBEGIN);
    bool FoundString(const std::string& P_SASTRING, bool P_BCASESENSITIVE,
                     const VFC_STRINGFIELD& P_FIELD, bool P_BSTARTATBEGIN);
    bool FoundItem(VFC_DLITEM* P_LP);
    bool FoundItem_lpPTR(void* P_LP);

    void SwapItems(VFC_DLITEM* P_LPITEM1, VFC_DLITEM* P_LPITEM2);
    // Stable sort by adjacent exchanges: quadratic, meant for short lists.
    bool SortString(bool P_BCASESENSITIVE, const VFC_STRINGFIELD& P_FIELD, bool P_BASCENDING);

    void* Item_lpPTR() const { return lpItem->lpPTR; }
    void Item_lpPTR(void* v) { lpItem->lpPTR = v; }
};

class VFC_XDLITEM : public VFC_DLITEM {
public:
    VFC_XDLITEM();

    int64_t UID = 0;
    std::string saName;
    std::string saValue;
    std::string saDesc;
    int64_t i8User = 0;
    VFC_TIMESTAMP TS;
};

class VFC_XDL : public VFC_DL {
public:
    VFC_XDL();

    VFC_DLITEM* PVT_CreateItem() override;
    // Gives the new current item the next UID of the list.
    void PVT_CreateTask() override;

    VFC_XDLITEM* XItem() const { return static_cast<VFC_XDLITEM*>(lpItem); }

    int64_t Item_UID() const { return XItem()->UID; }
    std::string Item_saName() const { return XItem()->saName; }
    void Item_saName(const std::string& v) { XItem()->saName = v; }
    std::string Item_saValue() const { return XItem()->saValue; }
    void Item_saValue(const std::string& v) { XItem()->saValue = v; }
    std::string Item_saDesc() const { return XItem()->saDesc; }
    void Item_saDesc(const std::string& v) { XItem()->saDesc = v; }
    int64_t Item_i8User() const { return XItem()->i8User; }
    void Item_i8User(int64_t v) { XItem()->i8User = v; }
    VFC_TIMESTAMP Item_TS() const { return XItem()->TS; }

    bool AppendItem_saName(const std::string& P_SANAME);
    bool AppendItem_saName_N_saValue(const std::string& P_SANAME, const std::string& P_SAVALUE);

    // The one-argument forms compare case-insensitively.
    bool FoundItem_saName(const std::string& P_SA, bool P_BCASESENSITIVE = false);
    bool FoundItem_saValue(const std::string& P_SA, bool P_BCASESENSITIVE = false);
    bool SortItem_saValue(bool P_BCASESENSITIVE, bool P_BASCENDING);

    // Diagnostic HTML table of the items. Column positions 1..8 place a column; any other
    // position hides it. Empty header texts fall back to the field names.
    std::string saHTMLTable();
    std::string saHTMLTable(const std::string& P_SATABLETAGINSERT, bool P_BTABLECAPTION,
                            const std::string& P_SATABLECAPTION, bool P_BTABLECAPTIONSHOWROWCOUNT,
                            bool P_BTABLEHEAD, const std::string& P_SANHEADTEXT, int32_t P_INCOL,
                            const std::string& P_SALPPTRHEADTEXT, int32_t P_ILPPTRCOL,
                            const std::string& P_SAUIDHEADTEXT, int32_t P_IUIDCOL,
                            const std::string& P_SASANAMEHEADTEXT, int32_t P_ISANAMECOL,
                            const std::string& P_SASAVALUEHEADTEXT, int32_t P_ISAVALUECOL,
                            const std::string& P_SASADESCHEADTEXT, int32_t P_ISADESCCOL,
                            const std::string& P_SAI8USERHEADTEXT, int32_t P_II8USERCOL,
                            const std::string& P_SATSHEADTEXT, int32_t P_ITSCOL);
};

// Byte-wise comparison that folds only the letters a-z when not case-sensitive.
int iCompareKeys(const std::string& P_SA1, const std::string& P_SA2, bool P_BCASESENSITIVE);
