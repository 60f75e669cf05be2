#pragma once
// The document state of the main window: file name, modified flag, language.
#include <cstdint>
#include <functional>
#include <string>

class TQXLangOptions;

class TQazVare {
public:
    TQazVare() = default;
    virtual ~TQazVare() = default;

    bool pvt_bFileChanged = false;
    std::string saFileName;
    int32_t iCompileExitStatus = -1;
    std::string saCurrentLang;
    bool bDebug = false;
    TQXLangOptions* LangOptions = nullptr; // not owned

    bool pvt_read_pvt_bFileChanged() const { return pvt_bFileChanged; }
    // Stores the flag and passes it on to whoever enables the Save command.
    void pvt_write_pvt_bFileChanged(bool P_B);

    bool FileChanged() const { return pvt_read_pvt_bFileChanged(); }
    void FileChanged(bool P_B) { pvt_write_pvt_bFileChanged(P_B); }

    // Called with every written value of FileChanged (the main window enables Save with it).
    std::function<void(bool)> OnFileChangedWritten;
};
