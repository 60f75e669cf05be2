#!/usr/bin/env python3
"""Writes expected_defaults.cfg: the configuration file the editor must write for its factory
settings, worked out from the documented factory tables and file layout. It is kept apart from
the C++ writer on purpose, so that the two can check each other; run it only when the documented
factory settings or layout change."""
import os

NOCOLOR = 0x1FFFFFFF
HIGHLIGHT = 0x8000000D - (1 << 32)
HIGHLIGHTTEXT = 0x8000000E - (1 << 32)
BTNFACE = 0x8000000F - (1 << 32)
RULE = "// " + "=" * 65

lines = []


def out(s):
    lines.append(s)


def tf(b):
    return "TRUE" if b else "FALSE"


def attri(prefix, bg=NOCOLOR, fg=NOCOLOR, frame=NOCOLOR, bold=False, italic=False,
          strike=False, underline=False):
    out(f"{prefix}Background={bg}")
    out(f"{prefix}Foreground={fg}")
    out(f"{prefix}FrameColor={frame}")
    out(f"{prefix}Style.bold={tf(bold)}")
    out(f"{prefix}Style.italic={tf(italic)}")
    out(f"{prefix}Style.strikeout={tf(strike)}")
    out(f"{prefix}Style.underline={tf(underline)}")
    for f in ("bold", "italic", "strikeout", "underline"):
        out(f"{prefix}StyleMask.{f}=FALSE")


# ---- header
out(RULE)
out("//")
out("//  Vesko Vare")
out("//")
out('//  Lines are key=value. Editor-wide settings begin with "global.",')
out('//  file extensions with "global.ext=" and the settings of one language')
out('//  with "lang." and the language\'s short name.')
out("//")
out(RULE)
out("// Vesko Text Editor Options")
out(RULE)
out("// This file was not intended to be editted manually, so just back")
out("// it up first if you want to play around and possibly break things.")
out(RULE)

# ---- languages of the factory table: short, display, extensions, filter
LANGS = [
    ("BAS", "BAS", ["bas"], "All Files | *.* | Basic | *.bas"),
    ("CPP", "C++", ["c", "cpp", "h"], "C|*.c|C++|*.cpp|C/C++ Header Files|*.h|All Files|*.*"),
    ("CSS", "CSS - Cascading Style Sheets", ["css"], "CSS|*.css|All Files|*.*"),
    ("DBP", "Darkbasic Pro", ["dba", "dbpro"], "Darkbasic|*.dba|Darkbasic Project|*.dbpro|All Files|*.*"),
    ("FPC", "FreePascal", ["pas", "pp", "inc"], "Programs|*.pas|Units|*.pp|Includes|*.inc|All Files|*.*"),
    ("HTML", "HTML - HyperText Markup Language", ["html", "htm", "qaz"],
     "Html|*.html|Htm|*.htm|QAZ Templates|*.qaz|All Files|*.*"),
    ("HLSL", "High Level Shader Language", ["hlsl", "fx", "fxh"],
     "HLSL|*.hlsl|FX|*.fx|FX Headers|*.fxh|All Files|*.*"),
    ("JAVA", "Java", ["java"], "Javascript|*.js|Java Source|*.j|All Files|*.*"),
    ("LFM", "Lazarus Form Module", ["lfm"], "Lazarus form Module|*.lfm|All Files|*.*"),
    ("PHP", "PHP", ["php"], "PHP|*.php|All Files|*.*"),
    ("SH", "POSIX Shell Script", ["sh"], "POSIX Script|*.sh|All Files|*.*"),
    ("PERL", "Perl", ["pl"], "Perl|*.pl|All Files|*.*"),
    ("PYTHON", "Python", ["py"], "Python|*.py|All Files|*.*"),
    ("SQL", "SQL", ["sql"], "SQL|*.sql|All Files|*.*"),
    ("TEX", "TEX", ["tex"], "TEXT|*.tex|All Files|*.*"),
    ("TEXT", "Text Files", ["txt", "cfg", "ini", "log", "csv"],
     "Text|*.txt|Config|*.cfg|CSV|*.csv|INI|*.ini|Logs|*.log|All Files|*.*"),
    ("XML", "XML", ["xml"], "XML|*.xml|All Files|*.*"),
]

