/*
 * Names the string-table numbers that the position constructors and the project's messages use to
 * load their texts. Each value must match its entry in the string table, as nothing here checks
 * it.
 */
#pragma once
// String-table ids of the project model and its positions.

// Program titles of the position classes.
constexpr unsigned IDS_TITLE_PFOSTEN_FT = 33654;
// Post and transom ids have no fixed distance: 33654 and 33653 here, but 33446 and 33448 for wind
// pressure, so one cannot be computed from the other.
constexpr unsigned IDS_TITLE_RIEGEL_FT = 33653;
constexpr unsigned IDS_TITLE_PFOSTEN_LF = 33656;
constexpr unsigned IDS_TITLE_RIEGEL_LF = 33655;
constexpr unsigned IDS_TITLE_PFOSTEN_WINDDRUCK = 33446;
constexpr unsigned IDS_TITLE_RIEGEL_WINDDRUCK = 33448;
constexpr unsigned IDS_TITLE_ZWEIFELD_WINDDRUCK = 33451;
constexpr unsigned IDS_TITLE_ZWEIFELD_WINSOG_ANPRALL = 33452;
constexpr unsigned IDS_TITLE_SCHRAEGDACH = 33454;
constexpr unsigned IDS_TITLE_ZWEIFELD_LF = 33453;
constexpr unsigned IDS_TITLE_RIEGEL_GLASLAST = 33450;
constexpr unsigned IDS_TITLE_ARDOLIT = 61495;
constexpr unsigned IDS_TITLE_LAMELLE = 61474;
constexpr unsigned IDS_TITLE_WAERMEDEHNUNG = 33455;
constexpr unsigned IDS_TITLE_STATISCHE_WERTE = 33456;

// Questions and messages of the project.
constexpr unsigned IDS_POSITION_EXISTS_OVERWRITE = 61642;
constexpr unsigned IDS_SAVE_POSITION = 61643;
constexpr unsigned IDS_SAVE_POSITION_CHANGES = 61644;
constexpr unsigned IDS_SAVE_AUFTRAG_CHANGES = 61646;
// DescribeProjectReadError returns this text for a version or schema mismatch.
constexpr unsigned IDS_AUFTRAG_INCOMPATIBLE = 61453;
constexpr unsigned IDS_AUFTRAGSNUMMER_INVALID = 40100;
constexpr unsigned IDS_AUFTRAG_NOT_SAVED = 40804;
