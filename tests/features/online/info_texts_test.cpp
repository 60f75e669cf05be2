/*
 * Checks the about text and the status values shown for a document. The about text starts with
 * "v<version>.<revision>" up to the first CR and has no "[@" left in it. StatusValues turns a
 * TQazVare's name, language, change flag and compile exit status into display strings. A fresh
 * document shows "New Document" and "None".
 */
#include "features/documents/qazvare.h"
#include "features/online/info_texts.h"
#include "features/online/product_version.h"

#include <gtest/gtest.h>

TEST(InfoTexts, AboutStartsWithTheVersion) {
    EXPECT_EQ(iZarorEvadVersion(), 0);
    EXPECT_EQ(iZarorEvadRevision(), 67);
    const std::string sa = saAboutText(iZarorEvadVersion(), iZarorEvadRevision());
    EXPECT_EQ(sa.substr(0, sa.find('\r')), "v0.67");
    EXPECT_EQ(sa.find("[@"), std::string::npos);
    const std::string other = saAboutText(12, 3);
    EXPECT_EQ(other.substr(0, other.find('\r')), "v12.3");
}

TEST(InfoTexts, StatusValues) {
    TQazVare q;
    q.saCurrentLang = "TEXT";
    TStatusValues v = StatusValues(q, "SEANY");
    EXPECT_EQ(v.saFilename, "New Document");
    EXPECT_EQ(v.saCurrentLang, "TEXT");
    EXPECT_EQ(v.saSyntaxEditor, "SEANY");
    EXPECT_EQ(v.saChanges, "FALSE");
    EXPECT_EQ(v.saCompileStatus, "None");

    q.saFileName = "/tmp/a b.pas";
    q.saCurrentLang = "PAS";
    q.FileChanged(true);
    q.iCompileExitStatus = 0;
    v = StatusValues(q, "SEPAS");
    EXPECT_EQ(v.saFilename, "/tmp/a b.pas");
    EXPECT_EQ(v.saChanges, "TRUE");
    EXPECT_EQ(v.saCompileStatus, "0");
    q.iCompileExitStatus = 2;
    EXPECT_EQ(StatusValues(q, "SEPAS").saCompileStatus, "2");
}