# ---- extension lines, sorted by extension in byte order
exts = sorted(((e, s) for s, _, es, _ in LANGS for e in es), key=lambda p: p[0].encode())
assert len(exts) == 30
for e, s in exts:
    out(f"global.ext={s}={e}")

# ---- editor-wide lines
out("global.defaultlang=TEXT")
out("global.SpecialSNRMsgRead=FALSE")
out("global.ColumnModeMsgRead=FALSE")
out("global.SpecialSNR=FALSE")
out("global.BlockIndent=2")
out("global.BookMarkOptions.DrawBookMarksfirst=TRUE")
out("global.BookMarkOptions.EnableKeys=TRUE")
out("global.BookMarkOptions.GlyphsVisible=TRUE")
out("global.BookMarkOptions.LeftMargin=2")
out("global.BookMarkOptions.Xoffset=12")
out("global.Borderspacing.Around=0")
out("global.Borderspacing.Bottom=0")
out("global.Borderspacing.CellAlignHorizontal=Fill")
out("global.Borderspacing.CellAlignVertical=Fill")
out("global.Borderspacing.InnerBorder=0")
out("global.Borderspacing.Left=0")
out("global.Borderspacing.Right=0")
out("global.Borderspacing.Top=0")
out("global.BorderStyle=Single")
out("global.BracketHighlightStyle=Both")
attri("global.BracketMatchColor.", bold=True)
out("global.Color=16777215")
out("global.DefaultSelectionMode=Normal")
out("global.ExtraCharSpacing=0")
out("global.ExtraLineSpacing=0")
attri("global.FoldedCodeColor.", fg=0x808080, frame=0x808080)
out("global.Font.CharSet=ANSI")
out("global.Font.Color=0")
out("global.Font.Height=-13")
out("global.Font.Name=Courier New")
out("global.Font.Orientation=0")
out("global.Font.Pitch=Fixed")
out("global.Font.Quality=Draft")
out("global.Font.Size=10")
for f in ("bold", "italic", "strikeout", "underline"):
    out(f"global.Font.Style.{f}=False")
out("global.Gutter.Autosize=TRUE")
out(f"global.Gutter.Color={BTNFACE}")
out("global.Gutter.Cursor=IBeam")
out("global.Gutter.LeftOffset=0")
out("global.Gutter.RightOffset=0")
out("global.Gutter.Visible=TRUE")
out("global.Gutter.Width=57")
out("global.HideSelection=FALSE")
attri("global.HighlightAllColor.", bg=HIGHLIGHT, fg=HIGHLIGHTTEXT)
attri("global.IncrementColor.", bg=HIGHLIGHT, fg=HIGHLIGHTTEXT)
attri("global.LineHighLightColor.")
out("global.MaxLeftChar=1024")
out("global.MaxUndo=1024")
attri("global.MouseLinkColor.", fg=0xFF0000)
OPTIONS_ON = {"AutoIndent", "BracketHighlight", "GroupUndo", "ScrollPastEol", "SmartTabs",
              "TabsToSpaces", "TrimTrailingspaces"}
for n in ["AltSetsColumnMode", "AutoIndent", "AutoIndentOnPaste", "AutoSizeMaxScrollWidth",
          "BracketHighlight", "DisableScrollArrows", "DoubleClickSelectsLine", "DragDropEditing",
          "DropFiles", "EnhanceHomeKey", "GroupUndo", "HalfPageScroll", "HideRightMargin",
          "HideShowScrollBars", "KeepCaretX", "NoCaret", "NoSelection", "PersistentCaret",
          "RightMouseMovesCursor", "ScrollByOneLess", "ScrollHintfollows", "ScrollPastEof",
          "ScrollPastEol", "ShowCtrlMouseLinks", "ShowScrollHint", "ShowSpecialChars",
          "SmartTabDelete", "SmartTabs", "SpacesToTabs", "TabIndent", "TabsToSpaces",
          "TrimTrailingspaces"]:
    out(f"global.Options.{n}={tf(n in OPTIONS_ON)}")
