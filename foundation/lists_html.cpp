// Diagnostic HTML rendering of a VFC_XDL.
#include "foundation/lists.h"

#include <array>
#include <cstdint>
#include <string>

namespace {

enum class Col { Nth, LpPTR, UID, Name, Value, Desc, User, TS };

// One column of the table: its field, the label used when the caller's head text is empty, whether
// its head cell is right-aligned, a pointer to the caller's head-text argument, and the position
// the caller gave it.
struct Column {
    Col kind;
    const char* saDefaultLabel;
    bool bHeadRight;
    const std::string* saHeadText;
    int32_t iPos;
};

// Wraps content in a table cell aligned right or left; the content is inserted as is, with no
// escaping of HTML characters.
std::string Cell(bool bRight, const std::string& saContent) {
    return std::string(bRight ? "<td align=\"right\">" : "<td align=\"left\">") + saContent +
           "</td>";
}

} // namespace

// Default layout: all eight columns in field order at positions 1 to 8, default labels, a head
// row, and a caption made of the class name, " - Rows" and the item count.
std::string VFC_XDL::saHTMLTable() {
    const std::string e;
    return saHTMLTable(e, true, "ClassName: " + saClassName + " - Rows", true, true, e, 1, e, 2, e,
                       3, e, 4, e, 5, e, 6, e, 7, e, 8);
}

