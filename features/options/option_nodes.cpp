/*
 * Builds the options dialog's two setting tables and the helpers that move values between controls
 * and settings. Each item holds a lambda that, given the TOptOwners, returns a typed pointer to
 * the one field it edits, so the tables hold no settings and serve any working copy or language.
 * The Editor table and the Syntax binding list are each built once, on first use, into function
 * statics. SyntaxTree picks per language which binding captions appear and tags each with its
 * position in that list plus one; SyntaxNode turns a tag back into its node.
 */
#include "features/options/option_nodes.h"

#include "features/options/choice_lists.h"
#include "foundation/strings.h"
#include "settings/word_lists.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {
using K = TOptKind;
using P = TOptPanel;
using E = TQXEditorOptions;
using L = TQXLangOptions;

// One short accessor per table row.
#define ED(EXPR) [](const TOptOwners& o) -> TOptTarget { return &o.Editor->EXPR; }
// Each macro yields a capture-free lambda; returning &EXPR as a TOptTarget only compiles when
// EXPR's type is one of the variant's pointer types. LG dereferences o.Lang, so its rows may only
// be read with a language set.
#define LG(EXPR) [](const TOptOwners& o) -> TOptTarget { return &o.Lang->EXPR; }

// Leaves iNoChoice unset, so a List item made here stores nothing when no entry is chosen.
TOptItem Item(std::string P_SACAPTION, K P_EKIND, std::function<TOptTarget(const TOptOwners&)> P_F,
              TQXEnumTable P_CHOICES = {}) {
    return {std::move(P_SACAPTION), P_EKIND, std::move(P_F), P_CHOICES};
}

TOptNode One(std::string P_SACAPTION, K P_EKIND, std::function<TOptTarget(const TOptOwners&)> P_F,
             TQXEnumTable P_CHOICES = {}, std::string P_SAHINT = {}) {
    // Item receives a copy of the caption; the move on the next line comes after it, so both the
    // item and the node carry the text.
    TOptItem item = Item(P_SACAPTION, P_EKIND, std::move(P_F), P_CHOICES);
    return {std::move(P_SACAPTION), P::Single, {std::move(item)}, std::move(P_SAHINT)};
}

// Bold, Italic, Strike Out, Underline of the style P_STYLE reaches, captions prefixed.
template <class F>
void AddStyle(std::vector<TOptItem>& P_ITEMS, const std::string& P_SAPREFIX, F P_STYLE) {
    // Pointers to TQXStyle's bool members, so one loop makes the four items for whichever style
    // P_STYLE returns.
    const std::pair<const char*, bool TQXStyle::*> flags[] = {{"Bold", &TQXStyle::Bold},
                                                              {"Italic", &TQXStyle::Italic},
                                                              {"Strike Out", &TQXStyle::StrikeOut},
                                                              {"Underline", &TQXStyle::Underline}};
    for (const auto& [caption, flag] : flags) {
        // The lambda copies P_STYLE and the member pointer, so it stays usable after this call
        // returns; P_STYLE must yield a TQXStyle pointer for the field to come out as a bool*.
        P_ITEMS.push_back(Item(
            P_SAPREFIX + caption, K::Check,
            [P_STYLE, f = flag](const TOptOwners& o) -> TOptTarget { return &(P_STYLE(o)->*f); }));
    }
}

// The eleven values of the attribute P_ATTRI reaches.
template <class F> TOptNode Attri(std::string P_SACAPTION, F P_ATTRI) {
    // Items come in a fixed order: the three colours, then the four Style flags, then the four
    // Style Mask flags, 3 + 4 + 4 = 11.
    std::vector<TOptItem> items;
    const std::pair<const char*, int32_t TQXAttri::*> colours[] = {
        {"Background", &TQXAttri::Background},
        {"Foreground", &TQXAttri::Foreground},
        {"Frame", &TQXAttri::FrameColor}};
    for (const auto& [caption, colour] : colours) {
        items.push_back(
            Item(caption, K::Color, [P_ATTRI, c = colour](const TOptOwners& o) -> TOptTarget {
                return &(P_ATTRI(o)->*c);
            }));
    }
    // The prefixes keep the captions distinct, as in "Style: Bold" and "Style Mask: Bold".
    AddStyle(items, "Style: ", [P_ATTRI](const TOptOwners& o) { return &P_ATTRI(o)->Style; });
    AddStyle(items,
             "Style Mask: ", [P_ATTRI](const TOptOwners& o) { return &P_ATTRI(o)->StyleMask; });
    return {std::move(P_SACAPTION), P::Attri, std::move(items)};
}

