/*
 * Holds the module tree as one flat table that is built on the first call and then shared by
 * reference. Each row names its parent by index, and a nonzero title id marks a row as a module.
 * CProgrammTreeCtrl inserts the rows in order and files each module under its loaded title.
 */
#include "wizard/ModuleTree.h"

namespace {
constexpr unsigned IDS_FOLDER_FENSTER_TUER = 33642;
constexpr unsigned IDS_FOLDER_FASSADE = 33643;
constexpr unsigned IDS_FOLDER_EXTRAS = 33644;
constexpr unsigned IDS_ITEM_PFOSTEN = 33645;
constexpr unsigned IDS_ITEM_RIEGEL = 33646;
constexpr unsigned IDS_FOLDER_VERTIKALFASSADE = 33647;
constexpr unsigned IDS_FOLDER_SCHRAEGDACH = 33648;
constexpr unsigned IDS_FOLDER_SPARREN = 33650;
constexpr unsigned IDS_ITEM_EINFELDTRAEGER = 33651;
constexpr unsigned IDS_ITEM_ZWEIFELDTRAEGER = 33652;
constexpr unsigned IDS_ITEM_ARDOLIT = 61496;
// Row 10 uses this only as its text and has a title of its own, while row 15 uses it for both, so
// the two modules stay apart.
constexpr unsigned IDS_RIEGEL_GLASLAST = 33450;

constexpr unsigned IDS_TITLE_PFOSTEN_FT = 33654;
constexpr unsigned IDS_TITLE_RIEGEL_FT = 33653;
constexpr unsigned IDS_TITLE_ARDOLIT = 61495;
constexpr unsigned IDS_TITLE_PFOSTEN_LF = 33656;
constexpr unsigned IDS_TITLE_ZWEIFELD_WINSOG_ANPRALL = 33452;
constexpr unsigned IDS_TITLE_RIEGEL_LF = 33655;
constexpr unsigned IDS_TITLE_RIEGEL_VERTIKALFASSADE = 33658;
constexpr unsigned IDS_TITLE_SCHRAEGDACH = 33454;
constexpr unsigned IDS_TITLE_ZWEIFELD_LF = 33453;
constexpr unsigned IDS_TITLE_LAMELLE = 61474;
constexpr unsigned IDS_TITLE_WAERMEDEHNUNG = 33455;
constexpr unsigned IDS_TITLE_STATISCHE_WERTE = 33456;
} // namespace

const std::vector<ModuleTreeEntry>& GetModuleTreeEntries() {
    // A parent has to stand above its children, since its handle is looked up while they are
    // inserted. A row added in the middle shifts the indices below it, and the parent numbers must
    // follow. Row 8, for example, leads through 6, 5 and 4 to -1, three folders deep. Texts may
    // repeat, as in rows 1 and 6; titles may not, because they are keys.
    static const std::vector<ModuleTreeEntry> entries = {
        /* 0 */ {-1, IDS_FOLDER_FENSTER_TUER, 0},
        /* 1 */ {0, IDS_ITEM_PFOSTEN, IDS_TITLE_PFOSTEN_FT},
        /* 2 */ {0, IDS_ITEM_RIEGEL, IDS_TITLE_RIEGEL_FT},
        /* 3 */ {0, IDS_ITEM_ARDOLIT, IDS_TITLE_ARDOLIT},
        /* 4 */ {-1, IDS_FOLDER_FASSADE, 0},
        /* 5 */ {4, IDS_FOLDER_VERTIKALFASSADE, 0},
        /* 6 */ {5, IDS_ITEM_PFOSTEN, 0},
        /* 7 */ {6, IDS_ITEM_EINFELDTRAEGER, IDS_TITLE_PFOSTEN_LF},
        /* 8 */ {6, IDS_ITEM_ZWEIFELDTRAEGER, IDS_TITLE_ZWEIFELD_WINSOG_ANPRALL},
        /* 9 */ {5, IDS_ITEM_RIEGEL, IDS_TITLE_RIEGEL_LF},
        /* 10 */ {5, IDS_RIEGEL_GLASLAST, IDS_TITLE_RIEGEL_VERTIKALFASSADE},
        /* 11 */ {4, IDS_FOLDER_SCHRAEGDACH, 0},
        /* 12 */ {11, IDS_FOLDER_SPARREN, 0},
        /* 13 */ {12, IDS_ITEM_EINFELDTRAEGER, IDS_TITLE_SCHRAEGDACH},
        /* 14 */ {12, IDS_ITEM_ZWEIFELDTRAEGER, IDS_TITLE_ZWEIFELD_LF},
        /* 15 */ {11, IDS_RIEGEL_GLASLAST, IDS_RIEGEL_GLASLAST},
        /* 16 */ {-1, IDS_FOLDER_EXTRAS, 0},
        /* 17 */ {16, IDS_TITLE_LAMELLE, IDS_TITLE_LAMELLE},
        /* 18 */ {16, IDS_TITLE_WAERMEDEHNUNG, IDS_TITLE_WAERMEDEHNUNG},
        /* 19 */ {16, IDS_TITLE_STATISCHE_WERTE, IDS_TITLE_STATISCHE_WERTE},
    };
    return entries;
}