std::string VFC_XDL::saHTMLTable(const std::string& P_SATABLETAGINSERT, bool P_BTABLECAPTION,
                                 const std::string& P_SATABLECAPTION,
                                 bool P_BTABLECAPTIONSHOWROWCOUNT, bool P_BTABLEHEAD,
                                 const std::string& P_SANHEADTEXT, int32_t P_INCOL,
                                 const std::string& P_SALPPTRHEADTEXT, int32_t P_ILPPTRCOL,
                                 const std::string& P_SAUIDHEADTEXT, int32_t P_IUIDCOL,
                                 const std::string& P_SASANAMEHEADTEXT, int32_t P_ISANAMECOL,
                                 const std::string& P_SASAVALUEHEADTEXT, int32_t P_ISAVALUECOL,
                                 const std::string& P_SASADESCHEADTEXT, int32_t P_ISADESCCOL,
                                 const std::string& P_SAI8USERHEADTEXT, int32_t P_II8USERCOL,
                                 const std::string& P_SATSHEADTEXT, int32_t P_ITSCOL) {
    // The entries point at this call's parameters, so the array is only valid during this call.
    const std::array<Column, 8> cols{{
        {Col::Nth, "Nth", true, &P_SANHEADTEXT, P_INCOL},
        {Col::LpPTR, "lpPTR", true, &P_SALPPTRHEADTEXT, P_ILPPTRCOL},
        {Col::UID, "UID", false, &P_SAUIDHEADTEXT, P_IUIDCOL},
        {Col::Name, "saName", false, &P_SASANAMEHEADTEXT, P_ISANAMECOL},
        {Col::Value, "saValue", false, &P_SASAVALUEHEADTEXT, P_ISAVALUECOL},
        {Col::Desc, "saDesc", false, &P_SASADESCHEADTEXT, P_ISADESCCOL},
        {Col::User, "i8User", true, &P_SAI8USERHEADTEXT, P_II8USERCOL},
        {Col::TS, "TS", true, &P_SATSHEADTEXT, P_ITSCOL},
    }};

    // Reads the current item, so it may only be called while the cursor is on a row; the Nth cell
    // shows iNN, which during the walk below is the row's 1-based position.
    const auto dataCell = [&](Col kind) {
        const VFC_XDLITEM* it = XItem();
        switch (kind) {
        case Col::Nth:
            return Cell(true, std::to_string(iNN));
        case Col::LpPTR:
            return Cell(true, std::to_string(reinterpret_cast<uintptr_t>(it->lpPTR)));
        case Col::UID:
            return Cell(true, std::to_string(it->UID));
        case Col::Name:
            return Cell(false, it->saName);
        case Col::Value:
            return Cell(false, it->saValue);
        case Col::Desc: {
            std::string sa = it->saDesc;
            // The object under lpPTR is rendered as a VFC_XDL with the same arguments, so nested
            // tables share this table's layout; this list's bShowNestedLists decides this level
            // and the nested list's own flag decides the next.
            if (bShowNestedLists && it->lpPTR != nullptr) {
                sa += "<br />";
                sa += static_cast<VFC_XDL*>(it->lpPTR)->saHTMLTable(
                    P_SATABLETAGINSERT, P_BTABLECAPTION, P_SATABLECAPTION,
                    P_BTABLECAPTIONSHOWROWCOUNT, P_BTABLEHEAD, P_SANHEADTEXT, P_INCOL,
                    P_SALPPTRHEADTEXT, P_ILPPTRCOL, P_SAUIDHEADTEXT, P_IUIDCOL, P_SASANAMEHEADTEXT,
                    P_ISANAMECOL, P_SASAVALUEHEADTEXT, P_ISAVALUECOL, P_SASADESCHEADTEXT,
                    P_ISADESCCOL, P_SAI8USERHEADTEXT, P_II8USERCOL, P_SATSHEADTEXT, P_ITSCOL);
            }
            return Cell(false, sa);
        }
        case Col::User:
            return Cell(true, std::to_string(it->i8User));
        case Col::TS:
            return Cell(false, saFormatTimeStamp(it->TS));
        }
        return std::string();
    };

    // The row walk moves the cursor, so its position is saved here and restored with FoundNth
    // before returning.
    const int32_t iSaved = iNN;
    std::string sa = "<table class=\"gridresults\" " + P_SATABLETAGINSERT + ">";
    if (P_BTABLECAPTION) {
        sa += "<caption>" + P_SATABLECAPTION;
        if (P_BTABLECAPTIONSHOWROWCOUNT) {
            sa += " " + std::to_string(iItems);
        }
        sa += "</caption>";
    }
    if (P_BTABLEHEAD) {
        sa += "<thead><tr>";
        // Head cells come out in position order; columns sharing a position all appear, in the
        // order of cols, and positions outside 1 to 8 never appear.
        for (int32_t iPos = 1; iPos <= 8; ++iPos) {
            for (const Column& c : cols) {
                if (c.iPos == iPos) {
                    sa += Cell(c.bHeadRight, c.saHeadText->empty() ? std::string(c.saDefaultLabel)
                                                                   : *c.saHeadText);
                }
            }
        }
        // An extra empty cell closes the head, matching the empty cell that ends every data row.
        sa += "<td>&nbsp;</td></thead>";
    }
    sa += "<tbody>";
    if (iItems == 0) {
        // Every column kind with a position counts, including those placed past the eighth.
        int32_t iPlaced = 0;
        for (const Column& c : cols) {
            iPlaced += c.iPos > 0 ? 1 : 0;
        }
        // The cell spans the placed columns plus the trailing empty one: with the default layout,
        // 8 + 1 gives colspan 9.
        sa += "<tr class=\"r1\"><td colspan=\"" + std::to_string(iPlaced + 1) +
              "\" align=\"center\">No Data</td></tr>";
    } else {
        for (bool bMore = MoveFirst(); bMore; bMore = MoveNext()) {
            // Row classes alternate by position: row 1 gets r1, row 2 gets r2, row 3 gets r1.
            sa += iNN % 2 == 1 ? "<tr class=\"r1\">" : "<tr class=\"r2\">";
            for (int32_t iPos = 1; iPos <= 8; ++iPos) {
                for (const Column& c : cols) {
                    if (c.iPos == iPos) {
                        sa += dataCell(c.kind);
                    }
                }
            }
            sa += "<td>&nbsp;</td></tr>";
        }
    }
    sa += "</tbody></table>";
    FoundNth(iSaved);
    return sa;
}
