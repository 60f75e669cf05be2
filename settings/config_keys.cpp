/*
 * Builds, once, the tables that bind every configuration-file key to a field of the global options
 * or of one language's options, together with its value kind, enum-name table and language mask.
 * It also converts a field to and from its text. KeyTable collects entries in the order of its Add
 * calls and expands each attribute into eleven keys; BuildGlobalKeys and BuildLangKeys fill it and
 * hand over the vector. GlobalKeys and LangKeys keep the results in function statics.
 * saEncodeValue and bDecodeValue reach a field through the pointer its accessor returns, and the
 * pointee type, then the value kind, chooses the conversion.
 */
#include "settings/config_keys.h"

#include "foundation/strings.h"
#include "settings/word_lists.h"

#include <initializer_list>
#include <type_traits>

namespace {
// Collects key definitions in file order; an attribute group becomes its eleven lines.
template <class TOwner> class KeyTable {
public:
    using Access = std::function<TQXFieldPtr(TOwner&)>;

    // Appends one definition. The accessor maps an owner object to the address of its field, so
    // one table serves every options object. The mask defaults to every language and the name
    // table to empty; only Enum keys consult the name table.
    void Add(std::string P_SAKEY, TQXValueKind P_EKIND, Access P_FIELD,
             uint32_t P_U4FOR = u4AllLanguages, TQXEnumTable P_NAMES = {}) {
        Keys.push_back({std::move(P_SAKEY), P_EKIND, P_NAMES, std::move(P_FIELD), P_U4FOR});
    }

    // P_SAPREFIX ends in ".": "global.BracketMatchColor.", "CommentAttri.".
    void AddAttri(const std::string& P_SAPREFIX, TQXAttri TOwner::*P_ATTRI,
                  uint32_t P_U4FOR = u4AllLanguages) {
        // The outer lambdas capture by reference only while AddAttri runs; the stored accessors
        // copy the member pointers because they are called long after this returns.
        auto colour = [&](const char* P_SANAME, int32_t TQXAttri::*P_FIELD) {
            Add(
                P_SAPREFIX + P_SANAME, TQXValueKind::Number,
                [P_ATTRI, P_FIELD](TOwner& o) -> TQXFieldPtr { return &((o.*P_ATTRI).*P_FIELD); },
                P_U4FOR);
        };
        auto flag = [&](const char* P_SANAME, TQXStyle TQXAttri::*P_STYLE, bool TQXStyle::*P_FLAG) {
            Add(
                P_SAPREFIX + P_SANAME, TQXValueKind::Bool,
                [P_ATTRI, P_STYLE, P_FLAG](TOwner& o) -> TQXFieldPtr {
                    // Three steps: owner to attribute, attribute to Style or StyleMask, and that
                    // to one flag.
                    return &(((o.*P_ATTRI).*P_STYLE).*P_FLAG);
                },
                P_U4FOR);
        };
        // Eleven keys in a fixed order: three colours, four Style flags, four StyleMask flags; the
        // prefix "CommentAttri." yields "CommentAttri.Background" through
        // "CommentAttri.StyleMask.underline".
        colour("Background", &TQXAttri::Background);
        colour("Foreground", &TQXAttri::Foreground);
        colour("FrameColor", &TQXAttri::FrameColor);
        flag("Style.bold", &TQXAttri::Style, &TQXStyle::Bold);
        flag("Style.italic", &TQXAttri::Style, &TQXStyle::Italic);
        flag("Style.strikeout", &TQXAttri::Style, &TQXStyle::StrikeOut);
        flag("Style.underline", &TQXAttri::Style, &TQXStyle::Underline);
        flag("StyleMask.bold", &TQXAttri::StyleMask, &TQXStyle::Bold);
        flag("StyleMask.italic", &TQXAttri::StyleMask, &TQXStyle::Italic);
        flag("StyleMask.strikeout", &TQXAttri::StyleMask, &TQXStyle::StrikeOut);
        flag("StyleMask.underline", &TQXAttri::StyleMask, &TQXStyle::Underline);
    }

    // The builders move this out once the table is complete.
    std::vector<TQXKeyDef<TOwner>> Keys;
};

// One short accessor per table line.
#define FIELD(OWNER, EXPR) [](OWNER& o) -> TQXFieldPtr { return &o.EXPR; }

using K = TQXValueKind;

// The order of the calls below is the order of the global keys. Each string is the key exactly as
// it stands, odd case included ("Xoffset", "DrawBookMarksfirst"), and does not follow the field
// names.
std::vector<TQXGlobalKey> BuildGlobalKeys() {
    using O = TQXEditorOptions;
    KeyTable<O> t;
    // Every global key applies to all languages; the mask is spelled out only where an enum-name
    // table follows, because the mask parameter comes before it.
    const uint32_t all = u4AllLanguages;
    t.Add("global.defaultlang", K::Text, FIELD(O, saDefaultLang));
    t.Add("global.SpecialSNRMsgRead", K::Bool, FIELD(O, bSpecialSNRMsgRead));
    t.Add("global.ColumnModeMsgRead", K::Bool, FIELD(O, bColumnModeMsgRead));
    t.Add("global.SpecialSNR", K::Bool, FIELD(O, bSpecialSNR));
    t.Add("global.BlockIndent", K::Number, FIELD(O, BlockIndent));
    t.Add("global.BookMarkOptions.DrawBookMarksfirst", K::Bool,
          FIELD(O, BookMarkOptions.DrawBookmarksFirst));
    t.Add("global.BookMarkOptions.EnableKeys", K::Bool, FIELD(O, BookMarkOptions.EnableKeys));
    t.Add("global.BookMarkOptions.GlyphsVisible", K::Bool, FIELD(O, BookMarkOptions.GlyphsVisible));
    t.Add("global.BookMarkOptions.LeftMargin", K::Number, FIELD(O, BookMarkOptions.LeftMargin));
    t.Add("global.BookMarkOptions.Xoffset", K::Number, FIELD(O, BookMarkOptions.XOffset));
    t.Add("global.Borderspacing.Around", K::Number, FIELD(O, BorderSpacing.Around));
    t.Add("global.Borderspacing.Bottom", K::Number, FIELD(O, BorderSpacing.Bottom));
    // Enum keys point at the Raw member of the enum setting, which the converters handle in their
    // integer branch and translate through the given name table.
    t.Add("global.Borderspacing.CellAlignHorizontal", K::Enum,
          FIELD(O, BorderSpacing.CellAlignHorizontal.Raw), all, gCellAlignNames);
    t.Add("global.Borderspacing.CellAlignVertical", K::Enum,
          FIELD(O, BorderSpacing.CellAlignVertical.Raw), all, gCellAlignNames);
    t.Add("global.Borderspacing.InnerBorder", K::Number, FIELD(O, BorderSpacing.InnerBorder));
    t.Add("global.Borderspacing.Left", K::Number, FIELD(O, BorderSpacing.Left));
    t.Add("global.Borderspacing.Right", K::Number, FIELD(O, BorderSpacing.Right));
    t.Add("global.Borderspacing.Top", K::Number, FIELD(O, BorderSpacing.Top));
    t.Add("global.BorderStyle", K::Enum, FIELD(O, BorderStyle.Raw), all, gBorderStyleFileNames);
    t.Add("global.BracketHighlightStyle", K::Enum, FIELD(O, BracketHighlightStyle.Raw), all,
          gBracketHighlightStyleNames);
    // Adds the eleven BracketMatchColor keys at this point in the order.
    t.AddAttri("global.BracketMatchColor.", &O::BracketMatchColor);
    t.Add("global.Color", K::Number, FIELD(O, Color));
    t.Add("global.DefaultSelectionMode", K::Enum, FIELD(O, DefaultSelectionMode.Raw), all,
          gSelectionModeNames);
    t.Add("global.ExtraCharSpacing", K::Number, FIELD(O, ExtraCharSpacing));
    t.Add("global.ExtraLineSpacing", K::Number, FIELD(O, ExtraLineSpacing));
    t.AddAttri("global.FoldedCodeColor.", &O::FoldedCodeColor);
    t.Add("global.Font.CharSet", K::Enum, FIELD(O, Font.CharSet.Raw), all, gCharSetNames);
    t.Add("global.Font.Color", K::Number, FIELD(O, Font.Color));
    t.Add("global.Font.Height", K::Number, FIELD(O, Font.Height));
    t.Add("global.Font.Name", K::Text, FIELD(O, Font.Name));
    t.Add("global.Font.Orientation", K::Number, FIELD(O, Font.Orientation));
    t.Add("global.Font.Pitch", K::Enum, FIELD(O, Font.Pitch.Raw), all, gFontPitchNames);
    t.Add("global.Font.Quality", K::Enum, FIELD(O, Font.Quality.Raw), all, gFontQualityNames);
    t.Add("global.Font.Size", K::Number, FIELD(O, Font.Size));
    // Font style flags use BoolProper, which encodes as "True" or "False"; the other flags go
    // through saTrueFalse.
    t.Add("global.Font.Style.bold", K::BoolProper, FIELD(O, Font.Style.Bold));
    t.Add("global.Font.Style.italic", K::BoolProper, FIELD(O, Font.Style.Italic));
    t.Add("global.Font.Style.strikeout", K::BoolProper, FIELD(O, Font.Style.StrikeOut));
    t.Add("global.Font.Style.underline", K::BoolProper, FIELD(O, Font.Style.Underline));
    t.Add("global.Gutter.Autosize", K::Bool, FIELD(O, Gutter.AutoSize));
    t.Add("global.Gutter.Color", K::Number, FIELD(O, Gutter.Color));
    t.Add("global.Gutter.Cursor", K::Enum, FIELD(O, Gutter.Cursor.Raw), all, gCursorNames);
    t.Add("global.Gutter.LeftOffset", K::Number, FIELD(O, Gutter.LeftOffset));
    t.Add("global.Gutter.RightOffset", K::Number, FIELD(O, Gutter.RightOffset));
    t.Add("global.Gutter.Visible", K::Bool, FIELD(O, Gutter.Visible));
    t.Add("global.Gutter.Width", K::Number, FIELD(O, Gutter.Width));
    t.Add("global.HideSelection", K::Bool, FIELD(O, HideSelection));
    t.AddAttri("global.HighlightAllColor.", &O::HighlightAllColor);
    t.AddAttri("global.IncrementColor.", &O::IncrementColor);
    t.AddAttri("global.LineHighLightColor.", &O::LineHighlightColor);
    t.Add("global.MaxLeftChar", K::Number, FIELD(O, MaxLeftChar));
    t.Add("global.MaxUndo", K::Number, FIELD(O, MaxUndo));
    t.AddAttri("global.MouseLinkColor.", &O::MouseLinkColor);

    // Pairs a key suffix with a member pointer into TQXOptions, so the loop below can turn each
    // row into one key.
    struct Switch {
        const char* saName;
        bool TQXOptions::*lpField;
    };
    // Row order, not field order, decides the key order.
    static constexpr Switch kOptions[] = {
        {"AltSetsColumnMode", &TQXOptions::AltSetsColumnMode},
        {"AutoIndent", &TQXOptions::AutoIndent},
        {"AutoIndentOnPaste", &TQXOptions::AutoIndentOnPaste},
        {"AutoSizeMaxScrollWidth", &TQXOptions::AutoSizeMaxScrollWidth},
        {"BracketHighlight", &TQXOptions::BracketHighlight},
        {"DisableScrollArrows", &TQXOptions::DisableScrollArrows},
        {"DoubleClickSelectsLine", &TQXOptions::DoubleClickSelectsLine},
        {"DragDropEditing", &TQXOptions::DragDropEditing},
        {"DropFiles", &TQXOptions::DropFiles},
        {"EnhanceHomeKey", &TQXOptions::EnhanceHomeKey},
        {"GroupUndo", &TQXOptions::GroupUndo},
        {"HalfPageScroll", &TQXOptions::HalfPageScroll},
        {"HideRightMargin", &TQXOptions::HideRightMargin},
        {"HideShowScrollBars", &TQXOptions::HideShowScrollbars},
        {"KeepCaretX", &TQXOptions::KeepCaretX},
        {"NoCaret", &TQXOptions::NoCaret},
        {"NoSelection", &TQXOptions::NoSelection},
        {"PersistentCaret", &TQXOptions::PersistentCaret},
        {"RightMouseMovesCursor", &TQXOptions::RightMouseMovesCursor},
        {"ScrollByOneLess", &TQXOptions::ScrollByOneLess},
        {"ScrollHintfollows", &TQXOptions::ScrollHintFollows},
        {"ScrollPastEof", &TQXOptions::ScrollPastEOF},
        {"ScrollPastEol", &TQXOptions::ScrollPastEOL},
        {"ShowCtrlMouseLinks", &TQXOptions::ShowCtrlMouseLinks},
        {"ShowScrollHint", &TQXOptions::ShowScrollHint},
        {"ShowSpecialChars", &TQXOptions::ShowSpecialChars},
        {"SmartTabDelete", &TQXOptions::SmartTabDelete},
        {"SmartTabs", &TQXOptions::SmartTabs},
        {"SpacesToTabs", &TQXOptions::SpacesToTabs},
        {"TabIndent", &TQXOptions::TabIndent},
        {"TabsToSpaces", &TQXOptions::TabsToSpaces},
        {"TrimTrailingspaces", &TQXOptions::TrimTrailingSpaces},
    };
    for (const Switch& s : kOptions) {
        // The init-capture copies this row's member pointer, e.g. the "AutoIndent" row gives the
        // key "global.Options.AutoIndent", which reaches o.Options.AutoIndent.
        t.Add(std::string("global.Options.") + s.saName, K::Bool,
              [f = s.lpField](O& o) -> TQXFieldPtr { return &(o.Options.*f); });
    }
    struct Switch2 {
        const char* saName;
        bool TQXOptions2::*lpField;
    };
    // The rows are listed in a different order from the fields of TQXOptions2, and this row order
    // is the one the keys take.
    static constexpr Switch2 kOptions2[] = {
        {"CaretSkipsSelection", &TQXOptions2::CaretSkipsSelection},
        {"AlwaysHideVisibleCaret", &TQXOptions2::AlwaysHideVisibleCaret},
        {"EnhanceEndKey", &TQXOptions2::EnhanceEndKey},
        {"FoldedCopyPaste", &TQXOptions2::FoldedCopyPaste},
        {"PersistentBlock", &TQXOptions2::PersistentBlock},
        {"OverwriteBlock", &TQXOptions2::OverwriteBlock},
        {"AutoHideCursor", &TQXOptions2::AutoHideCursor},
    };
    for (const Switch2& s : kOptions2) {
        t.Add(std::string("global.Options2.") + s.saName, K::Bool,
              [f = s.lpField](O& o) -> TQXFieldPtr { return &(o.Options2.*f); });
    }

    t.Add("global.RightEdge", K::Number, FIELD(O, RightEdge));
    t.Add("global.RightEdgeColor", K::Number, FIELD(O, RightEdgeColor));
    t.Add("global.ScrollBars", K::Enum, FIELD(O, ScrollBars.Raw), all, gScrollBarsNames);
    t.AddAttri("global.SelectedColor.", &O::SelectedColor);
    t.Add("global.TabWidth", K::Number, FIELD(O, TabWidth));
    t.Add("global.WantTabs", K::Bool, FIELD(O, WantTabs));
    t.Add("global.HighlightLimitMB", K::Number, FIELD(O, HighlightLimitMB));
    // Moves the finished vector out so it is not copied.
    return std::move(t.Keys);
}

// ORs the bit of each named language into one mask; a repeated name sets the same bit again, so
// Langs({"PAS", "FPC"}) has exactly two bits when their indexes differ.
uint32_t Langs(std::initializer_list<const char*> P_NAMES) {
    uint32_t u4 = 0;
    for (const char* sa : P_NAMES) {
        u4 |= u4LanguageBit(sa);
    }
    return u4;
}

// The order of the calls below is the order of the per-language keys. Keys added without a mask
// apply to every language; the others carry the cfg bit, language bits or both.
std::vector<TQXLangKey> BuildLangKeys() {
    using O = TQXLangOptions;
    KeyTable<O> t;
    const uint32_t cfg = u4Configurable;
    // Token classes shared by most dedicated highlighters.
    const uint32_t ident = cfg | Langs({"PAS", "FPC", "CPP", "JAVA", "PERL", "HTML", "LFM", "SH",
                                        "CSS", "PHP", "SQL", "PYTHON", "BAS"});
    const uint32_t number = cfg | Langs({"PAS", "FPC", "CPP", "JAVA", "PERL", "LFM", "SH", "CSS",
                                         "PHP", "SQL", "PYTHON", "BAS"});
    const uint32_t symbol = cfg | Langs({"PAS", "FPC", "CPP", "JAVA", "PERL", "HTML", "XML", "SH",
                                         "CSS", "PHP", "SQL", "PYTHON", "BAS"});

    t.Add("ActiveDot", K::Bool, FIELD(O, ActiveDot));
    t.AddAttri("CommentAttri.", &O::CommentAttri);
    t.Add("Comments.AnsiStyle", K::Bool, FIELD(O, Comments.AnsiStyle), cfg);
    t.Add("Comments.AsmStyle", K::Bool, FIELD(O, Comments.AsmStyle), cfg);
    t.Add("Comments.BasStyle", K::Bool, FIELD(O, Comments.BasStyle), cfg);
    t.Add("Comments.CStyle", K::Bool, FIELD(O, Comments.CStyle), cfg);
    t.Add("Comments.PasStyle", K::Bool, FIELD(O, Comments.PasStyle), cfg);
    t.Add("Comments.VBStyle", K::Bool, FIELD(O, Comments.VBStyle), cfg);
    t.AddAttri("ConstantAttri.", &O::ConstantAttri, cfg);
    // Words keys hold lists, which the converters join and append to rather than store as one
    // value.
    t.Add("Constants", K::Words, FIELD(O, Constants), cfg);
    t.Add("DefaultFilter", K::Text, FIELD(O, DefaultFilter));
    t.Add("DetectPreProcessor", K::Bool, FIELD(O, DetectPreprocessor), cfg);
    t.Add("DollarVariables", K::Bool, FIELD(O, DollarVariables), cfg);
    t.AddAttri("DotAttri.", &O::DotAttri, cfg);
    t.AddAttri("EntityAttri.", &O::EntityAttri, cfg);
    t.AddAttri("IdentifierAttri.", &O::IdentifierAttri, ident);
    t.Add("IdentifierChars", K::Text, FIELD(O, IdentifierChars), cfg);
    t.AddAttri("KeyAttri.", &O::KeyAttri, ident);
    t.Add("Keywords", K::Words, FIELD(O, KeyWords), cfg);
    t.Add("MarkUp", K::Bool, FIELD(O, Markup), cfg);
    t.AddAttri("NumberAttri.", &O::NumberAttri, number);
    t.AddAttri("ObjectAttri.", &O::ObjectAttri, cfg);
    t.Add("Objects", K::Words, FIELD(O, Objects), cfg);
    t.AddAttri("PreProcessorAttri.", &O::PreprocessorAttri, cfg);
    t.Add("SaveOnCompile", K::Bool, FIELD(O, SaveOnCompile));
    t.AddAttri("SpaceAttri.", &O::SpaceAttri);
    // Strings share the number mask, so they cover the same twelve languages as NumberAttri.
    t.AddAttri("StringAttri.", &O::StringAttri, number);
    t.Add("StringDelim", K::Enum, FIELD(O, StringDelim.Raw), cfg, gStringDelimNames);
    t.AddAttri("SymbolAttri.", &O::SymbolAttri, symbol);
    t.AddAttri("VariableAttri.", &O::VariableAttri, cfg | Langs({"PERL", "PHP", "SQL"}));
    // The user command keys take the default mask of all languages.
    t.Add("usercompile", K::Text, FIELD(O, UserCompile));
    t.Add("userrun", K::Text, FIELD(O, UserRun));
    t.Add("user1name", K::Text, FIELD(O, User1Name));
    t.Add("user1command", K::Text, FIELD(O, User1Command));
    t.Add("user2name", K::Text, FIELD(O, User2Name));
    t.Add("user2command", K::Text, FIELD(O, User2Command));
    t.Add("user3name", K::Text, FIELD(O, User3Name));
    t.Add("user3command", K::Text, FIELD(O, User3Command));
    t.Add("user4name", K::Text, FIELD(O, User4Name));
    t.Add("user4command", K::Text, FIELD(O, User4Command));
    t.Add("user5name", K::Text, FIELD(O, User5Name));
    t.Add("user5command", K::Text, FIELD(O, User5Command));
    t.Add("nestedcomments", K::Bool, FIELD(O, NestedComments));
    // From here on the masks carry no cfg bit, so each key concerns only the languages named.
    t.AddAttri("DirectiveAttri.", &O::DirectiveAttri, Langs({"PAS", "FPC"}));
    t.AddAttri("InvalidAttri.", &O::InvalidAttri, Langs({"CPP", "JAVA", "PERL"}));
    t.AddAttri("DirectAttri.", &O::DirectAttri, Langs({"CPP"}));
    t.AddAttri("ASMAttri.", &O::AsmAttri, Langs({"CPP"}));
    t.AddAttri("DocumentAttri.", &O::DocumentAttri, Langs({"JAVA"}));
    t.AddAttri("OperatorAttri.", &O::OperatorAttri, Langs({"PERL"}));
    t.AddAttri("PragmaAttri.", &O::PragmaAttri, Langs({"PERL"}));
    t.AddAttri("TextAttri.", &O::TextAttri, Langs({"HTML", "XML", "TEX"}));
    t.AddAttri("UnDefKeyAttri.", &O::UnDefKeyAttri, Langs({"HTML"}));
    t.AddAttri("ValueAttri.", &O::ValueAttri, Langs({"HTML"}));
    // One mask for the nine XML attributes and WantBracesParsed.
    const uint32_t xml = Langs({"XML"});
    t.AddAttri("AttributeAttri.", &O::AttributeAttri, xml);
    t.AddAttri("AttributeValueAttri.", &O::AttributeValueAttri, xml);
    t.AddAttri("CDATAAttri.", &O::CDATAAttri, xml);
    t.AddAttri("DocTypeAttri.", &O::DocTypeAttri, xml);
    t.AddAttri("ElementAttri.", &O::ElementAttri, xml);
    t.AddAttri("EntityRefAttri.", &O::EntityRefAttri, xml);
    t.AddAttri("NameSpaceAttributeAttri.", &O::NamespaceAttributeAttri, xml);
    t.AddAttri("NameSpaceAttributeValueAttri.", &O::NamespaceAttributeValueAttri, xml);
    t.AddAttri("ProcessingInstructionAttri.", &O::ProcessingInstructionAttri, xml);
    t.Add("WantBracesParsed", K::Bool, FIELD(O, WantBracesParsed), xml);
    const uint32_t sh = Langs({"SH"});
    t.AddAttri("SecondKeyAttri.", &O::SecondKeyAttri, sh);
    t.Add("SecondKeyWords", K::Words, FIELD(O, SecondKeyWords), sh);
    t.AddAttri("VarAttri.", &O::VarAttri, sh);
    t.AddAttri("InvalidSymbolAttri.", &O::InvalidSymbolAttri, Langs({"PHP"}));
    const uint32_t tex = Langs({"TEX"});
    t.AddAttri("BraceAttri.", &O::BraceAttri, tex);
    t.AddAttri("BracketAttri.", &O::BracketAttri, tex);
    t.AddAttri("ControlSequenceAttri.", &O::ControlSequenceAttri, tex);
    t.AddAttri("MathModeAttri.", &O::MathModeAttri, tex);
    const uint32_t sql = Langs({"SQL"});
    t.AddAttri("DataTypeAttri.", &O::DataTypeAttri, sql);
    t.AddAttri("DefaultPackageAttri.", &O::DefaultPackageAttri, sql);
    t.AddAttri("ExceptionAttri.", &O::ExceptionAttri, sql);
    t.AddAttri("FunctionAttri.", &O::FunctionAttri, sql);
    t.AddAttri("PLSQLAttri.", &O::PLSQLAttri, sql);
    t.Add("SQLDialect", K::Enum, FIELD(O, SQLDialect.Raw), sql, gSQLDialectNames);
    t.AddAttri("SQLPlusAttri.", &O::SQLPlusAttri, sql);
    t.AddAttri("TableNameAttri.", &O::TableNameAttri, sql);
    t.Add("TableNames", K::Words, FIELD(O, TableNames), sql);
    const uint32_t py = Langs({"PYTHON"});
    t.AddAttri("DocStringAttri.", &O::DocStringAttri, py);
    t.AddAttri("FloatAttri.", &O::FloatAttri, py);
    t.AddAttri("NonKeyAttri.", &O::NonKeyAttri, py);
    t.AddAttri("OctalAttri.", &O::OctalAttri, py);
    t.AddAttri("SystemAttri.", &O::SystemAttri, py);
    t.AddAttri("HexAttri.", &O::HexAttri, py);
    t.AddAttri("ErrorAttri.", &O::ErrorAttri, py);
    return std::move(t.Keys);
}

#undef FIELD
} // namespace

