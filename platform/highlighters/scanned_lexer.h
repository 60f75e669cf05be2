// A QScintilla lexer whose rules are a TLineScanner: it styles what Scintilla asks for, from
// the line state stored at the line before, in one block per request.
#pragma once

#include "platform/highlighters/highlighter.h"
#include "platform/highlighters/line_scanner.h"

#include <Qsci/qscilexercustom.h>
#include <span>
#include <string>

class TScannedLexer : public QsciLexerCustom, public VareHighlighter {
    Q_OBJECT

public:
    struct TStyleName {
        int iStyle;
        const char* saDescription;
    };

    TScannedLexer(const THighlighterInfo& P_INFO, std::span<const TStyleName> P_STYLES,
                  QObject* P_PARENT);

    QsciLexer& Lexer() override { return *this; }
    QString description(int style) const override;
    void styleText(int start, int end) override;

protected:
    bool bOwnLexer() const override { return true; }
    virtual const TLineScanner& Scanner() const = 0;

private:
    std::span<const TStyleName> PVT_styles;
    std::vector<uint8_t> PVT_styleBuf;
    std::string PVT_textBuf; // a range that straddles the buffer's gap, copied
    std::vector<int> PVT_lineStates;
};
