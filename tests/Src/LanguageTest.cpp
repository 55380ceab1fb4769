/*
 * Exercises the choice of the program's language: which catalogues exist, what selecting one
 * changes, and which locale follows from the setting. The setting and the active translation
 * outlive a single test, so the fixture puts both back to German, the language of the source
 * texts, before and after each one. A single probe text shows which catalogue is in effect, and
 * console output is compared word for word, so rewording a log line breaks these tests.
 */
#include "Language.h"
#include "LanguageChanges.h"
#include "Settings.h"
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The languages each program ships a catalogue for.
const std::vector<const char*> SHIPPED = {
#if PRODUCT_ORVANE
    "BR", "CN", "CZ", "ES", "FI", "FR", "IT", "JP", "KR", "PL", "RU", "UK", "US",
#else
    "FR",
    "UK",
    "US",
#endif
};

// Looked up anew on each call, so the result follows the catalogue selected at that moment.
// Without a translation Qt hands back the source text "n.v.".
QString NotAvailable()
{
    return QCoreApplication::translate("QObject", "n.v.");
}

class Language : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings.applLanguage = LangCC("DE");
        ASSERT_TRUE(SelectLanguage(LangCC("DE")));
        // Language changes reach widgets as posted events; delivering them here keeps them out of
        // a test that counts changes.
        DeliverPostedEvents();
    }
    void TearDown() override
    {
        // Also replaces a setting that a test wrote directly, without selecting a catalogue.
        SelectLanguage(LangCC("DE"));
        DeliverPostedEvents();
    }
};

} // namespace

TEST_F(Language, GermanAndEveryShippedCatalogueCanBeSelected)
{
    testing::internal::CaptureStdout();
    const bool german = HasLanguage(LangCC("DE"));
    // The capture ends before the first expectation, as a failure message printed meanwhile would
    // land in the captured text.
    const std::string listed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(german);
    // The first call of the run lists the catalogues it finds.
    if (!listed.empty()) {
        std::string expected;
        // The lines are joined in the order of SHIPPED, so that order is part of what is compared.
        for (const char* code : SHIPPED)
            expected += std::string("[" PRODUCT_NAME "] Translation ") + code + " available\n";
        EXPECT_EQ(expected, listed);
    }
    for (const char* code : SHIPPED)
        EXPECT_TRUE(HasLanguage(LangCC(code))) << code;
    // "EN" is no code of its own: English goes by "UK" and "US".
    for (const char* code : {"NL", "EN", "--", "VN"})
        EXPECT_FALSE(HasLanguage(LangCC(code))) << code;
}

TEST_F(Language, SelectingACatalogueRecordsItAndReportsTheLanguage)
{
    for (const char* code : SHIPPED) {
        testing::internal::CaptureStdout();
        const bool selected = SelectLanguage(LangCC(code));
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(selected) << code;
        EXPECT_EQ(LangCC(code), settings.applLanguage) << code;
        // The name comes from the locale just selected, so "UK" and "US" both expect "English" in
        // the log.
        const std::string name = QLocale::languageToString(GetLocal().language()).toStdString();
        EXPECT_EQ(std::string("[" PRODUCT_NAME "] Language set: ") + name + "\n", log) << code;
    }
}

TEST_F(Language, EnglishCatalogueTranslatesAndGermanRestoresTheSources)
{
    LanguageChangeCounter window;
    ASSERT_TRUE(SelectLanguage(LangCC("UK")));
    EXPECT_EQ(QString("n/a"), NotAvailable());
    DeliverPostedEvents();
    // The events of the switch to English are delivered by now; from zero, only the switch to
    // German counts.
    window.changes = 0;

    testing::internal::CaptureStdout();
    const bool selected = SelectLanguage(LangCC("DE"));
    EXPECT_EQ("[" PRODUCT_NAME "] Language set: German\n", testing::internal::GetCapturedStdout());
    ASSERT_TRUE(selected);
    EXPECT_EQ(QString("n.v."), NotAvailable());
    EXPECT_EQ(LangCC("DE"), settings.applLanguage);
    // The emptied translator sends no change of its own; the window still
    // has to retranslate.
    DeliverPostedEvents();
    EXPECT_GE(window.changes, 1);
}

TEST_F(Language, UnknownLanguageFailsAndChangesNothing)
{
    // Starting from a language other than German tells an untouched state from a fall back to
    // German.
    ASSERT_TRUE(SelectLanguage(LangCC("US")));
    for (const char* code : {"NL", "--"}) {
        testing::internal::CaptureStdout();
        const bool selected = SelectLanguage(LangCC(code));
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(selected);
        const std::string expected =
            std::string("[Application] Invalid translation \"trans") + LangCC(code).ToStr() + ".qm\"\n";
        EXPECT_EQ(expected, log);
        EXPECT_EQ(LangCC("US"), settings.applLanguage);
        EXPECT_EQ(QString("n/a"), NotAvailable());
    }
}

TEST_F(Language, CompleteCataloguesTranslateTheTexts)
{
    for (const char* code : SHIPPED) {
        // As a std::string, the comparison below is of text, not of pointers.
        const std::string c = code;
        if (c == "PL" || c == "RU")
            continue; // placeholders
        ASSERT_TRUE(SelectLanguage(LangCC(code))) << code;
        EXPECT_NE(QString("n.v."), NotAvailable()) << code;
        // An empty translation would also differ from "n.v.", so it is ruled out separately.
        EXPECT_FALSE(NotAvailable().isEmpty()) << code;
    }
}

#if PRODUCT_ORVANE
// Selecting a placeholder succeeds, yet the lookup finds no translation and yields the source
// text.
TEST_F(Language, PlaceholderCataloguesKeepTheGermanTexts)
{
    for (const char* code : {"PL", "RU"}) {
        ASSERT_TRUE(SelectLanguage(LangCC(code)));
        EXPECT_EQ(QString("n.v."), NotAvailable()) << code;
    }
}
#endif

TEST_F(Language, LocaleFollowsTheSettings)
{
    struct
    {
        const char* code;
        QLocale::Language language;
    } cases[] = {
        {"DE", QLocale::German},
        {"UK", QLocale::English},
        {"US", QLocale::English},
        {"JP", QLocale::Japanese},
        {"CN", QLocale::Chinese},
        {"CZ", QLocale::Czech},
        {"BR", QLocale::Portuguese},
        {"KR", QLocale::Korean},
        {"FR", QLocale::French},
        {"ES", QLocale::Spanish},
        {"IT", QLocale::Italian},
        {"FI", QLocale::Finnish},
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
        {"VN", QLocale::Vietnamese},
#endif
    };
    for (const auto& c : cases) {
        // The locale is read from the settings, whether or not a catalogue
        // was selected.
        settings.applLanguage = LangCC(c.code);
        EXPECT_EQ(c.language, GetLocal().language()) << c.code;
    }
    settings.applLanguage = LangCC("UK");
    // Kept as a copy, since the next call reads the changed setting; both English codes must give
    // an equal locale.
    const QLocale uk = GetLocal();
    settings.applLanguage = LangCC("US");
    EXPECT_EQ(uk, GetLocal());
}