// Binds an attribute of the working copy by member pointer, as in &E::BracketMatchColor.
TOptNode EditorAttri(std::string P_SACAPTION, TQXAttri E::*P_ATTRI) {
    return Attri(std::move(P_SACAPTION),
                 [P_ATTRI](const TOptOwners& o) { return &(o.Editor->*P_ATTRI); });
}

TOptNode FontNode() {
    // The CharSet row is spelled out to set iNoChoice: with no entry chosen it stores the numeric
    // value of TQXCharSet::DEFAULT. The List rows point at each enum's Raw member, whose type must
    // be one of the variant's integer types.
    std::vector<TOptItem> items = {
        {"CharSet", K::List, ED(Font.CharSet.Raw), OptCharSets(),
         static_cast<int32_t>(TQXCharSet::DEFAULT)},
        Item("Color", K::Color, ED(Font.Color)),
        Item("Name", K::FontName, ED(Font.Name)),
        Item("Orientation", K::Number, ED(Font.Orientation)),
        Item("Pitch", K::List, ED(Font.Pitch.Raw), gOptFontPitch),
        Item("Quality", K::List, ED(Font.Quality.Raw), gOptFontQuality),
        Item("Size", K::Number, ED(Font.Size)),
    };
    // An empty prefix gives plain captions such as "Bold"; in the node below the fourth field is
    // the empty hint and the fifth the title.
    AddStyle(items, "", [](const TOptOwners& o) { return &o.Editor->Font.Style; });
    return {"Font", P::Font, std::move(items), {}, "Font"};
}

