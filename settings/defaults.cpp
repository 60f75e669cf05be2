/*
 * Fills an options tree with the factory configuration. SetEditorWide resets the editor-wide
 * fields. LoadDefaults then appends one language item and its extensions for each kLanguages entry
 * and gives each language its look through LookOf, which builds on BasicLook or ConfigurableLook.
 * Word lists are loaded afterwards for DBP and HLSL only. Both lists are sorted last, so their
 * final order follows the item values rather than the table order.
 */
#include "settings/default_words.h"
#include "settings/editor_options.h"
#include "settings/word_lists.h"

namespace {
// Bit flags for the P_FLAGS argument; kBold | kUnderline sets both styles.
enum : unsigned { kBold = 1, kUnderline = 2 };

// A factory attribute: every colour and every flag is assigned, the frame never has a colour
// and no StyleMask flag is set.
void Set(TQXAttri& P_ATTRI, int32_t P_BACKGROUND, int32_t P_FOREGROUND, unsigned P_FLAGS = 0) {
    P_ATTRI.Background = P_BACKGROUND;
    P_ATTRI.Foreground = P_FOREGROUND;
    P_ATTRI.FrameColor = clNoColor;
    P_ATTRI.Style = TQXStyle();
    // Style is reset first, so the flags can only switch Bold and Underline on, and every other
    // style flag stays off.
    P_ATTRI.Style.Bold = (P_FLAGS & kBold) != 0;
    P_ATTRI.Style.Underline = (P_FLAGS & kUnderline) != 0;
    P_ATTRI.StyleMask = TQXStyle();
}

// Sets a foreground colour only; the background is clNoColor.
void Fg(TQXAttri& P_ATTRI, int32_t P_FOREGROUND, unsigned P_FLAGS = 0) {
    Set(P_ATTRI, clNoColor, P_FOREGROUND, P_FLAGS);
}

void Plain(TQXAttri& P_ATTRI) {
    Set(P_ATTRI, clNoColor, clNoColor);
}

// The token classes most dedicated highlighters share.
void BasicLook(TQXLangOptions& L, bool P_BSYMBOL) {
    Fg(L.CommentAttri, 0x008000);
    Plain(L.IdentifierAttri);
    Fg(L.KeyAttri, 0xFF0000, kBold);
    // Numbers get no colour of their own, only bold.
    Fg(L.NumberAttri, clNoColor, kBold);
    Plain(L.SpaceAttri);
    Fg(L.StringAttri, 0x0000FF);
    if (P_BSYMBOL) {
        Plain(L.SymbolAttri);
    }
}

void ConfigurableLook(TQXLangOptions& L, bool P_BDETECTPREPROCESSOR, bool P_BDOLLARVARIABLES,
                      TQXStringDelim P_STRINGDELIM) {
    BasicLook(L, true);
    Fg(L.ConstantAttri, 0x000080);
    Fg(L.DotAttri, 0x00FF00);
    Fg(L.EntityAttri, 0x800080);
    Fg(L.ObjectAttri, 0x008080, kBold);
    Fg(L.PreprocessorAttri, 0x808080);
    Fg(L.VariableAttri, 0x808000, kBold);
    // Comment settings and Markup are reset here as well, so every language using this look starts
    // from the same defaults apart from the three arguments.
    L.Comments = TQXComments();
    L.DetectPreprocessor = P_BDETECTPREPROCESSOR;
    L.DollarVariables = P_BDOLLARVARIABLES;
    L.StringDelim = P_STRINGDELIM;
    L.Markup = false;
    L.IdentifierChars.clear();
    // Fills IdentifierChars with every printable ASCII character except the space, 94 characters
    // from '!' to '~'.
    for (char ch = '!'; ch <= '~'; ++ch) {
        L.IdentifierChars += ch;
    }
}

// Names are compared exactly and in upper case; a name matching no branch keeps its attributes as
// they were.
void LookOf(const std::string& P_SANAME, TQXLangOptions& L) {
    if (P_SANAME == "BAS" || P_SANAME == "CSS") {
        BasicLook(L, true);
    } else if (P_SANAME == "CPP") {
        BasicLook(L, true);
        Fg(L.InvalidAttri, 0x0000FF, kUnderline);
        Fg(L.DirectAttri, 0x808080, kBold);
        Fg(L.AsmAttri, 0x008080, kBold);
    } else if (P_SANAME == "FPC") {
        BasicLook(L, true);
        Set(L.DirectiveAttri, 0x808080, clNoColor, kBold);
    } else if (P_SANAME == "JAVA") {
        BasicLook(L, true);
        Fg(L.InvalidAttri, 0x0000FF, kUnderline);
        Fg(L.DocumentAttri, 0x808000, kBold);
    } else if (P_SANAME == "PERL") {
        BasicLook(L, true);
        Fg(L.VariableAttri, 0x800080, kBold);
        Fg(L.InvalidAttri, 0x0000FF, kUnderline);
        Fg(L.OperatorAttri, 0x008080, kBold);
        Fg(L.PragmaAttri, 0x808000, kBold);
    } else if (P_SANAME == "PHP") {
        BasicLook(L, true);
        Fg(L.VariableAttri, 0x808000, kBold);
        Fg(L.InvalidSymbolAttri, 0x0000FF, kUnderline);
    } else if (P_SANAME == "PYTHON") {
        BasicLook(L, false);
        Fg(L.SymbolAttri, 0x008080, kBold);
        Fg(L.DocStringAttri, 0x00FF00);
        Fg(L.FloatAttri, 0x00FF00);
        Fg(L.NonKeyAttri, 0x800000);
        Fg(L.OctalAttri, 0xFF00FF);
        Fg(L.SystemAttri, 0xC0C0C0);
        Fg(L.HexAttri, 0x800080);
        Fg(L.ErrorAttri, 0x0000FF, kUnderline);
    } else if (P_SANAME == "SQL") {
        BasicLook(L, false);
        Fg(L.SymbolAttri, 0x808000, kBold);
        Fg(L.VariableAttri, 0x800080, kBold);
        Fg(L.DataTypeAttri, 0x808080);
        Fg(L.DefaultPackageAttri, 0x000080);
        Fg(L.ExceptionAttri, 0x0000FF, kUnderline);
        Fg(L.FunctionAttri, 0x008080, kBold);
        Fg(L.PLSQLAttri, 0x800080);
        Fg(L.SQLPlusAttri, 0x00FF00, kBold);
        Fg(L.TableNameAttri, 0x000080, kBold);
        L.SQLDialect = TQXSQLDialect::Standard;
    } else if (P_SANAME == "LFM") {
        BasicLook(L, false);
    } else if (P_SANAME == "SH") {
        Set(L.CommentAttri, 0x008000, clNoColor);
        Plain(L.IdentifierAttri);
        Set(L.KeyAttri, 0xFF0000, clNoColor, kBold);
        Fg(L.NumberAttri, clNoColor, kBold);
        Plain(L.SpaceAttri);
        Set(L.StringAttri, 0x0000FF, clNoColor);
        Fg(L.SymbolAttri, 0x808000, kBold);
        Fg(L.SecondKeyAttri, 0x800080, kBold);
        Fg(L.VarAttri, 0x008080, kBold);
    } else if (P_SANAME == "HTML") {
        Fg(L.CommentAttri, 0x008000);
        Plain(L.IdentifierAttri);
        Fg(L.KeyAttri, 0xFF0000, kBold);
        Plain(L.SpaceAttri);
        Plain(L.SymbolAttri);
        Fg(L.TextAttri, 0x0000FF, kUnderline);
        Fg(L.UnDefKeyAttri, 0x0000FF, kUnderline);
        Fg(L.ValueAttri, 0x808000, kBold);
    } else if (P_SANAME == "XML") {
        Fg(L.CommentAttri, 0x008000);
        Plain(L.SpaceAttri);
        Fg(L.SymbolAttri, 0x808000, kBold);
        Plain(L.TextAttri);
        Fg(L.AttributeAttri, 0x800080);
        Fg(L.AttributeValueAttri, 0xFF00FF);
        Fg(L.CDATAAttri, 0x0000FF);
        Fg(L.DocTypeAttri, 0x008080, kBold);
        Fg(L.ElementAttri, 0x800000, kBold);
        Fg(L.EntityRefAttri, 0xFF0000, kBold);
        Fg(L.NamespaceAttributeAttri, 0x800080);
        Fg(L.NamespaceAttributeValueAttri, 0x800080, kBold);
        Fg(L.ProcessingInstructionAttri, 0x808080);
        L.WantBracesParsed = false;
    } else if (P_SANAME == "TEX") {
        Fg(L.CommentAttri, 0x008000);
        Plain(L.SpaceAttri);
        Plain(L.TextAttri);
        Fg(L.BraceAttri, 0x808000, kBold);
        Fg(L.BracketAttri, 0x008080, kBold);
        Fg(L.ControlSequenceAttri, 0x0000FF);
        Fg(L.MathModeAttri, 0x800080);
    } else if (P_SANAME == "DBP" || P_SANAME == "HLSL") {
        // DBP and HLSL share one look and differ only in DollarVariables, which is true just for
        // DBP.
        ConfigurableLook(L, true, P_SANAME == "DBP", TQXStringDelim::DoubleQuote);
    } else if (P_SANAME == "TEXT") {
        ConfigurableLook(L, false, false, TQXStringDelim::SingleQuote);
    }
}

struct FactoryLanguage {
    const char* saName;
    const char* saDisplayName;
    std::initializer_list<const char*> Extensions;
    const char* saFilter;
};

// Each entry gives the short name, the display name stored as the item value, the extensions and
// the default file filter.
const FactoryLanguage kLanguages[] = {
    {"BAS", "BAS", {"bas"}, "All Files | *.* | Basic | *.bas"},
    {"CPP", "C++", {"c", "cpp", "h"}, "C|*.c|C++|*.cpp|C/C++ Header Files|*.h|All Files|*.*"},
    {"CSS", "CSS - Cascading Style Sheets", {"css"}, "CSS|*.css|All Files|*.*"},
    {"DBP",
     "Darkbasic Pro",
     {"dba", "dbpro"},
     "Darkbasic|*.dba|Darkbasic Project|*.dbpro|All Files|*.*"},
    {"FPC",
     "FreePascal",
     {"pas", "pp", "inc"},
     "Programs|*.pas|Units|*.pp|Includes|*.inc|All Files|*.*"},
    {"HTML",
     "HTML - HyperText Markup Language",
     {"html", "htm", "qaz"},
     "Html|*.html|Htm|*.htm|QAZ Templates|*.qaz|All Files|*.*"},
    {"HLSL",
     "High Level Shader Language",
     {"hlsl", "fx", "fxh"},
     "HLSL|*.hlsl|FX|*.fx|FX Headers|*.fxh|All Files|*.*"},
    {"JAVA", "Java", {"java"}, "Javascript|*.js|Java Source|*.j|All Files|*.*"},
    {"LFM", "Lazarus Form Module", {"lfm"}, "Lazarus form Module|*.lfm|All Files|*.*"},
    {"PHP", "PHP", {"php"}, "PHP|*.php|All Files|*.*"},
    {"SH", "POSIX Shell Script", {"sh"}, "POSIX Script|*.sh|All Files|*.*"},
    {"PERL", "Perl", {"pl"}, "Perl|*.pl|All Files|*.*"},
    {"PYTHON", "Python", {"py"}, "Python|*.py|All Files|*.*"},
    {"SQL", "SQL", {"sql"}, "SQL|*.sql|All Files|*.*"},
    {"TEX", "TEX", {"tex"}, "TEXT|*.tex|All Files|*.*"},
    {"TEXT",
     "Text Files",
     {"txt", "cfg", "ini", "log", "csv"},
     "Text|*.txt|Config|*.cfg|CSV|*.csv|INI|*.ini|Logs|*.log|All Files|*.*"},
    {"XML", "XML", {"xml"}, "XML|*.xml|All Files|*.*"},
};

// Replaces a list with the words of P_SAWORDS, splitting at blanks, tabs, CR and LF.
void SetWords(VFC_XDL& P_LIST, const char* P_SAWORDS) {
    P_LIST.DeleteAll();
    AppendWords(P_LIST, P_SAWORDS, " \t\r\n");
}

void SetEditorWide(TQXEditorOptions& E) {
    E.saDefaultLang = "TEXT";
    E.BlockIndent = 2;
    E.BookMarkOptions = TQXBookmarkOptions();
    E.BorderSpacing = TQXBorderSpacing();
    E.BorderStyle = TQXBorderStyle::Single;
    E.BracketHighlightStyle = TQXBracketHighlightStyle::Both;
    Fg(E.BracketMatchColor, clNoColor, kBold);
    E.Color = 0xFFFFFF;
    E.DefaultSelectionMode = TQXSelectionMode::Normal;
    E.ExtraCharSpacing = 0;
    E.ExtraLineSpacing = 0;
    Fg(E.FoldedCodeColor, 0x808080);
    E.FoldedCodeColor.FrameColor = 0x808080;
    E.Font.CharSet = TQXCharSet::ANSI;
    E.Font.Color = 0;
    E.Font.Height = -13;
    E.Font.Name = "Courier New";
    E.Font.Orientation = 0;
    E.Font.Pitch = TQXFontPitch::Fixed;
    E.Font.Quality = TQXFontQuality::Draft;
    E.Font.Size = 10;
    E.Font.Style = TQXStyle();
    E.Gutter = TQXGutter();
    E.HideSelection = false;
    Set(E.HighlightAllColor, clHighlight, clHighlightText);
    Set(E.IncrementColor, clHighlight, clHighlightText);
    Set(E.SelectedColor, clHighlight, clHighlightText);
    Plain(E.LineHighlightColor);
    E.MaxLeftChar = 1024;
    E.MaxUndo = 1024;
    Fg(E.MouseLinkColor, 0xFF0000);
    // ScrollPastEOF is left as it is.
    const bool bScrollPastEOF = E.Options.ScrollPastEOF;
    E.Options = TQXOptions();
    E.Options.ScrollPastEOF = bScrollPastEOF;
    E.Options2 = TQXOptions2();
    E.RightEdge = 80;
    E.RightEdgeColor = 0xC0C0C0;
    E.ScrollBars = TQXScrollBars::Both;
    E.TabWidth = 8;
    E.WantTabs = false;
    E.HighlightLimitMB = giDefaultHighlightLimitMB;
}
} // namespace