for n in ["CaretSkipsSelection", "AlwaysHideVisibleCaret", "EnhanceEndKey", "FoldedCopyPaste",
          "PersistentBlock", "OverwriteBlock", "AutoHideCursor"]:
    out(f"global.Options2.{n}={tf(n in ('FoldedCopyPaste', 'OverwriteBlock'))}")
out("global.RightEdge=80")
out("global.RightEdgeColor=12632256")
out("global.ScrollBars=Both")
attri("global.SelectedColor.", bg=HIGHLIGHT, fg=HIGHLIGHTTEXT)
out("global.TabWidth=8")
out("global.WantTabs=FALSE")
out("global.HighlightLimitMB=64")

# ---- the factory look of each language: attribute name -> keyword arguments of attri()
B, U = {"bold": True}, {"underline": True}


def fg(c, **kw):
    return dict(fg=c, **kw)


def bg(c, **kw):
    return dict(bg=c, **kw)


BAS = {"CommentAttri": fg(0x008000), "IdentifierAttri": {}, "KeyAttri": fg(0xFF0000, **B),
       "NumberAttri": dict(B), "SpaceAttri": {}, "StringAttri": fg(0x0000FF), "SymbolAttri": {}}
CONFIGURABLE = dict(BAS, ConstantAttri=fg(0x000080), DotAttri=fg(0x00FF00),
                    EntityAttri=fg(0x800080), ObjectAttri=fg(0x008080, **B),
                    PreprocessorAttri=fg(0x808080), VariableAttri=fg(0x808000, **B))
LOOK = {
    "BAS": BAS, "CSS": BAS,
    "CPP": dict(BAS, InvalidAttri=fg(0x0000FF, **U), DirectAttri=fg(0x808080, **B),
                AsmAttri=fg(0x008080, **B)),
    "FPC": dict(BAS, DirectiveAttri=bg(0x808080, **B)),
    "JAVA": dict(BAS, InvalidAttri=fg(0x0000FF, **U), DocumentAttri=fg(0x808000, **B)),
    "PERL": dict(BAS, VariableAttri=fg(0x800080, **B), InvalidAttri=fg(0x0000FF, **U),
                 OperatorAttri=fg(0x008080, **B), PragmaAttri=fg(0x808000, **B)),
    "PHP": dict(BAS, VariableAttri=fg(0x808000, **B), InvalidSymbolAttri=fg(0x0000FF, **U)),
    "PYTHON": dict(BAS, SymbolAttri=fg(0x008080, **B), DocStringAttri=fg(0x00FF00),
                   FloatAttri=fg(0x00FF00), NonKeyAttri=fg(0x800000), OctalAttri=fg(0xFF00FF),
                   SystemAttri=fg(0xC0C0C0), HexAttri=fg(0x800080),
                   ErrorAttri=fg(0x0000FF, **U)),
    "SQL": dict(BAS, SymbolAttri=fg(0x808000, **B), VariableAttri=fg(0x800080, **B),
                DataTypeAttri=fg(0x808080), DefaultPackageAttri=fg(0x000080),
                ExceptionAttri=fg(0x0000FF, **U), FunctionAttri=fg(0x008080, **B),
                PLSQLAttri=fg(0x800080), SQLPlusAttri=fg(0x00FF00, **B),
                TableNameAttri=fg(0x000080, **B)),
    "LFM": {k: v for k, v in BAS.items() if k != "SymbolAttri"},
    "SH": {"CommentAttri": bg(0x008000), "IdentifierAttri": {}, "KeyAttri": bg(0xFF0000, **B),
           "NumberAttri": dict(B), "SpaceAttri": {}, "StringAttri": bg(0x0000FF),
           "SymbolAttri": fg(0x808000, **B), "SecondKeyAttri": fg(0x800080, **B),
           "VarAttri": fg(0x008080, **B)},
    "HTML": {"CommentAttri": fg(0x008000), "IdentifierAttri": {}, "KeyAttri": fg(0xFF0000, **B),
             "SpaceAttri": {}, "SymbolAttri": {}, "TextAttri": fg(0x0000FF, **U),
             "UnDefKeyAttri": fg(0x0000FF, **U), "ValueAttri": fg(0x808000, **B)},
    "XML": {"CommentAttri": fg(0x008000), "SpaceAttri": {}, "SymbolAttri": fg(0x808000, **B),
            "TextAttri": {}, "AttributeAttri": fg(0x800080), "AttributeValueAttri": fg(0xFF00FF),
            "CDATAAttri": fg(0x0000FF), "DocTypeAttri": fg(0x008080, **B),
            "ElementAttri": fg(0x800000, **B), "EntityRefAttri": fg(0xFF0000, **B),
            "NamespaceAttributeAttri": fg(0x800080),
            "NamespaceAttributeValueAttri": fg(0x800080, **B),
            "ProcessingInstructionAttri": fg(0x808080)},
    "TEX": {"CommentAttri": fg(0x008000), "SpaceAttri": {}, "TextAttri": {},
            "BraceAttri": fg(0x808000, **B), "BracketAttri": fg(0x008080, **B),
            "ControlSequenceAttri": fg(0x0000FF), "MathModeAttri": fg(0x800080)},
    "DBP": CONFIGURABLE, "HLSL": CONFIGURABLE, "TEXT": CONFIGURABLE,
}
# A fresh language object: these two attributes are not plain.
CREATED = {"ObjectAttri": fg(0x000080, **B), "VariableAttri": fg(0x800080, **B)}