TOptNode OptionsNode() {
    // Each row sets exactly one of the two flag pointers, in Options or in Options2; the other
    // stays null.
    struct Switch {
        const char* saCaption;
        bool TQXOptions::*Flag;
        bool TQXOptions2::*Flag2;
    };
    using O = TQXOptions;
    using O2 = TQXOptions2;
    // The check list shows these sorted and finds each item by caption, so captions must stay
    // distinct; the order below is not the order on screen.
    const Switch switches[] = {
        {"[ALT] Sets Column Selection Mode", &O::AltSetsColumnMode, nullptr},
        {"Auto Indent", &O::AutoIndent, nullptr},
        {"Auto Indent On Paste", &O::AutoIndentOnPaste, nullptr},
        {"Auto Size Max Scroll Width", &O::AutoSizeMaxScrollWidth, nullptr},
        {"Bracket Highlight", &O::BracketHighlight, nullptr},
        {"Disable Scroll Arrows", &O::DisableScrollArrows, nullptr},
        {"Double-Click Selects Line", &O::DoubleClickSelectsLine, nullptr},
        {"Drag-n-Drop Editing", &O::DragDropEditing, nullptr},
        {"Drop Files", &O::DropFiles, nullptr},
        {"Enhance [HOME] Key", &O::EnhanceHomeKey, nullptr},
        {"Group Undo", &O::GroupUndo, nullptr},
        {"Half Page Scroll", &O::HalfPageScroll, nullptr},
        {"Hide Right Margin", &O::HideRightMargin, nullptr},
        {"Hide Show Scrollbars", &O::HideShowScrollbars, nullptr},
        {"Keep Caret X", &O::KeepCaretX, nullptr},
        {"No Caret", &O::NoCaret, nullptr},
        {"No Selection", &O::NoSelection, nullptr},
        {"Persistent Caret", &O::PersistentCaret, nullptr},
        {"Right Mouse Moves Cursor", &O::RightMouseMovesCursor, nullptr},
        {"Scroll By One Less", &O::ScrollByOneLess, nullptr},
        {"Scroll Hint Follows Mouse", &O::ScrollHintFollows, nullptr},
        {"Scroll Past Eof", &O::ScrollPastEOF, nullptr},
        {"Scroll Past Eol", &O::ScrollPastEOL, nullptr},
        {"Show [CTRL] Mouse Links", &O::ShowCtrlMouseLinks, nullptr},
        {"Show Scroll Hint", &O::ShowScrollHint, nullptr},
        {"Show Special Chars", &O::ShowSpecialChars, nullptr},
        {"Smart Tab Delete", &O::SmartTabDelete, nullptr},
        {"Smart Tabs", &O::SmartTabs, nullptr},
        {"Convert Spaces To Tabs", &O::SpacesToTabs, nullptr},
        {"[TAB] Indents", &O::TabIndent, nullptr},
        {"Tabs To Spaces", &O::TabsToSpaces, nullptr},
        {"Trim Trailing Spaces", &O::TrimTrailingSpaces, nullptr},
        {"Caret Skips Selection", nullptr, &O2::CaretSkipsSelection},
        {"Always Hide Visible Caret", nullptr, &O2::AlwaysHideVisibleCaret},
        {"Enhance End Key", nullptr, &O2::EnhanceEndKey},
        {"Folded Copy Paste", nullptr, &O2::FoldedCopyPaste},
        {"Persistent Block", nullptr, &O2::PersistentBlock},
        {"Overwrite Block", nullptr, &O2::OverwriteBlock},
        {"Auto Hide Cursor", nullptr, &O2::AutoHideCursor},
    };
    std::vector<TOptItem> items;
    for (const Switch& s : switches) {
        // The lambda copies the whole Switch; a null Flag sends the lookup to Options2, as for
        // "Caret Skips Selection".
        items.push_back(Item(s.saCaption, K::Check, [s](const TOptOwners& o) -> TOptTarget {
            return s.Flag ? &(o.Editor->Options.*s.Flag) : &(o.Editor->Options2.*s.Flag2);
        }));
    }
    return {"Options", P::CheckList, std::move(items)};
}

