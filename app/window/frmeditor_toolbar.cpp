// The toolbar and the right-edge spin box beside it. What the buttons do is the command table's
// business (commands.cpp).
#include "app/window/frmeditor.h"
#include "app/window/toolbar_icons.h"
#include "platform/editor/vare_editor.h"
#include "settings/editor_options.h"

#include <QSpinBox>
#include <QToolBar>

// Creates the actions and stores each one in the member its table entry points to, then places the
// spin box just right of the toolbar.
void TfrmEditor::PVT_BuildToolBar() {
    ToolBar1 = new QToolBar(pnlClient);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setGeometry(0, 0, 500, 24);
    // A transparent background, no border, no spacing and 1-pixel padding keep the buttons tight
    // inside the fixed 500-unit width.
    ToolBar1->setStyleSheet("QToolBar { background: transparent; border: none; spacing: 0px; }"
                            "QToolButton { padding: 1px; }");
    // lp is the member that receives the action, theme is the icon theme name, and fallback is the
    // text drawn when the theme has no such icon.
    struct TButton {
        QAction** lp;
        const char* name;
        const char* hint;
        const char* theme;
        const char* fallback;
    };
    // The order here is the order on the toolbar; the User entries have empty theme names, so
    // ThemeIcon always gives them the drawn glyph.
    const TButton buttons[] = {
        {&tbNew, "tbNew", "New", "document-new", "N"},
        {&tbOpen, "tbOpen", "Open", "document-open", "O"},
        {&tbSave, "tbSave", "Save", "document-save", "S"},
        {&tbSaveAs, "tbSaveAs", "Save As", "document-save-as", "A"},
        {&tbCut, "tbCut", "Cut", "edit-cut", "X"},
        {&tbCopy, "tbCopy", "Copy", "edit-copy", "C"},
        {&tbPaste, "tbPaste", "Paste", "edit-paste", "V"},
        {&tbFind, "tbFind", "Find", "edit-find", "F"},
        {&tbUndo, "tbUndo", "Undo", "edit-undo", "\u21b6"},
        {&tbRedo, "tbRedo", "Redo", "edit-redo", "\u21b7"},
        {&tbStopRecord, "tbStopRecord",
         "Click this button to start/stop macro recording. \r\nShift+Ctrl+R: Start Recording  "
         "\r\nShift+F5: Replay your recording.\r\nNote: Recording Column Editting is not "
         "supported at this time.",
         "media-record", "\u25cf"},
        {&tbCompile, "tbCompile", "Compile", "run-build", "\u2699"},
        {&tbRun, "tbRun", "Run", "media-playback-start", "\u25b6"},
        {&tbBrowser, "tbBrowser", "Browser", "internet-web-browser", "W"},
        {&tbUser1, "tbUser1", "User 1 Command", "", "1"},
        {&tbUser2, "tbUser2", "User 2 Command", "", "2"},
        {&tbUser3, "tbUser3", "User 3 Command", "", "3"},
        {&tbUser4, "tbUser4", "User 4 Command", "", "4"},
        {&tbUser5, "tbUser5", "User 5 Command", "", "5"},
        {&tbCompilerWindowToggle, "tbCompilerWindowToggle", "Toggle Compiler Output Pane",
         "utilities-terminal", "\u25a4"},
    };
    for (const TButton& b : buttons) {
        QAction* a = ToolBar1->addAction(ThemeIcon(b.theme, QString::fromUtf8(b.fallback)),
                                         QString::fromLatin1(b.hint));
        a->setObjectName(QString::fromLatin1(b.name));
        // The hint serves as both the action's text and its tooltip, so the long recording hint
        // appears only on hover.
        a->setToolTip(QString::fromLatin1(b.hint));
        *b.lp = a;
    }
    sedtRightEdge = new QSpinBox(pnlClient);
    sedtRightEdge->setObjectName("sedtRightEdge");
    sedtRightEdge->setRange(0, 9999);
    // x = 504 puts the spin box 4 units past the toolbar's right end (0 + 500).
    sedtRightEdge->setGeometry(504, 0, 51, 24);
    sedtRightEdge->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // valueChanged fires for values set from code as well as for the user's clicks, so each change
    // reaches sedtRightEdgeChange.
    connect(sedtRightEdge, &QSpinBox::valueChanged, this, [this] { sedtRightEdgeChange(); });
}

void TfrmEditor::sedtRightEdgeChange() {
    // Until EditorOptions exists, changes are ignored, so setting a value during startup touches
    // neither the options nor the editor.
    if (!EditorOptions) {
        return;
    }
    EditorOptions->RightEdge = sedtRightEdge->value();
    SE->RightEdge(EditorOptions->RightEdge);
}