CONFIG_FIELDS = {"DBP": (True, True, "DoubleQuote"), "HLSL": (True, False, "DoubleQuote"),
                 "TEXT": (False, False, "SingleQuote")}


# The factory word lists, one per line: "<language>.<list>:" and the words.
here = os.path.dirname(os.path.abspath(__file__))
WORDS = {}
with open(os.path.join(here, "factory_words.txt"), encoding="ascii") as f:
    for line in f:
        key, _, words = line.rstrip("\n").partition(":")
        WORDS[key] = words.split(" ")
assert len(WORDS["DBP.KeyWords"]) == 597
assert len(WORDS["HLSL.Constants"]) == 132
assert len(WORDS["HLSL.KeyWords"]) == 80
assert len(WORDS["HLSL.Objects"]) == 34

BUILTIN = ["PAS", "FPC", "CPP", "JAVA", "PERL", "HTML", "XML", "LFM", "SH", "CSS", "PHP", "TEX",
           "SQL", "PYTHON", "BAS"]
CFG = "cfg"
IDENT = [CFG, "PAS", "FPC", "CPP", "JAVA", "PERL", "HTML", "LFM", "SH", "CSS", "PHP", "SQL",
         "PYTHON", "BAS"]
NUMBER = [CFG, "PAS", "FPC", "CPP", "JAVA", "PERL", "LFM", "SH", "CSS", "PHP", "SQL", "PYTHON",
          "BAS"]
SYMBOL = [CFG, "PAS", "FPC", "CPP", "JAVA", "PERL", "HTML", "XML", "SH", "CSS", "PHP", "SQL",
          "PYTHON", "BAS"]
ALL = None

