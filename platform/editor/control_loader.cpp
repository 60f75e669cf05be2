#include "platform/editor/control_loader.h"

#include <Qsci/qsciscintillabase.h>

TLoaderMaker::TLoaderMaker() : PVT_control(std::make_unique<QsciScintillaBase>()) {}

TLoaderMaker::~TLoaderMaker() = default;

ILoader* TLoaderMaker::Make(int64_t P_I8ROOM, int P_IOPTIONS) const {
    return reinterpret_cast<ILoader*>(PVT_control->SendScintilla(
        QsciScintillaBase::SCI_CREATELOADER, static_cast<unsigned long>(P_I8ROOM),
        static_cast<long>(P_IOPTIONS)));
}
