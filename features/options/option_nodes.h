// The nodes of the options dialog's two trees and what each node edits: one table row per
// setting, read by the dialog to build its panels and to move values between them and the
// working copy.
#pragma once

#include "settings/editor_options.h"
#include "settings/enums.h"
#include "settings/lang_options.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// What one control of a panel edits.
enum class TOptKind {
    Check,    // a check box on a bool
    Number,   // an edit on an integer: decimal, text that is no number stores 0
    Text,     // an edit on a string, stored as typed
    List,     // a sorted choice list on an enumerated setting; no choice stores nothing
    Color,    // a colour box on a colour
    Words,    // a memo on a word list, one word a line
    FontName, // the font name list: "default" stands for the empty name
};

using TOptTarget = std::variant<bool*, int32_t*, int16_t*, uint8_t*, std::string*, VFC_XDL*>;

// The objects a node's fields live in: the working copy, and the language the Syntax page edits.
struct TOptOwners {
    TQXEditorOptions* Editor = nullptr;
    TQXLangOptions* Lang = nullptr;
};

struct TOptItem {
    std::string saCaption;
    TOptKind eKind;
    std::function<TOptTarget(const TOptOwners&)> Field;
    // Display names and values of a List item, in display order.
    TQXEnumTable Choices = {};
    // What a List item stores when no entry is chosen; unset: nothing.
    std::optional<int32_t> iNoChoice = {};
};

// How a node's items are shown.
enum class TOptPanel {
    Single,    // one control titled with the node's caption
    CheckList, // a sorted check list; each entry is matched to its item by caption
    Form,      // several labelled controls under a fixed title
    Attri,     // a colour attribute: three colours, style and style mask, and a sample line
    Font,      // the font form with the platform's font dialog
};

struct TOptNode {
    std::string saCaption;
    TOptPanel ePanel;
    std::vector<TOptItem> Items;
    // The hint of the panel's title; the title itself: the caption unless set here.
    std::string saHint = {};
    std::string saTitle = {};
};

// The Editor tree's nodes in tree order; their fields live in TOptOwners::Editor.
const std::vector<TOptNode>& EditorNodes();

// The Syntax tree of one language: three top-level nodes, each with its children's tags.
struct TSyntaxChild {
    std::string saCaption;
    int iTag;
};
struct TSyntaxSection {
    std::string saCaption;
    std::vector<TSyntaxChild> Children;
};
// P_SANAME is the language's short name in any letter case.
std::vector<TSyntaxSection> SyntaxTree(const std::string& P_SANAME);
// The node bound to a tag of SyntaxTree; null for a tag bound to nothing (the top-level nodes
// carry 0). Its fields live in TOptOwners::Lang.
const TOptNode* SyntaxNode(int P_ITAG);

// Moving values between a control's text or choice and a field.
std::string saFieldText(TOptKind P_EKIND, const TOptTarget& P_FIELD);
void StoreFieldText(TOptKind P_EKIND, const TOptTarget& P_FIELD, const std::string& P_SATEXT);
int64_t iFieldValue(const TOptTarget& P_FIELD);
void SetFieldValue(const TOptTarget& P_FIELD, int64_t P_IVALUE);
