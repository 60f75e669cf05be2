#include "platform/highlighters/lexers.h"

#include "platform/highlighters/attribute_tables.h"

#include <Qsci/qsciscintilla.h>

namespace {

constexpr TScannedLexer::TStyleName kLfmStyles[] = {
    {int(TLfmStyle::Space), "Space"},           {int(TLfmStyle::Comment), "Comment"},
    {int(TLfmStyle::Identifier), "Identifier"}, {int(TLfmStyle::Key), "Key"},
    {int(TLfmStyle::Number), "Number"},         {int(TLfmStyle::String), "String"},
    {int(TLfmStyle::Symbol), "Symbol"},
};

constexpr TScannedLexer::TStyleName kAnyStyles[] = {
    {int(TAnyStyle::Space), "Space"},       {int(TAnyStyle::Identifier), "Identifier"},
    {int(TAnyStyle::Comment), "Comment"},   {int(TAnyStyle::Constant), "Constant"},
    {int(TAnyStyle::Dot), "Dot"},           {int(TAnyStyle::Entity), "Entity"},
    {int(TAnyStyle::Key), "Key"},           {int(TAnyStyle::Number), "Number"},
    {int(TAnyStyle::Object), "Object"},     {int(TAnyStyle::Preprocessor), "Preprocessor"},
    {int(TAnyStyle::String), "String"},     {int(TAnyStyle::Symbol), "Symbol"},
    {int(TAnyStyle::Variable), "Variable"},
};

} // namespace

TScintillaHighlighter::TScintillaHighlighter(const THighlighterInfo& P_INFO, const char* P_SALEXER,
                                             std::span<const TStyleDefault> P_STYLES,
                                             const char* P_SAKEYWORDS, QObject* P_PARENT)
    : TScintillaLexer(P_INFO.saLanguage, P_SALEXER, P_STYLES, P_SAKEYWORDS, false, P_PARENT),
      VareHighlighter(P_INFO) {}

TLfmLexer::TLfmLexer(QObject* P_PARENT) : TScannedLexer(gSynLFMSyn1, kLfmStyles, P_PARENT) {}

TAnyLexer::TAnyLexer(QObject* P_PARENT) : TScannedLexer(gSynAnySyn1, kAnyStyles, P_PARENT) {}

void TAnyLexer::Configure(const TAnySynConfig& P_CONFIG) {
    PVT_scanner.Configure(P_CONFIG);
    if (QsciScintilla* ed = editor()) {
        // Everything is stale; Scintilla restyles what it shows now and the rest when idle.
        ed->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0UL, 0x1FL);
        ed->viewport()->update();
    }
}