for uid, (short, display, _, filt) in enumerate(LANGS, start=1):
    kind = short if short in BUILTIN else CFG
    p = f"lang.{short}."

    def wanted(langs):
        return langs is ALL or kind in langs

    def A(sub, field, langs=ALL):
        if wanted(langs):
            look = LOOK[short].get(field, CREATED.get(field, {}))
            attri(p + sub, **look)

    def L(sub, value, langs=ALL):
        if wanted(langs):
            out(f"{p}{sub}={value}")

    cfgf = CONFIG_FIELDS.get(short, (False, False, "SingleQuote"))

    def words(key):
        return "".join(w + " " for w in WORDS.get(f"{short}.{key}", []))

    L("uid", uid)
    L("value", display)
    L("desc", "")
    L("user", 0)
    L("ActiveDot", "FALSE")
    A("CommentAttri.", "CommentAttri")
    for c in ("AnsiStyle", "AsmStyle", "BasStyle", "CStyle", "PasStyle", "VBStyle"):
        L(f"Comments.{c}", "FALSE", [CFG])
    A("ConstantAttri.", "ConstantAttri", [CFG])
    L("Constants", words("Constants"), [CFG])
    L("DefaultFilter", filt)
    L("DetectPreProcessor", tf(cfgf[0]), [CFG])
    L("DollarVariables", tf(cfgf[1]), [CFG])
    A("DotAttri.", "DotAttri", [CFG])
    A("EntityAttri.", "EntityAttri", [CFG])
    A("IdentifierAttri.", "IdentifierAttri", IDENT)
    L("IdentifierChars", "".join(chr(c) for c in range(0x21, 0x7F)), [CFG])
    A("KeyAttri.", "KeyAttri", IDENT)
    L("Keywords", words("KeyWords"), [CFG])
    L("MarkUp", "FALSE", [CFG])
    A("NumberAttri.", "NumberAttri", NUMBER)
    A("ObjectAttri.", "ObjectAttri", [CFG])
    L("Objects", words("Objects"), [CFG])
    A("PreProcessorAttri.", "PreprocessorAttri", [CFG])
    L("SaveOnCompile", "TRUE")
    A("SpaceAttri.", "SpaceAttri")
    A("StringAttri.", "StringAttri", NUMBER)
    L("StringDelim", cfgf[2], [CFG])
    A("SymbolAttri.", "SymbolAttri", SYMBOL)
    A("VariableAttri.", "VariableAttri", [CFG, "PERL", "PHP", "SQL"])
    L("usercompile", "compile_command_here %1")
    L("userrun", "%1")
    for i in range(1, 6):
        L(f"user{i}name", f"User &{i}")
        L(f"user{i}command", "notepad %1")
    L("nestedcomments", "FALSE")
    A("DirectiveAttri.", "DirectiveAttri", ["PAS", "FPC"])
    A("InvalidAttri.", "InvalidAttri", ["CPP", "JAVA", "PERL"])
    A("DirectAttri.", "DirectAttri", ["CPP"])
    A("ASMAttri.", "AsmAttri", ["CPP"])
    A("DocumentAttri.", "DocumentAttri", ["JAVA"])
    A("OperatorAttri.", "OperatorAttri", ["PERL"])
    A("PragmaAttri.", "PragmaAttri", ["PERL"])
    A("TextAttri.", "TextAttri", ["HTML", "XML", "TEX"])
    A("UnDefKeyAttri.", "UnDefKeyAttri", ["HTML"])
    A("ValueAttri.", "ValueAttri", ["HTML"])
    for sub, field in [("AttributeAttri.", "AttributeAttri"),
                       ("AttributeValueAttri.", "AttributeValueAttri"),
                       ("CDATAAttri.", "CDATAAttri"), ("DocTypeAttri.", "DocTypeAttri"),
                       ("ElementAttri.", "ElementAttri"), ("EntityRefAttri.", "EntityRefAttri"),
                       ("NameSpaceAttributeAttri.", "NamespaceAttributeAttri"),
                       ("NameSpaceAttributeValueAttri.", "NamespaceAttributeValueAttri"),
                       ("ProcessingInstructionAttri.", "ProcessingInstructionAttri")]:
        A(sub, field, ["XML"])
    L("WantBracesParsed", "FALSE", ["XML"])
    A("SecondKeyAttri.", "SecondKeyAttri", ["SH"])
    L("SecondKeyWords", "", ["SH"])
    A("VarAttri.", "VarAttri", ["SH"])
    A("InvalidSymbolAttri.", "InvalidSymbolAttri", ["PHP"])
    for n in ("BraceAttri", "BracketAttri", "ControlSequenceAttri", "MathModeAttri"):
        A(n + ".", n, ["TEX"])
    for n in ("DataTypeAttri", "DefaultPackageAttri", "ExceptionAttri", "FunctionAttri",
              "PLSQLAttri"):
        A(n + ".", n, ["SQL"])
    L("SQLDialect", "Standard", ["SQL"])
    A("SQLPlusAttri.", "SQLPlusAttri", ["SQL"])
    A("TableNameAttri.", "TableNameAttri", ["SQL"])
    L("TableNames", "", ["SQL"])
    for n in ("DocStringAttri", "FloatAttri", "NonKeyAttri", "OctalAttri", "SystemAttri",
              "HexAttri", "ErrorAttri"):
        A(n + ".", n, ["PYTHON"])

out(RULE)
out("// eof")
out(RULE)

with open(os.path.join(here, "expected_defaults.cfg"), "wb") as f:
    f.write("".join(s + "\r\n" for s in lines).encode("ascii"))
