#pragma once
// The document of the main frame; it holds no calculation data.
#include "platform/frame/Document.h"

// The program's document: only its title.
class CKaveroDoc : public CDocument {
public:
    BOOL OnNewDocument() override;
};
