// XML/HTML escaping, form encoding and the texts of file I/O result codes.
#include "foundation/io_errors.h"
#include "foundation/strings.h"

#include <cstring>

namespace {

// Pairs an entity's lower-case spelling with the character it stands for. saHTMLUnScrub tries the
// entities in table order.
struct Entity {
    const char* sz;
    char c;
};

const Entity kEntities[] = {
    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''},
};

bool bStartsWithNoCase(const std::string& P_SA, size_t P_UAT, const char* P_SZ) {
    const size_t uLen = std::strlen(P_SZ);
    // The length check runs before any byte is read. P_UAT must not exceed P_SA.size(), or the
    // unsigned difference wraps; the caller only passes offsets inside the string.
    if (P_SA.size() - P_UAT < uLen) {
        return false;
    }
    for (size_t i = 0; i < uLen; ++i) {
        char c = P_SA[P_UAT + i];
        // Only the input is lower-cased, so P_SZ must be lower-case. '&AMP;' and '&Amp;' both
        // match '&amp;'.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != P_SZ[i]) {
            return false;
        }
    }
    return true;
}

bool bDigit(char c) {
    return c >= '0' && c <= '9';
}

// Pairs a result code with the text saIOResult gives for it.
struct IOText {
    uint16_t u2;
    const char* sz;
};

const IOText kIOTexts[] = {
    {gu2NoError, "No Error"},
    {gu2FileNotFound, "DOS:File Not Found."},
    {gu2PathNotFound, "DOS:Path not Found."},
    {gu2TooManyOpenFiles, "DOS:Too many open Files."},
    {gu2AccessDenied, "DOS:Access Denied."},
    {gu2InvalidFileHandle, "DOS:Invalid File Handle."},
    {gu2InvalidFileAccess, "DOS:Invalid File Access Number."},
    {gu2InvalidDisk, "DOS:Invalid Disk Number."},
    {gu2CannotRemoveCurrentFolder, "DOS:Cannot Remove Current Directory."},
    {gu2CannotRenameAcrossVolumes, "DOS:Cannot Rename Accross Volumes."},
    {gu2ReadError, "IO:Error when reading from disk."},
    {gu2WriteError, "IO:Error when writing to disk."},
    {gu2FileNotAssigned, "IO:File Not Assigned."},
    {gu2FileNotOpen, "IO:File Not Open."},
    {gu2FileNotOpenForInput, "IO:File Not opened for Input."},
    {gu2FileNotOpenForOutput, "IO:File not opened for output."},
    {gu2InvalidFileNumber, "IO:Invalid Filenumber."},
    {gu2WriteProtected, "FATAL:Disk is write protected."},
    {gu2UnknownDevice, "FATAL:Unknown device."},
    {gu2DriveNotReady, "FATAL:Drive Not Ready."},
    {gu2UnknownCommand, "FATAL:Unknown Command."},
    {gu2CrcCheckFailed, "FATAL:CRC Check Failed."},
    {gu2InvalidDrive, "FATAL:Invalid Drive Specified."},
    {gu2SeekError, "FATAL:Seek Error on Disk."},
    {gu2InvalidMediaType, "FATAL:Invalid Media Type."},
    {gu2SectorNotFound, "FATAL:Sector Not Found."},
    {gu2PrinterOutOfPaper, "FATAL:Printer out of Paper."},
    {gu2DeviceWriteError, "FATAL:Error when writing to device."},
    {gu2DeviceReadError, "FATAL:Error when reading from device."},
    {gu2HardwareFailure, "FATAL:Hardware Failure."},
};

} // namespace

// Escapes the same five characters that kEntities decodes, so saHTMLUnScrub restores the output.
// Every other byte, control characters included, is copied unchanged.
std::string saHTMLScrub(const std::string& P_S) {
    std::string sa;
    sa.reserve(P_S.size());
    for (const char c : P_S) {
        switch (c) {
        case '"':
            sa += "&quot;";
            break;
        case '&':
            sa += "&amp;";
            break;
        case '\'':
            sa += "&apos;";
            break;
        case '<':
            sa += "&lt;";
            break;
        case '>':
            sa += "&gt;";
            break;
        default:
            sa += c;
        }
    }
    return sa;
}

std::string saHTMLUnScrub(const std::string& P_S) {
    std::string sa;
    sa.reserve(P_S.size());
    size_t i = 0;
    while (i < P_S.size()) {
        // Only an ampersand can begin an escape; every other byte passes straight through.
        if (P_S[i] != '&') {
            sa += P_S[i++];
            continue;
        }
        bool bDecoded = false;
        // Named entities are matched whatever their case.
        for (const Entity& e : kEntities) {
            if (bStartsWithNoCase(P_S, i, e.sz)) {
                sa += e.c;
                i += std::strlen(e.sz);
                bDecoded = true;
                break;
            }
        }
        // "&#NN;" with exactly two digits naming a control character 0..31.
        if (!bDecoded && P_S.size() - i >= 5 && P_S[i + 1] == '#' && bDigit(P_S[i + 2]) &&
            bDigit(P_S[i + 3]) && P_S[i + 4] == ';') {
            const int iCode = (P_S[i + 2] - '0') * 10 + (P_S[i + 3] - '0');
            // A code above 31, such as &#65;, is not decoded, and its '&' is then copied as an
            // ordinary byte.
            if (iCode <= 31) {
                sa += static_cast<char>(iCode);
                i += 5;
                bDecoded = true;
            }
        }
        // An ampersand that starts no known escape is kept, and scanning goes on at the next byte.
        if (!bDecoded) {
            sa += P_S[i++];
        }
    }
    return sa;
}

std::string saEncodeURI(const std::string& P_SA) {
    std::string sa;
    sa.reserve(P_SA.size() * 3);
    for (const char c : P_SA) {
        // Only ASCII letters and digits pass unchanged, and a space becomes '+' in form style.
        // Every other byte, including '-', '.', '_' and '~', is written as '%' followed by
        // saCharToHex's text for it.
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            sa += c;
        } else if (c == ' ') {
            sa += '+';
        } else {
            sa += '%';
            sa += saCharToHex(c);
        }
    }
    return sa;
}

std::string saIOResult(uint16_t P_U2, int32_t P_I4LANGUAGE) {
    std::string sa = std::to_string(P_U2) + " ";
    // Language -1 asks for the bare code followed by a space, with no text, so code 5 gives "5 ".
    if (P_I4LANGUAGE == -1) {
        return sa;
    }
    for (const IOText& t : kIOTexts) {
        if (t.u2 == P_U2) {
            return sa + t.sz;
        }
    }
    return sa + "?????:Unexpected Error Code:" + std::to_string(P_U2);
}
