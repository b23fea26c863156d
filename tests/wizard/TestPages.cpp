/*
 * Four dialog templates and two page classes that leave a trace of what the page protocol does to
 * them. A number page copies three values between its record and its fields and notes each hook
 * there, while a run page writes its name into a journal when it is shown, stored and destroyed.
 * Record and journal are held by reference, so they must outlive the pages.
 */
#include "TestPages.h"

namespace wt {

namespace {

// clang-format off
#define KV_DLG 9801
// One flat table holds all four dialogs: a KDIALOG line opens the next one, and KV_DLG is
// redefined before it to the number of the matching template constant in the header. The KC_END
// entry closes the table.
const KvDlgItem kTemplates[] = {
    KDIALOG(230, 90, KDS_MODAL, L"MS Sans Serif", 8, L"Zahlenseite", L"", L"")
    KLTEXT(-1, 8, 12, 60, 10, 0, L"Wert:", L"", L"")
    KEDIT(kFieldA, 70, 10, 60, 13, ES_AUTOHSCROLL)
    KLTEXT(-2, 8, 30, 60, 10, 0, L"Breite:", L"", L"")
    KEDIT(kFieldB, 70, 28, 60, 13, ES_AUTOHSCROLL)
    KLTEXT(-3, 8, 48, 60, 10, 0, L"Höhe:", L"", L"")
    KEDIT(kFieldC, 70, 46, 60, 13, ES_AUTOHSCROLL)
    // Buttons without tab stops: Enter walks the fields only.
    KCONTROL(KC_BUTTON, IDC_ZURUECK, 8, 70, 50, 14, BS_PUSHBUTTON, 0, L"< Zurück", L"", L"")
    KCONTROL(KC_BUTTON, IDC_WEITER, 62, 70, 50, 14, BS_PUSHBUTTON, 0, L"Weiter >", L"", L"")
    KCONTROL(KC_BUTTON, IDCANCEL, 172, 70, 50, 14, BS_PUSHBUTTON, 0, L"Abbrechen", L"", L"")
#undef KV_DLG
#define KV_DLG 9802
    KDIALOG(230, 90, KDS_MODAL, L"MS Sans Serif", 8, L"Zahlenseite mit Vorgabe", L"", L"")
    KEDIT(kFieldA, 70, 10, 60, 13, ES_AUTOHSCROLL)
    KEDIT(kFieldB, 70, 28, 60, 13, ES_AUTOHSCROLL)
    KEDIT(kFieldC, 70, 46, 60, 13, ES_AUTOHSCROLL)
    KPUSH(IDC_ZURUECK, 8, 70, 50, 14, 0, L"< Zurück", L"", L"")
    KDEFPUSH(IDC_WEITER, 62, 70, 50, 14, 0, L"Weiter >", L"", L"")
    KPUSH(IDCANCEL, 172, 70, 50, 14, 0, L"Abbrechen", L"", L"")
#undef KV_DLG
#define KV_DLG 9803
    KDIALOG(230, 60, KDS_MODAL, L"MS Sans Serif", 8, L"Eingabeseite", L"", L"")
    KLTEXT(-1, 8, 12, 60, 10, 0, L"Länge:", L"", L"")
    KEDIT(kFieldA, 70, 10, 60, 13, ES_AUTOHSCROLL)
    KPUSH(IDC_ZURUECK, 8, 38, 50, 14, 0, L"< Zurück", L"", L"")
    KPUSH(IDC_WEITER, 62, 38, 50, 14, 0, L"Weiter >", L"", L"")
    KPUSH(kOddButton, 116, 38, 50, 14, 0, L"Anders", L"", L"")
    KPUSH(IDCANCEL, 172, 38, 50, 14, 0, L"Abbrechen", L"", L"")
#undef KV_DLG
#define KV_DLG 9804
    KDIALOG(230, 60, KDS_MODAL, L"MS Sans Serif", 8, L"Ergebnisseite", L"", L"")
    KLTEXT(-1, 8, 12, 60, 10, 0, L"Profil:", L"", L"")
    KEDIT(kFieldA, 70, 10, 60, 13, ES_AUTOHSCROLL | ES_READONLY)
    KPUSH(IDC_ZURUECK, 8, 38, 50, 14, 0, L"< Zurück", L"", L"")
    KDEFPUSH(IDC_BEENDEN, 62, 38, 50, 14, 0, L"Beenden", L"", L"")
    KPUSH(IDC_WEITER, 116, 38, 50, 14, 0, L"Weiter >", L"", L"")
    KPUSH(IDCANCEL, 172, 38, 50, 14, 0, L"Abbrechen", L"", L"")
#undef KV_DLG
    {KC_END, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, nullptr}};
// clang-format on

} // namespace

// The static flag makes this callable from each page constructor while the table is registered
// just once.
void RegisterTestTemplates() {
    static bool done = false;
    if (!done)
        RegisterDialogTemplates(kTemplates);
    done = true;
}

NumberPage::NumberPage(Record& record, UINT templateId) : CEavDialog(templateId), m_record(record) {
    RegisterTestTemplates();
}

void NumberPage::InitControls() {
    ++m_record.inits;
    m_record.order.push_back("init");
}

// Fills the page members; the base then shows them with UpdateData(FALSE).
void NumberPage::LoadFromPosition() {
    ++m_record.loads;
    m_record.order.push_back("load");
    a = m_record.a;
    b = m_record.b;
    c = m_record.c;
}

// Back and Next exchange the fields first, so the members hold the typed values by now.
void NumberPage::StoreToPosition() {
    ++m_record.stores;
    m_record.order.push_back("store");
    m_record.a = a;
    m_record.b = b;
    m_record.c = c;
}

void NumberPage::DoDataExchange(CDataExchange* dx) {
    CEavDialog::DoDataExchange(dx);
    DDX_Double(dx, kFieldA, a);
    DDX_LengthCm(dx, kFieldB, b);
    DDX_SmallLength(dx, kFieldC, c);
}

RunPage::RunPage(std::string name, std::vector<std::string>& journal, UINT templateId)
    : CEavDialog(templateId), m_name(std::move(name)), m_journal(journal) {
    RegisterTestTemplates();
    // Both commands end the dialog directly, so no "store" entry appears in the journal for them.
    MapCommand(kOddButton, [this] { EndDialog(kOddCode); });
    MapCommand(IDC_BEENDEN, [this] { EndDialog(kPageFinish); });
}

RunPage::~RunPage() {
    m_journal.push_back("delete " + m_name);
}

// The name is logged before the base initialises the page, so it precedes whatever that adds.
BOOL RunPage::OnInitDialog() {
    m_journal.push_back(m_name);
    return CEavDialog::OnInitDialog();
}

void RunPage::StoreToPosition() {
    m_journal.push_back("store " + m_name);
}

} // namespace wt