// One bit per language index in a 32-bit mask, e.g. index 3 gives 0x8.
uint32_t u4LanguageBit(const std::string& P_SANAME) {
    return 1u << iLanguageIndex(P_SANAME, false);
}

// Built on the first call, when a function-local static is initialised, and then shared by every
// later caller; the reference stays valid until the program ends.
const std::vector<TQXGlobalKey>& GlobalKeys() {
    static const std::vector<TQXGlobalKey> keys = BuildGlobalKeys();
    return keys;
}

// Same lazy, shared construction for the per-language keys.
const std::vector<TQXLangKey>& LangKeys() {
    static const std::vector<TQXLangKey> keys = BuildLangKeys();
    return keys;
}

// The pointee type picks the form: bools as "True"/"False" for BoolProper or through saTrueFalse
// otherwise, integers as an enum name for Enum or through saStr otherwise, strings verbatim, and
// word lists through saWordLine. P_NAMES is read only for Enum.
std::string saEncodeValue(TQXValueKind P_EKIND, TQXEnumTable P_NAMES, const TQXFieldPtr& P_FIELD) {
    return std::visit(
        [&](auto* lp) -> std::string {
            using T = std::remove_pointer_t<decltype(lp)>;
            if constexpr (std::is_same_v<T, bool>) {
                if (P_EKIND == TQXValueKind::BoolProper) {
                    return *lp ? "True" : "False";
                }
                return saTrueFalse(*lp);
            } else if constexpr (std::is_integral_v<T>) {
                if (P_EKIND == TQXValueKind::Enum) {
                    // Narrowed to int32_t before the name lookup.
                    return saEnumName(P_NAMES, static_cast<int32_t>(*lp));
                }
                return saStr(*lp);
            } else if constexpr (std::is_same_v<T, std::string>) {
                // Text fields are written as they are, with no quoting.
                return *lp;
            } else {
                return saWordLine(*lp);
            }
        },
        P_FIELD);
}