// Appends to LangXDL and ExtXDL without emptying them, so languages and extensions that are
// already present are not removed.
void TQXEditorOptions::LoadDefaults() {
    SetEditorWide(*this);
    for (const FactoryLanguage& f : kLanguages) {
        LangXDL.AppendItem_saName_N_saValue(f.saName, f.saDisplayName);
        auto* lang = new TQXLangOptions(f.saName, "");
        // The new TQXLangOptions is attached to the language item, as the reader does when it
        // creates an item.
        LangXDL.Item_lpPTR(lang);
        for (const char* saExt : f.Extensions) {
            // Extension items carry the language's short name as name and the extension as value,
            // the pair the writer puts out as "global.ext=CPP=cpp".
            ExtXDL.AppendItem_saName_N_saValue(f.saName, saExt);
        }
        // These four fields are set for every language before LookOf, which does not set any of
        // them.
        lang->ActiveDot = false;
        lang->DefaultFilter = f.saFilter;
        lang->SaveOnCompile = true;
        lang->NestedComments = false;
        LookOf(f.saName, *lang);
    }
    // The word lists are read through lpItem only once the lookup has succeeded; a missing
    // language is simply skipped.
    if (LangXDL.FoundItem_saName("DBP")) {
        SetWords(LangOptionsOf(LangXDL.lpItem)->KeyWords, gDBPKeyWords);
    }
    if (LangXDL.FoundItem_saName("HLSL")) {
        TQXLangOptions* hlsl = LangOptionsOf(LangXDL.lpItem);
        SetWords(hlsl->Constants, gHLSLConstants);
        SetWords(hlsl->KeyWords, gHLSLKeyWords);
        SetWords(hlsl->Objects, gHLSLObjects);
    }
    // Languages end up sorted by display name and extensions by extension text, both taken from
    // saValue.
    LangXDL.SortItem_saValue(true, true);
    ExtXDL.SortItem_saValue(true, true);
}
