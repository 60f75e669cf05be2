#pragma once

// The editor control's loader interface (SCI_CREATELOADER): a document being filled, not yet
// shown by any view, so a second thread may fill it. The control's headers that declare it are
// not installed, so it is declared here as the control declares it: the same name (type checks
// compare names), the virtual functions in the same order. Not in an anonymous namespace: there
// the compiler would see that nothing in the program implements it and turn every call into a
// call of the pure function.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

class QsciScintillaBase;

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

// Makes loaders through a control of its own that no window shows: making a loader resets the
// making control's record of its visible lines, which for an editor on screen would hide all
// but its first line and, from another thread, race its painting. Constructed on the window thread;
// Make may then run on any one thread.
class TLoaderMaker {
public:
    TLoaderMaker();
    ~TLoaderMaker();
    TLoaderMaker(const TLoaderMaker&) = delete;
    TLoaderMaker& operator=(const TLoaderMaker&) = delete;
    // A loader of a new document with room for P_I8ROOM bytes and the document options
    // P_IOPTIONS; nullptr when the memory cannot be had.
    ILoader* Make(int64_t P_I8ROOM, int P_IOPTIONS) const;
    // Ends P_LOADER's loading: its document, holding the reference the loader held. P_PREPARE,
    // when given, is run first with the maker's control showing the document (on the same
    // thread as Make; the control is never shown on screen, and no other thread uses it).
    void* Finish(ILoader* P_LOADER, const std::function<void(QsciScintillaBase&)>& P_PREPARE) const;
    // Gives up a reference to a document Finish returned.
    void Release(void* P_DOC) const;

private:
    std::unique_ptr<QsciScintillaBase> PVT_control;
};