// Brace rows fill caption, panel and items, then an empty hint and a fixed title; One rows leave
// the title empty, so their caption titles the panel.
std::vector<TOptNode> BuildEditorNodes() {
    return {
        One("Block Indent", K::Number, ED(BlockIndent), {},
            "How far to indent blocks of text. We recommend 2."),
        {"Bookmark Options",
         P::Form,
         {Item("Draw Bookmarks First", K::Check, ED(BookMarkOptions.DrawBookmarksFirst)),
          Item("Enable Keys", K::Check, ED(BookMarkOptions.EnableKeys)),
          Item("Glyphs Visible", K::Check, ED(BookMarkOptions.GlyphsVisible)),
          Item("Left Margin", K::Number, ED(BookMarkOptions.LeftMargin)),
          Item("X Offset", K::Number, ED(BookMarkOptions.XOffset))},
         {},
         "Bookmark Options"},
        {"Border Spacing",
         P::Form,
         {Item("Around", K::Number, ED(BorderSpacing.Around)),
          Item("Bottom", K::Number, ED(BorderSpacing.Bottom)),
          Item("Inner Border", K::Number, ED(BorderSpacing.InnerBorder)),
          Item("Left", K::Number, ED(BorderSpacing.Left)),
          Item("Right", K::Number, ED(BorderSpacing.Right)),
          Item("Top", K::Number, ED(BorderSpacing.Top)),
          Item("Cell Align Horizontal", K::List, ED(BorderSpacing.CellAlignHorizontal.Raw),
               gOptCellAlign),
          Item("Cell Align Vertical", K::List, ED(BorderSpacing.CellAlignVertical.Raw),
               gOptCellAlign)},
         {},
         "Border Spacing"},
        One("Border Style", K::List, ED(BorderStyle.Raw), gOptBorderStyle),
        One("Bracket Highlight Style", K::List, ED(BracketHighlightStyle.Raw),
            gOptBracketHighlightStyle),
        EditorAttri("Bracket Match Color", &E::BracketMatchColor),
        // The design gives this panel's title the text "Color" already.
        One("Color", K::Color, ED(Color)),
        One("Default Selection Mode", K::List, ED(DefaultSelectionMode.Raw), gOptSelectionMode),
        One("Extra Char Spacing", K::Number, ED(ExtraCharSpacing), {},
            "Allows adding more space around each character."),
        One("Extra Line Spacing", K::Number, ED(ExtraLineSpacing)),
        EditorAttri("Folded Code Color", &E::FoldedCodeColor),
        FontNode(),
        {"Gutter",
         P::Form,
         {Item("Autosize", K::Check, ED(Gutter.AutoSize)),
          Item("Visible", K::Check, ED(Gutter.Visible)), Item("Color", K::Color, ED(Gutter.Color)),
          Item("Cursor", K::List, ED(Gutter.Cursor.Raw), OptCursors()),
          Item("Left Offset", K::Number, ED(Gutter.LeftOffset)),
          Item("Right Offset", K::Number, ED(Gutter.RightOffset)),
          Item("Width", K::Number, ED(Gutter.Width))},
         {},
         "Gutter"},
        One("Hide Selection", K::Check, ED(HideSelection)),
        EditorAttri("Highlight All Color", &E::HighlightAllColor),
        One("Highlighting Limit (MB)", K::Number, ED(HighlightLimitMB), {},
            "Files larger than this open without highlighting, so that they open at once and "
            "take half the memory. 0 highlights files of any size."),
        EditorAttri("Increment Color", &E::IncrementColor),
        EditorAttri("Line Highlight Color", &E::LineHighlightColor),
        One("Max Left Char", K::Number, ED(MaxLeftChar)),
        One("Max Undo", K::Number, ED(MaxUndo)),
        EditorAttri("Mouse Link Color", &E::MouseLinkColor),
        OptionsNode(),
        One("Right Edge", K::Number, ED(RightEdge)),
        One("Right Edge Color", K::Color, ED(RightEdgeColor)),
        One("Scroll Bars", K::List, ED(ScrollBars.Raw), gOptScrollBars),
        EditorAttri("Selected Color", &E::SelectedColor),
        One("Special Search-N-Replace", K::Check, ED(bSpecialSNR)),
        One("Tab Width", K::Number, ED(TabWidth)),
        One("Want Tabs", K::Check, ED(WantTabs)),
    };
}

// The three sections of every Syntax tree.
enum Section { Colors, Commands, Properties };
// Indexed by Section value, so these captions must follow the enum's order: Colors, Commands,
// Properties.
const char* const kSections[] = {"Colors and Attributes", "External Commands", "Syntax Properies"};

// A caption alone cannot find a node, since "Comments", "Constants", "Entity", "Keywords",
// "Objects" and "Secondary Keywords" appear both as colour and as property nodes; the section
// tells them apart.
struct Binding {
    Section eSection;
    TOptNode Node;
};

// Like EditorAttri, but reaches the attribute in the language being edited through o.Lang.
TOptNode LangAttri(std::string P_SACAPTION, TQXAttri L::*P_ATTRI) {
    return Attri(std::move(P_SACAPTION),
                 [P_ATTRI](const TOptOwners& o) { return &(o.Lang->*P_ATTRI); });
}

// A form of two Text items editing the pair of strings the two member pointers select.
TOptNode UserPair(const char* P_SACAPTION, std::string L::*P_NAME, std::string L::*P_COMMAND) {
    return {P_SACAPTION,
            P::Form,
            {Item("Name:", K::Text,
                  [P_NAME](const TOptOwners& o) -> TOptTarget { return &(o.Lang->*P_NAME); }),
             Item("Command:", K::Text, [P_COMMAND](const TOptOwners& o) -> TOptTarget {
                 return &(o.Lang->*P_COMMAND);
             })}};
}

