#pragma once
// The documents of the program folder's "infos" folder, in the program's language.
#include "platform/String.h"

// The path of the first "<prefix>*.pdf" of the infos folder in the language code: English and
// French take the one whose name ends in their code ("infodachEN.pdf"), German (and a language
// without its own) the one that ends in no language code; empty when there is none.
CString FindInfoDocument(const CString& prefix, const CString& languageCode);

// Opens the topic document "<prefix>*.pdf" of the program's language. When no program shows
// it, says so with the document's name; a missing document is reported only when
// reportMissing is set. True when it was opened.
bool OpenInfoDocument(const CString& prefix, bool reportMissing);

// Shows "Konnte die Hilfe nicht öffnen!" with the document's path, and the hint that no
// viewer took it when the document exists.
void ReportDocumentNotOpened(const CString& path);
