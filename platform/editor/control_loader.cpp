#include "platform/editor/control_loader.h"

#include <QScrollBar>
#include <Qsci/qsciscintillabase.h>
#include <initializer_list>

TLoaderMaker::TLoaderMaker() : PVT_control(std::make_unique<QsciScintillaBase>()) {
    // Finish shows a document in this control on another thread: what its scroll bars and the
    // control signal then would be queued to the window thread and act on the control there
    // while that thread may still use it. Nobody listens to this control.
    for (QObject* o :
         std::initializer_list<QObject*>{PVT_control.get(), PVT_control->verticalScrollBar(),
                                         PVT_control->horizontalScrollBar()}) {
        o->blockSignals(true);
    }
    // Annotations shown would make showing a document in Finish set the height of each line.
    PVT_control->SendScintilla(QsciScintillaBase::SCI_ANNOTATIONSETVISIBLE,
                               static_cast<unsigned long>(QsciScintillaBase::ANNOTATION_HIDDEN));
}

TLoaderMaker::~TLoaderMaker() = default;

ILoader* TLoaderMaker::Make(int64_t P_I8ROOM, int P_IOPTIONS) const {
    return reinterpret_cast<ILoader*>(PVT_control->SendScintilla(
        QsciScintillaBase::SCI_CREATELOADER, static_cast<unsigned long>(P_I8ROOM),
        static_cast<long>(P_IOPTIONS)));
}

void* TLoaderMaker::Finish(ILoader* P_LOADER,
                           const std::function<void(QsciScintillaBase&)>& P_PREPARE) const {
    using B = QsciScintillaBase;
    void* doc = P_LOADER->ConvertToDocument();
    if (P_PREPARE) {
        PVT_control->SendScintilla(B::SCI_SETDOCPOINTER, 0UL, doc);
        P_PREPARE(*PVT_control);
        PVT_control->SendScintilla(B::SCI_SETDOCPOINTER, 0UL, static_cast<void*>(nullptr));
    }
    return doc;
}

void TLoaderMaker::Release(void* P_DOC) const {
    PVT_control->SendScintilla(QsciScintillaBase::SCI_RELEASEDOCUMENT, 0UL, P_DOC);
}