// Every node a Syntax tree can have; a node's tag is its index plus one.
std::vector<Binding> BuildSyntaxBindings() {
    // The order here fixes the tags: these 53 colour nodes get tags 1 to 53, so "Comments" is 1
    // and "Error" is 53. Inserting a row shifts every later tag; SyntaxTree and SyntaxNode both
    // read this one list, so they stay in step.
    const std::pair<const char*, TQXAttri L::*> attris[] = {
        {"Comments", &L::CommentAttri},
        {"Constants", &L::ConstantAttri},
        {"Dot", &L::DotAttri},
        {"Entity", &L::EntityAttri},
        {"Identifiers", &L::IdentifierAttri},
        {"Keywords", &L::KeyAttri},
        {"Numbers", &L::NumberAttri},
        {"Objects", &L::ObjectAttri},
        {"Pre-Processing Directives", &L::PreprocessorAttri},
        {"Whitespace", &L::SpaceAttri},
        {"Strings", &L::StringAttri},
        {"Symbols", &L::SymbolAttri},
        {"Variables", &L::VariableAttri},
        {"Directives", &L::DirectiveAttri},
        {"Invalid", &L::InvalidAttri},
        {"Direct", &L::DirectAttri},
        {"Assembler", &L::AsmAttri},
        {"Document", &L::DocumentAttri},
        {"Operator", &L::OperatorAttri},
        {"Pragma", &L::PragmaAttri},
        {"Text", &L::TextAttri},
        {"Undefined Key", &L::UnDefKeyAttri},
        {"Value", &L::ValueAttri},
        {"Attribute", &L::AttributeAttri},
        {"Attribute Value", &L::AttributeValueAttri},
        {"CDATA", &L::CDATAAttri},
        {"Doc Type", &L::DocTypeAttri},
        {"Element", &L::ElementAttri},
        {"Element Ref", &L::EntityRefAttri},
        {"Namespace", &L::NamespaceAttributeAttri},
        {"Namespace Attribute Value", &L::NamespaceAttributeValueAttri},
        {"Processing Instruction", &L::ProcessingInstructionAttri},
        {"Secondary Keywords", &L::SecondKeyAttri},
        {"Var", &L::VarAttri},
        {"Invalid Symbols", &L::InvalidSymbolAttri},
        {"Braces", &L::BraceAttri},
        {"Brackets", &L::BracketAttri},
        {"Control Sequences", &L::ControlSequenceAttri},
        {"Math Mode", &L::MathModeAttri},
        {"Data Type", &L::DataTypeAttri},
        {"Default Package", &L::DefaultPackageAttri},
        {"Exceptions", &L::ExceptionAttri},
        {"Functions", &L::FunctionAttri},
        {"PLSQL", &L::PLSQLAttri},
        {"SQL Plus", &L::SQLPlusAttri},
        {"TableNames", &L::TableNameAttri},
        {"Document Strings", &L::DocStringAttri},
        {"Floats", &L::FloatAttri},
        {"Non Key", &L::NonKeyAttri},
        {"Octal", &L::OctalAttri},
        {"System", &L::SystemAttri},
        {"Hexadecimal", &L::HexAttri},
        {"Error", &L::ErrorAttri},
    };
    std::vector<Binding> b;
    for (const auto& [caption, attri] : attris) {
        b.push_back({Colors, LangAttri(caption, attri)});
    }
    // Command nodes follow the colours: "Compile" gets tag 54, "Run" 55, "Save when compiled or
    // run" 56 and User1 to User5 57 to 61.
    b.push_back({Commands, One("Compile", K::Text, LG(UserCompile))});
    b.push_back({Commands, One("Run", K::Text, LG(UserRun))});
    b.push_back({Commands, One("Save when compiled or run", K::Check, LG(SaveOnCompile))});
    b.push_back({Commands, UserPair("User1", &L::User1Name, &L::User1Command)});
    b.push_back({Commands, UserPair("User2", &L::User2Name, &L::User2Command)});
    b.push_back({Commands, UserPair("User3", &L::User3Name, &L::User3Command)});
    b.push_back({Commands, UserPair("User4", &L::User4Name, &L::User4Command)});
    b.push_back({Commands, UserPair("User5", &L::User5Name, &L::User5Command)});
    b.push_back({Properties, One("Active Dot", K::Check, LG(ActiveDot))});
    // The property "Comments" is a check list of the six comment styles, a different node from the
    // colour node of the same caption.
    b.push_back({Properties,
                 {"Comments",
                  P::CheckList,
                  {Item("Ansi Style", K::Check, LG(Comments.AnsiStyle)),
                   Item("Asm Style", K::Check, LG(Comments.AsmStyle)),
                   Item("Bas Style", K::Check, LG(Comments.BasStyle)),
                   Item("C Style", K::Check, LG(Comments.CStyle)),
                   Item("Pas Style", K::Check, LG(Comments.PasStyle)),
                   Item("VB Style", K::Check, LG(Comments.VBStyle))}}});
    // K::Words items must point at a VFC_XDL, since saFieldText and StoreFieldText take it out of
    // the variant with std::get.
    b.push_back({Properties, One("Constants", K::Words, LG(Constants))});
    b.push_back({Properties, One("Default Filter", K::Text, LG(DefaultFilter))});
    b.push_back(
        {Properties, One("Detect Pre-Processor Directives", K::Check, LG(DetectPreprocessor))});
    b.push_back({Properties, One("Dollar Variables", K::Check, LG(DollarVariables))});
    b.push_back({Properties, One("Entity", K::Check, LG(Entity))});
    b.push_back({Properties, One("IdentifierChars", K::Text, LG(IdentifierChars))});
    b.push_back({Properties, One("Keywords", K::Words, LG(KeyWords))});
    b.push_back({Properties, One("MarkUp", K::Check, LG(Markup))});
    b.push_back({Properties, One("Objects", K::Words, LG(Objects))});
    b.push_back(
        {Properties, One("StringDelimiter", K::List, LG(StringDelim.Raw), gOptStringDelim)});
    b.push_back({Properties, One("Nested Comments", K::Check, LG(NestedComments))});
    b.push_back({Properties, One("Parse Braces", K::Check, LG(WantBracesParsed))});
    b.push_back({Properties, One("Secondary Keywords", K::Words, LG(SecondKeyWords))});
    b.push_back({Properties, One("Table Names", K::Words, LG(TableNames))});
    b.push_back({Properties, One("SQL Dialect", K::List, LG(SQLDialect.Raw), gOptSQLDialect)});
    return b;
}

