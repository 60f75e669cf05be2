#pragma once

// The editor control's loader interface (SCI_CREATELOADER): a document being filled, not yet
// shown by any view, so a second thread may fill it. The control's headers that declare it are
// not installed, so it is declared here as the control declares it: the same name (type checks
// compare names), the virtual functions in the same order. Not in an anonymous namespace: there
// the compiler would see that nothing in the program implements it and turn every call into a
// call of the pure function.

#include <cstddef>

class ILoader {
public:
    virtual int Release() = 0;
    // Returns 0 or one of the control's status codes (SC_STATUS_*).
    virtual int AddData(const char* P_DATA, ptrdiff_t P_LENGTH) = 0;
    // Ends loading: the document, holding the reference the loader held.
    virtual void* ConvertToDocument() = 0;

protected:
    ~ILoader() = default;
};
