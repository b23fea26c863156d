// Program entry.
#include "app/KaveroApp.h"

namespace {
// Constructed before main runs, since AfxWinMain needs an existing application object.
CKaveroApp theApp;
} // namespace

int main(int argc, char** argv) {
    RegisterProgramVersion();
    return AfxWinMain(argc, argv);
}