const std::vector<Binding>& SyntaxBindings() {
    // Built on the first call only; later calls return the same vector, so the node pointers
    // SyntaxNode hands out stay valid for the rest of the run.
    static const std::vector<Binding> b = BuildSyntaxBindings();
    return b;
}

// Captions of the colour and property children shown for one language; each must match a binding's
// caption in that section, or iTagOf gives it 0.
struct TreeShape {
    std::vector<const char*> Colors;
    std::vector<const char*> Properties;
};

// The children of "Colors and Attributes" and "Syntax Properies" by short name; the last entry
// (no names) serves the configurable highlighter.
const TreeShape& ShapeOf(const std::string& P_SAUPPER) {
    using V = std::vector<const char*>;
    // The seven colour children that many languages share; with appends a language's extras to a
    // copy, so with({"Directives"}) gives eight names ending in "Directives".
    const V base = {"Comments",   "Identifiers", "Keywords", "Numbers",
                    "Whitespace", "Strings",     "Symbols"};
    auto with = [&](V P_EXTRA) {
        V v = base;
        v.insert(v.end(), P_EXTRA.begin(), P_EXTRA.end());
        return v;
    };
    // Initialised on the first call only; keys are upper-case short names, and the empty key holds
    // the fallback shape.
    static const std::map<std::string, TreeShape> shapes = {
        {"PAS", {with({"Directives"}), {"Default Filter", "Nested Comments"}}},
        {"FPC", {with({"Directives"}), {"Default Filter", "Nested Comments"}}},
        {"CPP", {with({"Invalid", "Direct", "Assembler"}), {"Default Filter"}}},
        {"JAVA", {with({"Invalid", "Document"}), {"Default Filter"}}},
        {"PERL", {with({"Variables", "Invalid", "Operator", "Pragma"}), {"Default Filter"}}},
        {"HTML",
         {{"Comments", "Identifiers", "Keywords", "Whitespace", "Symbols", "Text", "Undefined Key",
           "Value"},
          {"Default Filter"}}},
        {"XML",
         {{"Comments", "Dot", "Whitespace", "Symbols", "Text", "Attribute", "Attribute Value",
           "CDATA", "Doc Type", "Element", "Element Ref", "Namespace", "Namespace Attribute Value",
           "Processing Instruction"},
          {"Default Filter", "Parse Braces"}}},
        {"LFM",
         {{"Comments", "Identifiers", "Keywords", "Numbers", "Whitespace", "Strings"},
          {"Default Filter"}}},
        {"SH",
         {with({"Secondary Keywords", "Var"}),
          {"Active Dot", "Default Filter", "Secondary Keywords"}}},
        {"CSS", {base, {"Default Filter"}}},
        {"BAS", {base, {"Default Filter"}}},
        {"PHP", {with({"Variables", "Invalid Symbols"}), {"Default Filter"}}},
        {"TEX",
         {{"Comments", "Whitespace", "Text", "Braces", "Brackets", "Control Sequences",
           "Math Mode"},
          {"Default Filter"}}},
        {"SQL",
         {with({"Variables", "Data Type", "Default Package", "Exceptions", "Functions", "PLSQL",
                "SQL Plus", "TableNames"}),
          {"Default Filter", "Table Names", "SQL Dialect"}}},
        {"PYTHON",
         {with(
              {"Document Strings", "Floats", "Non Key", "Octal", "System", "Hexadecimal", "Error"}),
          {"Default Filter"}}},
        {"",
         {{"Comments", "Constants", "Dot", "Entity", "Identifiers", "Keywords", "Numbers",
           "Objects", "Pre-Processing Directives", "Whitespace", "Strings", "Symbols", "Variables"},
          {"Active Dot", "Comments", "Constants", "Default Filter",
           "Detect Pre-Processor Directives", "Dollar Variables", "Entity", "IdentifierChars",
           "Keywords", "MarkUp", "Objects", "StringDelimiter"}}},
    };
    const auto it = shapes.find(P_SAUPPER);
    // Any other name, for example "RUBY", gets the empty key's shape; at cannot throw because that
    // key is always in the map.
    return it == shapes.end() ? shapes.at("") : it->second;
}

