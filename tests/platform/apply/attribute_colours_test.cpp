// The language attributes as the control draws them, for every highlighter: each style shows
// the colours of the one attribute that claims it, "no colour" falls back to the editor's
// colours, and the styles left alone take none of the attributes' colours.
#include "platform/apply/apply_settings.h"
#include "platform/apply/colors.h"
#include "platform/editor/vare_editor.h"
#include "platform/highlighters/highlighter.h"
#include "platform/highlighters/language_table.h"
#include "settings/editor_options.h"
#include "tests/platform/apply/control_reading.h"
#include "tests/platform/lang_attri_name.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

class AttributeColoursTest : public ::testing::Test {
protected:
    void SetUp() override { options.LoadDefaults(); }

    // The settings of the highlighter's language: the factory ones, or fresh ones for the
    // dedicated highlighters without a factory language (PAS); "TEXT" for the configurable one.
    TQXLangOptions& LangOf(const THighlighterInfo& P_INFO) {
        const std::string name = *P_INFO.saLanguage ? P_INFO.saLanguage : "TEXT";
        if (options.LangXDL.FoundItem_saName(name)) {
            return *TQXEditorOptions::LangOptionsOf(options.LangXDL.lpItem);
        }
        own.push_back(std::make_unique<TQXLangOptions>(name, ""));
        return *own.back();
    }

    std::unique_ptr<VareEditor> EditorWith(const THighlighterInfo& P_INFO, TQXLangOptions& P_LANG) {
        auto ed = std::make_unique<VareEditor>();
        InstallHighlighter(*ed, *P_INFO.saLanguage ? P_INFO.saLanguage : "TEXT");
        ApplyEditorOptions(*ed, options);
        ApplyLanguageOptions(*ed, P_LANG);
        return ed;
    }

    TQXEditorOptions options;
    std::vector<std::unique_ptr<TQXLangOptions>> own;
};

TEST_F(AttributeColoursTest, NoColourIsTheEditorsTextColourAndBackground) {
    // White on black: a lexer colour left in place would draw dark text on black.
    options.Color = 0x000000;
    options.Font.Color = 0xFFFFFF;
    for (const bool bAllWithout : {false, true}) {
        for (const THighlighterInfo* info : AllHighlighterInfos()) {
            TQXLangOptions& lang = LangOf(*info);
            for (const TAttriStyles& a : info->attributes) {
                TQXAttri& attri = (lang.*a.lpAttri);
                if (bAllWithout) {
                    attri.Foreground = clNoColor;
                    attri.Background = clNoColor;
                }
            }
            auto ed = EditorWith(*info, lang);
            for (const TAttriStyles& a : info->attributes) {
                const TQXAttri& attri = (lang.*a.lpAttri);
                const QColor fg = ColorToQColor(attri.Foreground);
                const QColor bg = ColorToQColor(attri.Background);
                for (int s : a.styles) {
                    EXPECT_EQ(StyleFore(*ed, s), fg.isValid() ? fg : QColor(Qt::white))
                        << info->saName << " " << saLangAttriName(a.lpAttri) << " style " << s;
                    EXPECT_EQ(StyleBack(*ed, s), bg.isValid() ? bg : QColor(Qt::black))
                        << info->saName << " " << saLangAttriName(a.lpAttri) << " style " << s;
                }
            }
        }
    }
}

TEST_F(AttributeColoursTest, EachStyleShowsExactlyItsAttribute) {
    for (const THighlighterInfo* info : AllHighlighterInfos()) {
        TQXLangOptions& lang = LangOf(*info);
        // A colour of its own for every attribute the highlighter copies.
        std::set<QRgb> given;
        int32_t next = 0x0A0B01;
        for (const TAttriStyles& a : info->attributes) {
            TQXAttri& attri = (lang.*a.lpAttri);
            attri.Foreground = next;
            given.insert(ColorToQColor(next).rgb());
            next += 0x000102;
        }
        auto ed = EditorWith(*info, lang);
        for (const TAttriStyles& a : info->attributes) {
            const QColor want = ColorToQColor((lang.*a.lpAttri).Foreground);
            for (int s : a.styles) {
                EXPECT_EQ(StyleFore(*ed, s), want)
                    << info->saName << " " << saLangAttriName(a.lpAttri) << " style " << s;
            }
        }
        for (int s : info->leftAlone) {
            EXPECT_FALSE(given.count(StyleFore(*ed, s).rgb()))
                << info->saName << " style " << s << " is left alone but shows an attribute";
        }
    }
}

} // namespace
