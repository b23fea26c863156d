// Pictures of the load-assumption dialog in each mode and of the snow dialog, in German,
// English and French, with the texts each language must show.
#include "LoadDialogTestSupport.h"

#include "loads/dialogs/Lastannahmen.h"
#include "loads/LastDat.h"
#include "loads/LastDatDE.h"
#include "loads/LastDatNL.h"
#include "loads/LastDatSpec.h"
#include "loads/SnowValue.h"
#include "platform/ui/testing/ScriptedUser.h"

using kvtest::DialogView;
using kvtest::ScriptedUser;

namespace {

class LoadDialogScreenshots : public LoadDialogTest {};

// For each language the test opens the load dialog for three countries and the snow dialog for
// two. Every script is recorded first and played when the Run function opens the dialog, so the
// captured locals must live until that call returns.
TEST_F(LoadDialogScreenshots, EachModeAndTheSnowDialogInGermanAndEnglish) {
    for (const char* lang : {"de", "en", "fr"}) {
        SCOPED_TRACE(lang);
        if (std::string(lang) == "en") {
            // German needs no library, as the fixture and the end of each round leave the built-in
            // resources active. A missing library ends the test, since the later texts would be in
            // the wrong language.
            ASSERT_TRUE(LoadResourceLibrary(CString(KV_PROGRAM_DIR "/KaveroENU.dll")));
        } else if (std::string(lang) == "fr") {
            ASSERT_TRUE(LoadResourceLibrary(CString(KV_PROGRAM_DIR "/KaveroFRA.dll")));
        }
        const std::string l(lang);
        const double L = 3.0, B1 = 1.2, B2 = 1.2;
        for (UINT country : {la::kCountryDE, la::kCountryNL, la::kCountryGB}) {
            la::CLastDat loads;
            loads.Reset(country);
            // Used in the picture names only, so that the countries do not overwrite each other's
            // files.
            const std::string c = country == la::kCountryDE   ? "de"
                                  : country == la::kCountryNL ? "nl"
                                                              : "gb";
            ScriptedUser user;
            user.In(240)
                .Check([&](DialogView& v) {
                    EXPECT_EQ(v.Caption(), CString(l == "en"   ? L"Load assumptions"
                                                   : l == "fr" ? L"Hypothèses de charge"
                                                               : L"Lastannahmen"));
                    EXPECT_EQ(v.Text(2), CString(l == "en"   ? L"Cancel"
                                                 : l == "fr" ? L"Annuler"
                                                             : L"Abbrechen"));
                    // The name of the standard is compared for German and English only; in French
                    // just the picture is taken.
                    if (country == la::kCountryDE && l != "fr") {
                        EXPECT_EQ(v.Text(1198),
                                  CString(l == "en"
                                              ? L"Standard method according to DIN 1055-4 2005-03"
                                              : L"Regelverfahren gemäß DIN 1055-4 2005-03"));
                    }
                })
                .Screenshot(LoadDialogShot(l + "_" + c + "_mode0"));
            user.Click(1198).Screenshot(LoadDialogShot(l + "_" + c + "_mode1"));
            user.Click(1202).Screenshot(LoadDialogShot(l + "_" + c + "_mode2"));
            // The speed converter is opened from the German page only, once per language, so its
            // picture name carries no country.
            if (country == la::kCountryDE) {
                user.Click(1233)
                    .In(241)
                    .Check([&](DialogView& v) {
                        EXPECT_EQ(v.Caption(), CString(l == "en"   ? L"Wind speed"
                                                       : l == "fr" ? L"Vitesse du vent"
                                                                   : L"Windgeschwindigkeit"));
                    })
                    .Screenshot(LoadDialogShot(l + "_speed"))
                    .PressEscape()
                    .In(240);
            }
            // Closes the dialog without confirming; hence the false result of the run below.
            user.PressEscape();
            std::wstring err;
            EXPECT_FALSE(RunLastannahmen(kElementFacade, &L, &B1, &B2, 1, loads, err));
            // Fails when steps of the script were left over, for example because an expected
            // dialog did not open.
            EXPECT_TRUE(user.Done());
        }
        // Two countries cover both forms of the snow dialog: the German position shows the zones,
        // the Dutch one the typed load.
        for (UINT country : {la::kCountryDE, la::kCountryNL}) {
            la::CLastDat loads;
            loads.Reset(country);
            CSnowValue value;
            ScriptedUser user;
            user.In(271)
                .Check([&](DialogView& v) {
                    EXPECT_EQ(v.Caption(), CString(l == "en"   ? L"Snow load"
                                                   : l == "fr" ? L"Charge de neige"
                                                               : L"Schneelast"));
                })
                .Screenshot(
                    LoadDialogShot(l + "_snow_" + (country == la::kCountryDE ? "zones" : "typed")));
            user.PressEscape();
            std::wstring err;
            EXPECT_FALSE(RunSchneelast(value, loads, err));
            EXPECT_TRUE(user.Done());
        }
        // Back to the built-in resources before the next language. If an assertion ends the test
        // early, the fixture's TearDown does this.
        ResetResourceModule();
    }
}

} // namespace