// Linear search over the bindings; gives 0 when no node of that section has the caption, which
// SyntaxNode then turns into null.
int iTagOf(Section P_ESECTION, const std::string& P_SACAPTION) {
    const std::vector<Binding>& b = SyntaxBindings();
    for (size_t i = 0; i < b.size(); ++i) {
        if (b[i].eSection == P_ESECTION && b[i].Node.saCaption == P_SACAPTION) {
            // Plus one keeps 0 free to mean no node.
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

TSyntaxSection SectionOf(Section P_ESECTION, const std::vector<std::string>& P_CAPTIONS) {
    // Takes the section caption from kSections by the enum value and looks up each child's tag in
    // turn, so children keep the order P_CAPTIONS gives.
    TSyntaxSection s{kSections[P_ESECTION], {}};
    for (const std::string& caption : P_CAPTIONS) {
        s.Children.push_back({caption, iTagOf(P_ESECTION, caption)});
    }
    return s;
}
} // namespace

const std::vector<TOptNode>& EditorNodes() {
    // Built once on the first call; the same vector is returned after that.
    static const std::vector<TOptNode> nodes = BuildEditorNodes();
    return nodes;
}

std::vector<TSyntaxSection> SyntaxTree(const std::string& P_SANAME) {
    // Upper-cased so any letter case finds its shape, e.g. "pas" and "Pas" both give "PAS"; the
    // cast to unsigned char keeps std::toupper defined for chars above 127.
    std::string upper = P_SANAME;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const TreeShape& shape = ShapeOf(upper);
    // Every language gets the same eight command nodes.
    const std::vector<std::string> commands = {
        "Compile", "Run", "Save when compiled or run", "User1", "User2", "User3", "User4", "User5"};
    // The shape's char pointers are copied into strings for SectionOf; the sections come back in
    // the order Colors, Commands, Properties.
    return {SectionOf(Colors, {shape.Colors.begin(), shape.Colors.end()}),
            SectionOf(Commands, commands),
            SectionOf(Properties, {shape.Properties.begin(), shape.Properties.end()})};
}

const TOptNode* SyntaxNode(int P_ITAG) {
    const std::vector<Binding>& b = SyntaxBindings();
    // Valid tags run from 1 to the number of bindings; 0, negatives and larger values give null.
    // Tag 54 gives b[53], the "Compile" node.
    if (P_ITAG < 1 || P_ITAG > static_cast<int>(b.size())) {
        return nullptr;
    }
    return &b[P_ITAG - 1].Node;
}

// Reads any number field widened to 64 bits; a bool gives 0 or 1, and a string or word list gives
// 0.
int64_t iFieldValue(const TOptTarget& P_FIELD) {
    return std::visit(
        [](auto* p) -> int64_t {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_arithmetic_v<T>) {
                return static_cast<int64_t>(*p);
            } else {
                return 0;
            }
        },
        P_FIELD);
}

void SetFieldValue(const TOptTarget& P_FIELD, int64_t P_IVALUE) {
    std::visit(
        [P_IVALUE](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            // A bool stores true for any nonzero value, e.g. 2; other number types take the cast
            // below, so 300 into a uint8_t stores 44; strings and word lists are left untouched.
            if constexpr (std::is_same_v<T, bool>) {
                *p = P_IVALUE != 0;
            } else if constexpr (std::is_arithmetic_v<T>) {
                // Narrower fields take the low bits.
                *p = static_cast<T>(P_IVALUE);
            }
        },
        P_FIELD);
}

std::string saFieldText(TOptKind P_EKIND, const TOptTarget& P_FIELD) {
    // A Words item must hold a VFC_XDL pointer: std::get throws std::bad_variant_access otherwise.
    if (P_EKIND == K::Words) {
        std::string sa;
        VFC_XDL& list = *std::get<VFC_XDL*>(P_FIELD);
        // Each name is followed by a newline, so the words a and b give "a\nb\n"; an empty list
        // appends nothing.
        for (bool ok = list.MoveFirst(); ok; ok = list.MoveNext()) {
            sa += list.Item_saName() + "\n";
        }
        return sa;
    }
    // A Text or FontName field returns its string as stored, so an empty font name comes back
    // empty rather than as "default"; any other field prints its number in decimal, a bool as 0 or
    // 1.
    if (const auto* sa = std::get_if<std::string*>(&P_FIELD)) {
        return **sa;
    }
    return std::to_string(iFieldValue(P_FIELD));
}

void StoreFieldText(TOptKind P_EKIND, const TOptTarget& P_FIELD, const std::string& P_SATEXT) {
    if (P_EKIND == K::Words) {
        VFC_XDL& list = *std::get<VFC_XDL*>(P_FIELD);
        // The list is emptied first so the memo's text replaces the words instead of adding to
        // them; blanks, tabs and line ends are passed as the separators.
        list.DeleteAll();
        AppendWords(list, P_SATEXT, " \t\r\n");
    } else if (const auto* sa = std::get_if<std::string*>(&P_FIELD)) {
        // The font name "default" stands for the platform's default font.
        **sa = (P_EKIND == K::FontName && P_SATEXT == "default") ? std::string() : P_SATEXT;
    } else {
        // The parsed 64-bit value goes through SetFieldValue, so it is narrowed to the field's
        // width there.
        SetFieldValue(P_FIELD, i8Val(P_SATEXT));
    }
}
