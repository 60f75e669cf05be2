#include "platform/editor/write_aside.h"

#include "platform/editor/document_loader.h"
#include "platform/editor/vare_editor.h"

#include <QEventLoop>
#include <thread>

bool bWriteAside(VareEditor& P_SE,
                 const std::function<bool(std::span<const std::string_view>)>& P_WRITE) {
    using B = QsciScintillaBase;
    // Styling takes the window's turns and the second core from the write. (Styling what is
    // painted goes on; it only reads the text, never moving it.)
    const long iIdleStyling = P_SE.SendScintilla(B::SCI_GETIDLESTYLING);
    P_SE.SendScintilla(B::SCI_SETIDLESTYLING, static_cast<long>(B::SC_IDLESTYLING_NONE));
    const auto [head, tail] = P_SE.TextPieces();
    const std::string_view runs[] = {head, tail};
    bool bOk = false;
    {
        // Input from the window system waits in its queue (see below); input posted within the
        // program, and requests to close a window, are caught here.
        TInputHold hold(false);
        QEventLoop loop;
        std::thread writer([&] {
            bOk = P_WRITE(runs);
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        // Input events wait in the queue for the next turn that takes them: after the write.
        // Should the program be ending, the loop returns early and the write is waited for.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        writer.join();
        hold.Deliver();
    }
    P_SE.SendScintilla(B::SCI_SETIDLESTYLING, iIdleStyling);
    return bOk;
}
