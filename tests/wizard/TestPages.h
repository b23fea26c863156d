#pragma once
// Test pages of the page protocol and of the runs: templates and small pages that record what
// the protocol did to them.
#include "platform/ui/DialogTemplateTable.h"
#include "ui/EavDialog.h"

#include <string>
#include <vector>

namespace wt {

// Templates: a number page without a default push button, the same with "Weiter" as the
// default push button, and a run page with every end button.
constexpr UINT kNumberPage = 9801;
constexpr UINT kNumberPageDefault = 9802;
constexpr UINT kRunPage = 9803;
constexpr UINT kResultPage = 9804;

constexpr int kFieldA = 1000;
constexpr int kFieldB = 1001;
constexpr int kFieldC = 1002;
// A button of the run page that ends it with an end code no run knows.
constexpr int kOddButton = 1200;
constexpr int kOddCode = 4711;

void RegisterTestTemplates();

// The members a number page stores into; stands in for the current position.
struct Record {
    double a = 1.0;  // DDX_Double
    double b = 10.0; // DDX_LengthCm, centimetres
    double c = 1.5;  // DDX_SmallLength, metres
    int loads = 0;
    int stores = 0;
    int inits = 0;
    std::vector<std::string> order;
};

// Three number fields: a plain double, a length in centimetres and one in metres.
class NumberPage : public CEavDialog {
public:
    NumberPage(Record& record, UINT templateId = kNumberPage);
    void InitControls() override;
    void LoadFromPosition() override;
    void StoreToPosition() override;
    void DoDataExchange(CDataExchange* dx) override;

    double a = 0, b = 0, c = 0;

private:
    Record& m_record;
};

// A page of a run: logs its visits into a shared journal under its name.
class RunPage : public CEavDialog {
public:
    RunPage(std::string name, std::vector<std::string>& journal, UINT templateId = kRunPage);
    ~RunPage() override;
    BOOL OnInitDialog() override;
    void StoreToPosition() override;

    std::string m_name;
    std::vector<std::string>& m_journal;
};

} // namespace wt
