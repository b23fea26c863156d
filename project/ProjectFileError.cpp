/*
 * Turns an exception from reading a project file into a text for the user, and tests a file by
 * reading it. The version check comes first, then file errors by their cause; whatever is left
 * counts as a damaged file.
 */
#include "project/ProjectFileError.h"

#include "core/Helpers.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "project/Auftrag.h"
#include "project/ProjectError.h"
#include "project/ProjectStrings.h"

namespace {
constexpr unsigned IDS_PROJECT_FILE_MISSING = 40802;
constexpr unsigned IDS_PROJECT_FILE_DAMAGED = 77000;
constexpr unsigned IDS_PROJECT_FILE_NOT_OPENED = 77001;

// A mismatch arrives in two forms: CPositionen throws exactly the text "Versional Error", which
// must stay the same in both places, and the archive reports a class schema it does not accept as
// badSchema.
bool IsVersionMismatch(const std::exception& error) {
    if (const auto* e = dynamic_cast<const CProjectError*>(&error))
        return e->GetText() == L"Versional Error";
    if (const auto* e = dynamic_cast<const CArchiveException*>(&error))
        return e->m_cause == CArchiveException::badSchema;
    return false;
}
} // namespace

CString DescribeProjectReadError(const std::exception& error, const CString& path) {
    if (IsVersionMismatch(error))
        return LoadResString(IDS_AUFTRAG_INCOMPATIBLE);
    if (const auto* e = dynamic_cast<const CFileException*>(&error)) {
        switch (e->m_cause) {
        case CFileException::fileNotFound:
            return LoadResStringFormat(IDS_PROJECT_FILE_MISSING, path.str());
        case CFileException::badPath:
        case CFileException::accessDenied:
        case CFileException::tooManyOpenFiles:
        case CFileException::sharingViolation:
        case CFileException::lockViolation:
            return LoadResStringFormat(IDS_PROJECT_FILE_NOT_OPENED, path.str());
        // Other causes leave the switch and get the damaged-file text at the end.
        default:
            break;
        }
    }
    return LoadResStringFormat(IDS_PROJECT_FILE_DAMAGED, path.str());
}

bool IsProjectFileReadable(const CString& path) {
    try {
        // The trial read fills a temporary CAuftrag that is dropped again, so the caller's project
        // is not replaced.
        CAuftrag probe;
        probe.ReadFromFile(path);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}