// Writes P_SAVALUE into the field with the same type dispatch as saEncodeValue. Only the word-list
// branch can return false, passing on the result of bAppendWords; text that does not parse still
// counts as success in the other branches. P_IWORDBUDGET is shared across calls and only word
// lists spend it.
bool bDecodeValue(TQXValueKind P_EKIND, TQXEnumTable P_NAMES, const TQXFieldPtr& P_FIELD,
                  const std::string& P_SAVALUE, size_t& P_IWORDBUDGET) {
    return std::visit(
        [&](auto* lp) {
            using T = std::remove_pointer_t<decltype(lp)>;
            // Bool and BoolProper fields both read through bVal.
            if constexpr (std::is_same_v<T, bool>) {
                *lp = bVal(P_SAVALUE);
            } else if constexpr (std::is_integral_v<T>) {
                if (P_EKIND == TQXValueKind::Enum) {
                    int32_t i4 = 0;
                    // A name missing from the table leaves the field at its current value.
                    if (bEnumValue(P_NAMES, P_SAVALUE, i4)) {
                        *lp = static_cast<T>(i4);
                    }
                } else {
                    *lp = static_cast<T>(i4Val(P_SAVALUE));
                }
            } else if constexpr (std::is_same_v<T, std::string>) {
                *lp = P_SAVALUE;
            } else {
                // Passes space and tab as the separators, along with the shared budget.
                return bAppendWords(*lp, P_SAVALUE, " \t", P_IWORDBUDGET);
            }
            // Every branch except the word-list one reaches this.
            return true;
        },
        P_FIELD);
}
